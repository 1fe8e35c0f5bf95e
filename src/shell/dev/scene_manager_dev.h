#pragma once

#include <string>

namespace squeeze {

// A developer's jump to any scene by its name, as `--scene` asks at the start.
class SceneManager_Dev {
 public:
  // Loads the scene of that name in place of the current one; an unknown name changes nothing.
  static void SceneChange(const std::string& IslandName);
};

}  // namespace squeeze
