#include "ocean/map_skill_manager.h"

#include "core/rules/inventory_manager.h"
#include "engine/scene/object.h"
#include "field/area/area_manager.h"
#include "field/services/building_function_manager.h"
#include "field/services/service_tables.h"
#include "ocean/menu_voyage_map_00.h"

namespace squeeze {

void MapSkillManager::UseSkill(const InventoryData& inventory, int iSkillIndex,
                               Action<int, bool, const InventoryData*> action, int /*iOption*/) {
  switch (inventory._iItemID) {
    case kAdCompanyPass:
      if (BuildingFunctionManager::_this)
        BuildingFunctionManager::_this->ButtonBuildingUI(service::kAdCompany, 0, nullptr);
      return;
    case kHelicopterMap:
      if (menu_voyage_map_00::_this && AreaManager::_this) {
        menu_voyage_map_00::_this->SetVoyageMap(AreaManager::_this->GetAreaIndex());
        menu_voyage_map_00::_this->Self().SetActive(true);
      }
      return;
    case kHelicopter:
      return;
    default:
      break;
  }
  InventoryManager* bag = InventoryManager::_this.Get();
  if (!bag) return;
  const int id = inventory._iItemID;
  const bool left = inventory._iCount - 1 > 0;
  bag->Delete(id, 1);
  if (action) action(iSkillIndex, left, left ? bag->Select(id) : nullptr);
}

void MapSkillManager::DisableVoyageMap() {}

}  // namespace squeeze
