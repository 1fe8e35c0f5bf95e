/*
 * Shows the bag as a scrolling grid of cells under four tabs, with a note that opens beside a
 * tapped cell. Choosing a tab filters and sorts a copy of the bag's entries into _listInventory,
 * and a routine then rebuilds the rows from that list. Each row keeps its cells' entries and
 * handlers and passes a tap back to the screen. The rows live only while the screen is enabled:
 * enabling starts from the first tab, and disabling stops the routine and destroys them.
 */
#include "shell/inventory/inven_00.h"

#include <algorithm>

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/util/utility.h"
#include "engine/scene/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "ocean/ocean_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/theme/tabs.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

constexpr Vec2 kListSize{620, 700};
constexpr float kListY = -110;
constexpr float kRowHeight = 166;
constexpr Vec2 kCellSize{138, 150};
// Leaves 13 between cells 138 wide; four of them span 3 * 151 + 138 = 591, inside the list's 620.
constexpr float kCellStep = 151;
constexpr Vec2 kNoteSize{460, 230};

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

InventoryManager* Bag() { return InventoryManager::_this.Get(); }

}  // namespace

// ---- A row

void inven_scroll::SetItem(int iIndex, std::optional<InventoryData> inventory,
                           Action<std::optional<InventoryData>, Ref<Object>> action) {
  const int i = static_cast<int>(CheckedIndex(iIndex, kCells));
  const bool handled = static_cast<bool>(action);
  // Without a handler the entry is dropped as well, so a cell past the bag's room keeps nothing
  // from the call.
  _inventory[i] = handled ? inventory : std::nullopt;
  _action[i] = std::move(action);
  Show(_listSlot[i], handled);
  if (!handled) return;
  // An empty slot stays visible and keeps its handler, so a tap on it still reaches the screen,
  // which then closes the note.
  if (!_inventory[i]) {
    if (_listSlotSlot[i]) _listSlotSlot[i]->SetPicture("ui/well");
    Show(_listSlotIcon[i] ? _listSlotIcon[i]->Self() : Ref<Object>(), false);
    Show(_listSlotUse[i], false);
    Show(_listSlotCount[i], false);
    return;
  }
  // A reference into the row's own copy: clearing the mark here changes what this cell draws and
  // hands on, while the saved entry has to be changed separately.
  InventoryData& entry = *_inventory[i];
  const ItemInfo* item = ItemInfoManager::Get().ItemID(entry._iItemID);
  // Type 27 or 32 keeps the mark and type 28 loses it. An item the table does not know keeps it
  // too, since its type cannot be checked.
  if (entry._bUse && item && !inven_00::CanBeInUse(item->_iItemType)) {
    entry._bUse = false;
    // The mark is cleared in the saved entry, which the next save point writes.
    if (InventoryManager* bag = Bag()) {
      // The copy has no link to the entry it came from, so the match is by item ID, and each
      // marked entry of that item is cleared.
      for (InventoryData& saved : bag->Inventory())
        if (saved._iItemID == entry._iItemID && saved._bUse) saved._bUse = false;
    }
  }
  if (_listSlotSlot[i]) _listSlotSlot[i]->SetPicture("ui/panel");
  if (_listSlotIcon[i]) {
    _listSlotIcon[i]->SetPicture(ItemIconName(entry._iItemID));
    _listSlotIcon[i]->Self().SetActive(true);
  }
  Show(_listSlotUse[i], entry._bUse);
  Show(_listSlotCount[i], true);
  if (_listSlotCountText[i]) _listSlotCountText[i]->SetText(std::to_string(entry._iCount));
}

// The handler is called without a test; this rests on SetItem hiding a cell that has none, so that
// it cannot be tapped.
void inven_scroll::Button(int iIndex) {
  MenuSelect();
  const int i = static_cast<int>(CheckedIndex(iIndex, kCells));
  _action[i](_inventory[i], _listSlot[i]);
}

// ---- The screen

