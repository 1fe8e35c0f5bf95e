/*
 * Loads a scene by its name, or logs an error and stays where it is when none is registered.
 */
#include "shell/dev/scene_manager_dev.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace squeeze {

void SceneManager_Dev::SceneChange(const std::string& IslandName) {
  if (!Scenes::IsRegistered(IslandName)) return LogError("there is no scene \"{}\"", IslandName);
  Scenes::Load(IslandName);
}

}  // namespace squeeze
