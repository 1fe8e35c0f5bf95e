#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace squeeze {

// Makes every scene of the game known to the engine, by name.
void RegisterScenes();
std::vector<std::string> SceneNames();
// A developer's scene plays on a data folder of its own, "dev" beside the player's files, with no server, so
// that nothing it saves reaches a player or a server.
bool IsDeveloperScene(std::string_view scene);
inline constexpr const char* kDeveloperFolder = "dev";

}  // namespace squeeze
