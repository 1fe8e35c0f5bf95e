/*
 * Holds the parts of one island scene and moves their state between the scene and the save. On
 * waking it registers with AreaManager, which at once has MappingGameData fill the stands and
 * objects from the island's record, so the lists must be filled before the component is enabled.
 * SaveGameData writes the state back. Otherwise stands and objects are reached by list position or
 * as a whole list, and empty entries are skipped.
 */
#include "field/area/area_object_manager.h"

#include "core/game_data_manager.h"
#include "core/rules/game_map_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/scene/object.h"
#include "field/area/area_manager.h"
#include "field/objects/area_objects.h"
#include "field/stand/area_sell_point.h"

namespace squeeze {

void AreaObjectManager::OnEnabled() {
  if (AreaManager::_this) AreaManager::_this->SetAreaObjectManager(this);
}

void AreaObjectManager::OnDisabled() {
  if (AreaManager::_this) AreaManager::_this->ForgetAreaObjectManager(this);
}

void AreaObjectManager::MappingGameData(int iIsland) {
  if (!GameDataManager::_this) return;
  MapData& map = GameDataManager::_this->GetMapData(iIsland);
  // Records are matched by the stand's own _iSellPointIndex, not by list position; a stand without
  // a record is left for SaveGameData to add one.
  for (const Ref<AreaSellPoint>& stand : _listSellPoint)
    for (MapSellPoint& record : map._listSellPoint)
      if (stand && record._iSellPointIndex == stand->_iSellPointIndex)
        stand->MappingGameData(iIsland, record);
  if (UserInfoManager::_this)
    UserInfoManager::_this->SetPopularity(iIsland, map._iPopularityLevel, map._iPopularityXp);
  // Copied, since an option may itself edit the saved lists.
  const std::vector<int> options = map._listMapOption;
  // Options carry no object id, only their position, so a list of another length is not applied at
  // all: 3 saved for 4 objects could reach the wrong ones.
  if (!options.empty() && options.size() == _listAreaObjectBase.size())
    for (size_t i = 0; i < options.size(); ++i) SetMapOption(static_cast<int>(i), options[i]);
  if (GameMapDataManager::_this) GameMapDataManager::_this->SellPointManager(iIsland);
}

void AreaObjectManager::SaveGameData(int iIsland) {
  if (!GameDataManager::_this) return;
  MapData& map = GameDataManager::_this->GetMapData(iIsland);
  for (const Ref<AreaSellPoint>& stand : _listSellPoint) {
    // A bound stand has its record already; without this test each save would add another.
    if (!stand || stand->IsBound()) continue;
    MapSellPoint& record = map._listSellPoint.emplace_back();
    // The index is what a later mapping matches on, so it is filled in before the stand takes the
    // record.
    record._iSellPointIndex = stand->_iSellPointIndex;
    record._iSellPointNumber = stand->_iSellPointNumber;
    stand->MappingGameData(iIsland, record);
  }
  map._listMapOption.clear();
  for (const Ref<AreaObejctBase>& object : _listAreaObjectBase)
    map._listMapOption.push_back(object ? object->GetMapOption() : 0);
}

// With three stands 0 to 2 are valid; -1, 3 or an empty slot gives null, which the callers here
// test before use.
AreaSellPoint* AreaObjectManager::GetSellPoint(int iSellPointIndex) const {
  return iSellPointIndex >= 0 && iSellPointIndex < SellPointCount() ? _listSellPoint[iSellPointIndex].Get()
                                                                    : nullptr;
}

// Despite the name, true shows the stands; AreaManager turns its own flag round before calling.
void AreaObjectManager::HideSellPoint(bool bActive) {
  for (const Ref<AreaSellPoint>& stand : _listSellPoint)
    if (stand) stand->Self().SetActive(bActive);
}

void AreaObjectManager::SetSellPointEnable(int iSellPointIndex, bool bEnable) {
  if (AreaSellPoint* stand = GetSellPoint(iSellPointIndex)) stand->SetSellPointEnable(bEnable);
}

bool AreaObjectManager::IsSellPointEnable(int iSellPointIndex) const {
  const AreaSellPoint* stand = GetSellPoint(iSellPointIndex);
  return stand && stand->IsSellPointEnable();
}

void AreaObjectManager::SetSellPointCustomerCountMax(int iCustomerCountMax) {
  for (const Ref<AreaSellPoint>& stand : _listSellPoint)
    if (stand) stand->SetCustomerCountMax(iCustomerCountMax);
}

void AreaObjectManager::MaxSellPointCustomerCount() {
  for (const Ref<AreaSellPoint>& stand : _listSellPoint)
    if (stand) stand->MaxCustomerCount();
}

void AreaObjectManager::InitSellPointCustomerCount() {
  for (const Ref<AreaSellPoint>& stand : _listSellPoint)
    if (stand) stand->InitCustomerCount();
}

void AreaObjectManager::SetSellPointCustomerCount(int iSellPointIndex, int iCustomerCount) {
  if (AreaSellPoint* stand = GetSellPoint(iSellPointIndex)) stand->SetSellPointCustomerCount(iCustomerCount);
}

int AreaObjectManager::GetSellPointCustomerCount(int iSellPointIndex) const {
  const AreaSellPoint* stand = GetSellPoint(iSellPointIndex);
  return stand ? stand->GetCustomerCount() : 0;
}

void AreaObjectManager::EnableAreaObjectShip() {
  if (_scrAreaObjectShip) _scrAreaObjectShip->Enable();
}

void AreaObjectManager::DisableAreaObjectShip() {
  if (_scrAreaObjectShip) _scrAreaObjectShip->Disable();
}

void AreaObjectManager::SetMapOption(int iObject, int iMapOption) {
  if (iObject < 0 || iObject >= static_cast<int>(_listAreaObjectBase.size())) return;
  if (const Ref<AreaObejctBase>& object = _listAreaObjectBase[iObject]) object->SetMapOption(iMapOption);
}

void AreaObjectManager::TutorialSetting(int iSettingIndex) {
  // Settings 5, 8 and 14 open the old-ship entrance, the fence and the bridge.
  switch (iSettingIndex) {
    // Objects are picked by position, so the island's list must keep the fence at 0, the entrance
    // at 1 and the bridge at 2.
    case 5:
      SetMapOption(1, 1);
      break;
    case 8:
      SetMapOption(0, 1);
      break;
    case 14:
      SetMapOption(2, 1);
      break;
    default:
      break;
  }
}

void AreaObjectManager::TutorialScreenEffect(int iScreenEffectIndex, bool bOnOff) {
  // Effect 13 focuses stand 0 and 12 stand 1; any other number becomes -1, for which GetSellPoint
  // gives null and nothing happens.
  const int stand = iScreenEffectIndex == 13 ? 0 : iScreenEffectIndex == 12 ? 1 : -1;
  if (AreaSellPoint* point = GetSellPoint(stand)) point->Focus(bOnOff);
}

}  // namespace squeeze
