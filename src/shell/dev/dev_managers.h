#pragma once

namespace squeeze {

// What the developer's scenes keep across scenes: the game's managers and the device's own file, and no
// server client, so that nothing they save reaches a server.
void AddDeveloperManagers();

}  // namespace squeeze
