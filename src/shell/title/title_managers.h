#pragma once

namespace squeeze {

class Object;

// The managers that outlive the title, made where they are missing: the game data with its tables, which a
// return to the title makes anew, and the back key, sound and server client, of which one each lives on.
void AddPersistentManagers();
// The same without the server client: the game data, the tables, the back key and the sound.
void AddGameManagers();

}  // namespace squeeze
