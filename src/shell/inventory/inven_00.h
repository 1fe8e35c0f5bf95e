#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/save/game_data.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

namespace theme {
class Tabs;
}
namespace ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace ui

// One row of the bag's grid: four cells, each an item with its count and in-use mark, an empty slot, or
// nothing past the bag's last slot.
class inven_scroll : public Component {
 public:
  static constexpr int kCells = 4;

  std::array<Ref<Object>, kCells> _listSlot;
  std::array<Ref<ui::Sprite>, kCells> _listSlotSlot;
  std::array<Ref<ui::Sprite>, kCells> _listSlotIcon;
  std::array<Ref<Object>, kCells> _listSlotUse;
  std::array<Ref<Object>, kCells> _listSlotCount;
  std::array<Ref<ui::Label>, kCells> _listSlotCountText;
  std::array<std::optional<InventoryData>, kCells> _inventory;
  std::array<Action<std::optional<InventoryData>, Ref<Object>>, kCells> _action;

  // Fills a cell: an entry with a handler, an empty slot (a handler and no entry), or nothing (neither).
  void SetItem(int iIndex, std::optional<InventoryData> inventory,
               Action<std::optional<InventoryData>, Ref<Object>> action);
  void Button(int iIndex);
};

// The bag: the player's items (not the ingredients) in a grid of four a row under four tabs, the slots used
// against the bag's room, and a note on the item tapped: its name, what it does and the days it has left. It
// only shows; but an entry marked in use whose kind cannot be in use loses the mark, in the save itself.
class inven_00 : public Component {
 public:
  static constexpr int kTabs = 4;

  Ref<ui::ScrollView> _panelScrollView;
  std::vector<Ref<Object>> _listInstantiate;
  Ref<theme::Tabs> _tabs;
  Ref<ui::Label> _labelInvenCount;
  Ref<ui::Label> _labelInvenMaxCount;
  Ref<Object> _goPopupInven;
  Ref<Object> _goPopupInvenArrow;
  Ref<ui::Label> _goPopupInvenItemName;
  Ref<ui::Label> _goPopupInvenItemDetail;
  Ref<Object> _goDay;
  Ref<ui::Label> _labelDay;
  Ref<Object> _goCard;
  int _iTabIndex = -1;
  std::vector<InventoryData> _listInventory;
  bool _bEnable = false;
  int _iCategory = 0;
  float fValue = 0;

  void ButtonTab0() { ChooseTab(0); }
  void ButtonTab1() { ChooseTab(1); }
  void ButtonTab2() { ChooseTab(2); }
  void ButtonTab3() { ChooseTab(3); }
  // The tab strip's choice.
  void TabChosen(int iTab);
  void SortItemMenu(int iCategory);
  void ButtonSelectItem(std::optional<InventoryData> inventory, Ref<Object> slot);
  void ButtonPopupClose();
  void ButtonClose();
  void EnableEnd();
  // The types whose entries may be marked in use.
  static bool CanBeInUse(int iItemType) { return (iItemType >= 2 && iItemType <= 27) || iItemType == 32; }
  static int CategoryOfTab(int iTab) { return iTab == 3 ? 4 : iTab; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void ChooseTab(int iTab);
  Routine IE_Grid();
  void DestroyRows();

  RoutineHandle _step;
};

// Builds the bag's screen into a menu frame's card, hidden.
inven_00& AddInventoryScreen(Object& card);

}  // namespace squeeze
