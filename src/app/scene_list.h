#pragma once

#include <string>
#include <vector>

namespace squeeze {

// The first island, which the game scene grows from.
inline constexpr const char* kFirstScene = "Scenes/Scene_First";

// Makes every scene of the game known to the engine, by name.
void RegisterScenes();
std::vector<std::string> SceneNames();

}  // namespace squeeze