void inven_00::OnEnabled() {
  // With -1 for no tab yet, TabChosen makes no sound for the opening choice and still takes tab 0
  // as a change, so the list is built.
  _iTabIndex = -1;
  DestroyRows();
  _listInventory.clear();
  _bEnable = false;
  Show(_goPopupInven, false);
  if (InventoryManager* bag = Bag()) {
    if (_labelInvenCount) _labelInvenCount->SetText(std::to_string(bag->Inventory(0).size()));
    if (_labelInvenMaxCount) _labelInvenMaxCount->SetText(fmt::format("/{}", bag->GetInventoryMaxCount()));
  }
  // At sea the bag stands alone and keeps the back key itself; in the field its frame does.
  if (OceanManager::_this) {
    if (BackManager::_this) BackManager::_this->_bTouch = true;
    // The back action is added a moment later, and the flag set above is lowered only then.
    CallAfter(0.01f, &inven_00::EnableEnd);
  }
  // The strip may still stand on another tab from the last time; the first choice is always the first tab.
  if (_tabs && _tabs->Chosen() != 0) return _tabs->Choose(0);
  TabChosen(0);
}

void inven_00::EnableEnd() {
  if (BackManager::_this) {
    BackManager::_this->AddAction({this, &inven_00::ButtonClose});
    BackManager::_this->_bTouch = false;
  }
}

void inven_00::OnDisabled() {
  // Stopped before the rows go; a build still waiting would otherwise fill the hidden screen with
  // new ones.
  _step.Stop();
  DestroyRows();
}

// Goes through the strip when it stands on another tab, so that the strip and the list agree; the
// strip then calls TabChosen itself.
void inven_00::ChooseTab(int iTab) {
  if (_tabs && _tabs->Chosen() != iTab) return _tabs->Choose(iTab);
  TabChosen(iTab);
}

void inven_00::TabChosen(int iTab) {
  // Comes before the test for the same tab, so tapping the current tab again clicks but rebuilds
  // nothing.
  if (_iTabIndex != -1) MenuSelect();
  if (iTab == _iTabIndex) return;
  Show(_goPopupInven, false);
  _iTabIndex = iTab;
  SortItemMenu(CategoryOfTab(iTab));
}

// Works on a copy, so the saved order of the bag is untouched.
void inven_00::SortItemMenu(int iCategory) {
  _iCategory = iCategory;
  _listInventory.clear();
  std::vector<InventoryData> bag = Bag() ? Bag()->Inventory(0) : std::vector<InventoryData>{};
  std::stable_sort(bag.begin(), bag.end(),
                   [](const InventoryData& a, const InventoryData& b) { return a._iItemID < b._iItemID; });
  // Brings the entries in use to the front and, being stable, keeps the ID order within both
  // groups: IDs 7, 3 and 5 with 5 in use come out as 5, 3, 7.
  std::stable_partition(bag.begin(), bag.end(), [](const InventoryData& entry) { return entry._bUse; });
  for (const InventoryData& entry : bag) {
    const ItemInfo* item = ItemInfoManager::Get().ItemID(entry._iItemID);
    // An item missing from the table counts as category 0, so it appears under the first tab and
    // the last, whose category 4 takes whatever is neither 1 nor 2.
    const int category = item ? item->_iInventoryCategory : 0;
    const bool passes =
        iCategory == 0 || (iCategory == 4 ? category != 1 && category != 2 : category == iCategory);
    if (passes) _listInventory.push_back(entry);
  }
  // An earlier build may still be waiting when tabs change quickly; left running, it would build a
  // second set of rows from the same list.
  _step.Stop();
  _step = Run(IE_Grid());
}

