#pragma once

#include <string>
#include <vector>

namespace squeeze {

// The scene that a launch opens.
inline constexpr const char* kFirstScene = "Scenes/Scene_First";

// Makes every scene of the game known to the engine, by name.
void RegisterScenes();
std::vector<std::string> SceneNames();

}  // namespace squeeze
