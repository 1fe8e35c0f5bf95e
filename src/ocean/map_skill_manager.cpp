/*
 * Runs the skill behind an inventory entry, chosen by its item id. The pass and the two helicopter
 * items return before the bag is touched, so using them takes nothing from it here and their slot
 * gets no callback; other ids give up one item and report what is left. The first use of the
 * helicopter spawns it and hides the player, and a use while it is out asks that same helicopter
 * to come down.
 */
#include "ocean/map_skill_manager.h"

#include "core/rules/inventory_manager.h"
#include "engine/scene/object.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/services/building_function_manager.h"
#include "field/services/service_tables.h"
#include "ocean/menu_voyage_map_00.h"
#include "shell/scene/game_field_manager.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {

void MapSkillManager::UseSkill(const InventoryData& inventory, int iSkillIndex,
                               Action<int, bool, const InventoryData*> action, int iOption) {
  switch (inventory._iItemID) {
    case kAdCompanyPass:
      if (BuildingFunctionManager::_this)
        BuildingFunctionManager::_this->ButtonBuildingUI(service::kAdCompany, 0, nullptr);
      return;
    case kHelicopterMap:
      if (menu_voyage_map_00* map = VoyageMap()) {
        Show(_goGameMenuTravelMap ? _goGameMenuTravelMap : Ref<Object>(map->Self()), true);
        map->SetVoyageMapHeli(AreaManager::_this ? AreaManager::_this->GetAreaIndex() : 0);
      }
      return;
    case kHelicopter:
      if (!_scrHelicopter)
        TakeOff(iOption);
      else if (!_scrHelicopter->IsHeilDownImpossible())
        _scrHelicopter->HelicopterDown();
      return;
    default:
      break;
  }
  InventoryManager* bag = InventoryManager::_this.Get();
  if (!bag) return;
  // The id and the remainder are worked out before Delete, because `inventory` may refer to the
  // very entry that Delete changes. A count of 3 answers true with the entry, a count of 1 answers
  // false with null.
  const int id = inventory._iItemID;
  const bool left = inventory._iCount - 1 > 0;
  bag->Delete(id, 1);
  if (action) action(iSkillIndex, left, left ? bag->Select(id) : nullptr);
}

void MapSkillManager::TakeOff(int iOption) {
  CharacterPlayer* avatar =
      GameFieldManager::_this ? GameFieldManager::_this->GetPlayerCharacter().Get() : nullptr;
  if (!avatar || !_goHelicopter) return;
  if (EventCharacterManager::_this)
    for (const auto& [index, character] : EventCharacterManager::_this->GetCharacterList())
      if (character) character->DisableNameTag();
  avatar->TriggerOut();
  Object& helicopter = Self().Spawn("Helicopter", _goHelicopter);
  helicopter.SetPosition(avatar->Self().Position());
  helicopter.SetAngles({0, 180, 0});
  if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(helicopter, true);
  avatar->Hide(true);
  _scrHelicopter = helicopter.Find<HelicopterControl>();
  if (_scrHelicopter) _scrHelicopter->HelicopterUp(iOption);
}

menu_voyage_map_00* MapSkillManager::VoyageMap() const {
  // A controller set on this manager wins over the shared instance; both may be empty, so callers
  // test the result.
  return _scr_menu_voyage_map_00 ? _scr_menu_voyage_map_00.Get() : menu_voyage_map_00::_this.Get();
}

void MapSkillManager::DisableVoyageMap() {
  if (_goGameMenuTravelMap) return _goGameMenuTravelMap->SetActive(false);
  if (menu_voyage_map_00* map = VoyageMap()) map->Self().SetActive(false);
}

}  // namespace squeeze