Routine inven_00::IE_Grid() {
  DestroyRows();
  co_await Seconds(0.01f);
  if (!_panelScrollView) co_return;
  _panelScrollView->Reset();
  InventoryManager* bag = Bag();
  // The larger of the two, so a bag holding more than its room still has a cell for each entry
  // counted. The number does not depend on the tab: a filtered list just leaves more empty slots.
  const int cells = bag ? std::max(bag->GetInventoryMaxCount(), bag->GetInventoryCount()) : 0;
  // Rounds up: 30 cells give (30 + 3) / 4 = 8 rows, and the last two of the 32 places fall past
  // the bag's end.
  const int rows = (cells + inven_scroll::kCells - 1) / inven_scroll::kCells;
  Object& content = _panelScrollView->Content();
  const Action<std::optional<InventoryData>, Ref<Object>> handler{this, &inven_00::ButtonSelectItem};
  for (int r = 0; r < rows; ++r) {
    Object& object = content.AddChild(fmt::format("row{}", r));
    inven_scroll& row = object.Add<inven_scroll>();
    for (int c = 0; c < inven_scroll::kCells; ++c) {
      // Centres the four cells on the row, at -226.5, -75.5, 75.5 and 226.5.
      const float x = kCellStep * (static_cast<float>(c) - 1.5f);
      ui::Sprite& frame = theme::Panel(object, fmt::format("cell{}", c), kCellSize, {x, 0});
      frame.SetTouchable(true);
      frame.OnClick(row, &inven_scroll::Button, c);
      Object& cell = frame.Self();
      row._listSlot[c] = cell;
      row._listSlotSlot[c] = frame;
      ui::Sprite& icon = cell.AddChild("icon", {0, 6, 0}).Add<ui::Sprite>();
      icon.SetSize(Vec2(104));
      icon.SetDepth(2);
      row._listSlotIcon[c] = icon;
      ui::Label& use = theme::Caption(cell, "use", {0, 56}, {124, 34}, Text("inventory_in_use"), 22);
      use.SetDepth(4);
      row._listSlotUse[c] = use.Self();
      ui::Label& count = theme::Caption(cell, "count", {34, -50}, {70, 36}, "", 26);
      count.SetDepth(4);
      row._listSlotCount[c] = count.Self();
      row._listSlotCountText[c] = count;
      // Counts along the rows: row 2, cell 1 is entry 9.
      const int index = r * inven_scroll::kCells + c;
      if (index < static_cast<int>(_listInventory.size())) {
        row.SetItem(c, _listInventory[index], handler);
      } else if (index < cells) {
        row.SetItem(c, std::nullopt, handler);
      } else {
        // The empty braces make an action with nothing to call, which tells SetItem to hide the
        // cell.
        row.SetItem(c, std::nullopt, {});
      }
    }
    _listInstantiate.push_back(object);
  }
  if (const Ref<ui::Grid> grid = content.Find<ui::Grid>()) grid->RepositionLater();
  // Takes the position after the reset as the one to compare with, so that OnUpdate does not take
  // the reset for a scroll by the player.
  fValue = _panelScrollView->Scroll();
  co_await Seconds(0.01f);
  _bEnable = true;
}

void inven_00::DestroyRows() {
  for (const Ref<Object>& row : _listInstantiate)
    if (row) row->Destroy();
  _listInstantiate.clear();
}

void inven_00::ButtonSelectItem(std::optional<InventoryData> inventory, Ref<Object> slot) {
  MenuSelect();
  // A tap on an empty slot closes an open note.
  if (!inventory || !slot || !_goPopupInven) return Show(_goPopupInven, false);
  const ItemInfo* item = ItemInfoManager::Get().ItemID(inventory->_iItemID);
  if (!item) return Show(_goPopupInven, false);
  // The note opens below the cell, or above it in the lower half of the list, with its pointer on the cell.
  const Vec3 cell = slot->Position() - (_goCard ? _goCard->Position() : Vec3(0));
  // The position is relative to the card, as kListY is. A cell at y 100 is above -110, so its note
  // goes below, at 100 - 75 - 115 - 14 = -104; the pointer, 123 above the note's middle, then
  // stands at 19, just under the cell's lower edge at 25.
  const bool below = cell.y > kListY;
  const float y = below ? cell.y - kCellSize.y / 2 - kNoteSize.y / 2 - 14
                        : cell.y + kCellSize.y / 2 + kNoteSize.y / 2 + 14;
  _goPopupInven->SetLocalPosition({0, y, _goPopupInven->LocalPosition().z});
  if (_goPopupInvenArrow) {
    const float arrowY = below ? kNoteSize.y / 2 + 8 : -kNoteSize.y / 2 - 8;
    // The note stays centred across the card, so only the pointer follows the cell sideways.
    _goPopupInvenArrow->SetLocalPosition({cell.x, arrowY, 0});
    _goPopupInvenArrow->SetLocalAngles({0, 0, below ? 180.f : 0.f});
  }
  if (_goPopupInvenItemName)
    _goPopupInvenItemName->SetText(Utility::ConvertTextMarkNone(item->_strItemNameMark));
  if (_goPopupInvenItemDetail)
    _goPopupInvenItemDetail->SetText(Utility::ConvertTextMarkNone(item->_strItemDetail));
  // A limit of 0 means no limit in days, and the line is hidden; a limit of 7 with 2 used shows 5.
  const bool limited = inventory->_iLimitUseDay > 0;
  Show(_goDay, limited);
  if (limited && _labelDay)
    _labelDay->SetText(
        fmt::format(fmt::runtime(Text("quest_limit_day")), inventory->_iLimitUseDay - inventory->_iUseDay));
  _goPopupInven->SetActive(true);
}

