#pragma once

#include <string>
#include <vector>

namespace squeeze {

// Makes every scene of the game known to the engine, by name.
void RegisterScenes();
std::vector<std::string> SceneNames();

}  // namespace squeeze
