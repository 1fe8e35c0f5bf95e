#include "shell/dev/dev_managers.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "server/app_data_manager.h"
#include "shell/title/title_managers.h"

namespace squeeze {

void AddDeveloperManagers() {
  // The application data first: they choose the language of the tables.
  if (!AppDataManager::_this) Scenes::Kept().AddChild("AppDataManager").Add<AppDataManager>();
  AddGameManagers();
}

}  // namespace squeeze