void inven_00::ButtonPopupClose() {
  MenuSelect();
  Show(_goPopupInven, false);
}

// A scroll moves the cells while the note stays where it is, so any change of position closes it
// before its pointer stands on the wrong cell.
void inven_00::OnUpdate() {
  if (!_panelScrollView) return;
  const float value = _panelScrollView->Scroll();
  if (value == fValue) return;
  fValue = value;
  Show(_goPopupInven, false);
}

void inven_00::ButtonClose() {
  if (OceanManager::_this) {
    // Takes back the action that EnableEnd added.
    if (BackManager::_this) BackManager::_this->DeleteAction();
    MenuSelect();
    return Self().SetActive(false);
  }
  // In the field the bag lies in the menu's frame, whose cross and back action close them both.
  if (GameMenuManager::_this && GameMenuManager::_this->_GameMenuBase)
    return GameMenuManager::_this->_GameMenuBase->ButtonClose();
  Self().SetActive(false);
}

inven_00& AddInventoryScreen(Object& card) {
  Object& root = card.AddChild("inventory");
  inven_00& screen = root.Add<inven_00>();
  screen._goCard = card;
  theme::Tabs& tabs = theme::TabStrip(
      root, "tabs", {0, 370},
      {Text("item_tab_all"), Text("item_tab_tool"), Text("item_tab_skill"), Text("item_tab_etc")}, 600);
  tabs.OnChoose(screen, &inven_00::TabChosen);
  screen._tabs = tabs;
  ui::Sprite& room = theme::Pill(root, "room", {200, 290}, 200, "ui/icon_bag", "");
  ui::Label& used = theme::ValueOf(room);
  used.SetSize({70, 44});
  used.Style().align = ui::Align::Right;
  used.Self().SetLocalPosition({-8, 0, 0});
  screen._labelInvenCount = used;
  ui::Label& most = theme::Body(room, "most", {70, 0}, {76, 44});
  most.Style().align = ui::Align::Left;
  most.SetDepth(2);
  screen._labelInvenMaxCount = most;
  screen._panelScrollView = theme::List(root, "grid", {0, kListY}, kListSize, kRowHeight);

  // The note on the tapped item; a tap on it puts it away.
  Object& note = theme::Layer(root, "note", 2).Self();
  ui::Sprite& box = theme::Panel(note, "box", kNoteSize);
  // The note's box at 10 and its texts and pointer at 11 lie above the cells' own parts, which go
  // up to 4.
  box.SetDepth(10);
  box.SetTouchable(true);
  box.OnClick(screen, &inven_00::ButtonPopupClose);
  Object& arrow = note.AddChild("arrow");
  arrow.Add<ui::Sprite>("ui/next").SetSize(Vec2(36));
  arrow.Get<ui::Sprite>().SetDepth(11);
  screen._goPopupInvenArrow = arrow;
  ui::Label& name = theme::Heading(note, "name", {0, 76}, "", {420, 52});
  name.SetDepth(11);
  screen._goPopupInvenItemName = name;
  ui::Label& detail = theme::Body(note, "detail", {0, -6}, {420, 100});
  detail.SetDepth(11);
  screen._goPopupInvenItemDetail = detail;
  ui::Label& days = theme::Note(note, "days", {0, -86}, {420, 40});
  days.SetDepth(11);
  screen._goDay = days.Self();
  screen._labelDay = days;
  note.SetActive(false);
  screen._goPopupInven = note;
  root.SetActive(false);
  return screen;
}

}  // namespace squeeze
