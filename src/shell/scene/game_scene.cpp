#include "shell/scene/game_scene.h"

#include "core/rules/game_map_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "field/area/area_manager.h"
#include "field/characters/cast_templates.h"
#include "field/services/services_scene.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_manager.h"

namespace squeeze {

void BuildGameScene(Object& root) {
  Object& managers = root.AddChild("managers");
  managers.AddChild("UserInfoManager").Add<UserInfoManager>();
  managers.AddChild("InventoryManager").Add<InventoryManager>();
  managers.AddChild("GameMapDataManager").Add<GameMapDataManager>();
  AddEventCharacterManager(managers, root);
  AreaManager& areas = managers.AddChild("AreaManager").Add<AreaManager>();
  areas._viewport = &root.AddChild("viewport");

  Object& interface = root.AddChild("UIRoot");
  interface.Add<ui::Canvas>();
  AddPopupManager(interface);
  AddToastManager(interface);
  AddBuildingFunctionManager(managers, interface);

  // Last, so that it starts once everything else has.
  GameManager& game = root.AddChild("GameManager").Add<GameManager>();
  game._transUIRoot = &interface;
}

}  // namespace squeeze
