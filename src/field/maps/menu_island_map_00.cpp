/*
 * Fills one reused screen with the stands of whichever island the caller names, working from the
 * save and the island table. Control enters at SetIslandMap(int), which fixes the island, has Open
 * take the save, draws the island and then lets the overload without arguments place the icons.
 * That ends by choosing stand 0 through ButtonSellpoint, the same path an icon click takes, and
 * SetIcon fills the panel. The island index and the save must be set before any record is read.
 */
#include "field/maps/menu_island_map_00.h"

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "islands/island_table.h"
#include "ocean/menu_voyage_map_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/theme.h"

namespace squeeze {
// Null without a save or for a position outside the saved list. The pointer leads into the save's
// own vector, so it holds only until that vector is resized.
MapSellPoint* menu_island_map_00::Record(int iPosition) const {
  std::vector<MapSellPoint>* points = Records();
  if (!points) return nullptr;
  return iPosition >= 0 && iPosition < static_cast<int>(points->size()) ? &(*points)[iPosition] : nullptr;
}

void menu_island_map_00::SetIslandMap(int iAreaIndex) {
  // The old ship and any unknown area show island 0, whose records and picture serve them.
  _iAreaIndex = IslandTable::Island(iAreaIndex);
  // Set before Open, which starts the tween, so that EnableEnd is in place however soon the
  // showing ends.
  if (_tween) _tween->_actionEnableEnd = {this, &menu_island_map_00::EnableEnd};
  Open();
  // The avatar shows on the island it stands on; aboard the old ship it is on none.
  const bool here = GameDataManager::_this && GameDataManager::_this->GetAreaIndex() == iAreaIndex &&
                    iAreaIndex == IslandTable::Island(iAreaIndex);
  ShowIsland(here);
  Show(_goVoyageButton, menu_voyage_map_00::_this != nullptr);
  SetIslandMap();
}

void menu_island_map_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_island_map_00::ButtonClose});
}

void menu_island_map_00::SetIslandMap() {
  const bool stands = _iAreaIndex != kNoStandIsland;
  if (stands) {
    EnableInfo();
  } else {
    DisableInfo();
  }
  const std::span<const IslandStand> table = IslandTable::Of(_iAreaIndex).stands;
  // Walks every icon slot, not just the island's stands, because the icons still hold the last
  // island shown. With four stands in the table, slots 4 and 5 are hidden.
  for (int s = 0; s < kSellPoints; ++s) {
    const MapSellPoint* record = Record(s);
    if (s >= static_cast<int>(table.size()) || !record) {
      HideIcon(s);
      continue;
    }
    ShowIcon(s, table[s].ground, SellPointPicture(*record, true, "01"));
  }
  Show(_goMark, stands);
  // Must follow the loop, since MoveMark reads the position that ShowIcon gave the icon.
  if (stands) ButtonSellpoint(0);
}

void menu_island_map_00::SetIcon(int iSelectIndex) {
  _iSelectSellPointIndex = iSelectIndex;
  _SelectMapSellPoint = Record(iSelectIndex);
  const std::span<const IslandStand> table = IslandTable::Of(_iAreaIndex).stands;
  // Record has already turned down a negative index, so only the table's upper end is left to
  // check. On this return the panel keeps what it showed before.
  if (!_SelectMapSellPoint || iSelectIndex >= static_cast<int>(table.size())) return;
  const MapSellPoint& record = *_SelectMapSellPoint;
  if (_sprSelectSellpoint) _sprSelectSellpoint->SetPicture(SellPointPicture(record, true, "00"));
  if (_sprSelectSellpointType) _sprSelectSellpointType->SetPicture(TypePicture(table[iSelectIndex].iType));
  if (!record._bEnableSell) {
    HideBusiness();
    Show(_goNonBusinessArea, true);
    return;
  }
  ShowCustomers(record, false);
  if (record._bChainStore) {
    Show(_goChainStore, false);
    // The record holds a level, not a percentage: 2 or more reads as 5%, anything lower as 1%.
    ShowManagers(record, record._iRoyalti >= 2 ? 5 : 1);
  } else {
    Show(_goChainStore, true);
    if (_labelChainStore) _labelChainStore->SetText(std::to_string(table[iSelectIndex].iBranchCost));
    Show(_goManager, false);
    Show(_goManagerF, false);
    Show(_goRoyalti, false);
  }
  Show(_goNonBusinessArea, false);
}

void menu_island_map_00::ButtonSellpoint(int iPosition) {
  ButtonSound();
  MoveMark(iPosition);
  SetIcon(iPosition);
}

void menu_island_map_00::ButtonAction() {
  ButtonSound();
  if (BackManager::_this) BackManager::_this->DeleteAction();
  if (_goPopup) _goPopup->SetActive(false);
  if (menu_voyage_map_00::_this) {
    menu_voyage_map_00::_this->SetVoyageMap(_iAreaIndex);
    menu_voyage_map_00::_this->Self().SetActive(true);
  }
}

void menu_island_map_00::ButtonClose() {
  // With a tween, closing is left to it entirely; the lines below serve only a screen without one.
  if (_tween) return _tween->Close();
  ButtonSound();
  if (BackManager::_this) BackManager::_this->DeleteAction();
  Show(_goPopup, false);
}

void menu_island_map_00::EnableInfo() {
  Show(_goNonBusinessArea, true);
  Show(_goInfo, true);
  Show(_goUnlockAll, false);
}

void menu_island_map_00::DisableInfo() {
  Show(_goNonBusinessArea, false);
  Show(_goInfo, false);
  Show(_goUnlockAll, true);
}

menu_island_map_00& AddIslandMap(Object& parent) {
  Object* holder = nullptr;
  Object* card = nullptr;
  SellPointMapParts parts = BuildSellPointMap(parent, "island_map", holder, card);
  ui::Sprite& close = theme::IconButton(*card, "close", {300, 510}, "ui/icon_close", 76);
  ui::Sprite& voyage =
      theme::Button(*card, "voyage", {0, -462}, ExcelDataManager::Get().GetGameText("map_voyage"),
                    theme::Tone::Green, {300, 96});
  menu_island_map_00& map = holder->Add<menu_island_map_00>(std::move(parts));
  close.OnClick(map, &menu_island_map_00::ButtonClose);
  voyage.OnClick(map, &menu_island_map_00::ButtonAction);
  map._goVoyageButton = &voyage.Self();
  // Wired from the map's own list, because `parts` was moved from above. Each handler copies its
  // slot number, so it does not follow the loop.
  for (int i = 0; i < SellPointMap::kSellPoints; ++i)
    map._listSellpoint[i]->OnClick(map, [&map, i] { map.ButtonSellpoint(i); });
  return map;
}

}  // namespace squeeze
