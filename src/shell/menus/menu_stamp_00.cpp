/*
 * Works out which stamps the player has earned and shows them in a book. RecordEarnedStamps
 * compares the table's conditions with the player's figures through StampCount and marks the ones
 * met in the game data; the book itself just reads those marks. Enable loads the table and
 * MakeStampList fills the scroll list with rows, whose taps come back to ButtonSelectItem to place
 * one shared bubble. Scrolling hides that bubble, and closing destroys the rows, so each opening
 * builds them afresh.
 */
#include "shell/menus/menu_stamp_00.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/language.h"
#include "core/util/function_manager.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

constexpr Vec2 kCardSize{640, 760};
constexpr Vec2 kListSize{600, 540};
// Four slots of 142 take 568 of the list's width of 600.
constexpr float kSlotStep = 142;
constexpr float kIconSize = 104;
constexpr float kBubbleHeight = 200;
constexpr float kArrowSize = 28;
// Greyed, for a stamp still to earn.
constexpr float kUnearnedAlpha = 0.35f;

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

void Write(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Counted anew over the sell points of all islands at each call, as no running total is used.
int Chains(GameDataManager& data) {
  int count = 0;
  for (const MapData& island : data.GetMapDataList())
    for (const MapSellPoint& point : island._listSellPoint) count += point._bChainStore ? 1 : 0;
  return count;
}

}  // namespace

// Turns a condition type from the table into the player's present figure for it. Level, day and
// branches come from the current game, quests, boxes and pirates from the ending data, sales and
// combos from the cumulative data.
int StampCount(GameDataManager& data, int iAcquireConditionType) {
  const EndingData& ending = data.GetEndingData();
  const CumulativeData& best = data.GetGameData()._CumulativeData;
  switch (static_cast<StampCounter>(iAcquireConditionType)) {
    case StampCounter::Level:
      return UserInfoManager::GetLevel(data.GetXp());
    case StampCounter::Day:
      return data.GetDay();
    case StampCounter::Quests:
      return ending._iCompleteQuestCount;
    case StampCounter::Boxes:
      return ending._iOpenedBoxCount;
    case StampCounter::Pirates:
      return ending._iRemovedPirateShipCount;
    case StampCounter::JuiceSales:
      return best._iSalesJuice;
    case StampCounter::WaffleSales:
      return best._iSalesWaffle;
    case StampCounter::JuiceCombo:
      return best._iComboJuice;
    case StampCounter::WaffleCombo:
      return best._iComboWaffle;
    case StampCounter::Branches:
      return Chains(data);
  }
  // An unknown type gives -1, which is below any required value of 0 or more, so such a stamp is
  // never counted as earned.
  return -1;
}

// The folder follows the current language, so names and conditions are read in it.
List<StampInfo> StampTable() {
  return ReadStampTable(ScriptFolder(FunctionManager::_gSystemLang) + "/stamp");
}

// Marks the stamps newly earned and returns how many there were. A figure equal to the required
// value is enough: for 10, a count of 9 is passed over and 10 earns it. Stamps already marked are
// skipped first, so they are neither counted twice nor lost when a figure falls.
int RecordEarnedStamps(GameDataManager& data, const List<StampInfo>& stamps) {
  int earned = 0;
  for (const StampInfo& stamp : stamps) {
    if (data.IsUseStampAcquire(stamp._iIndex)) continue;
    if (StampCount(data, stamp._iAcquireConditionType) < stamp._iAcquireConditionValue) continue;
    data.UseStampAcquire(stamp._iIndex);
    ++earned;
  }
  return earned;
}

// ---- One row

std::string menu_stamp_00_scroll::Picture(int iIndex) {
  // Pads to two digits, so index 7 gives "stamp/icon_stamp_07" and 12 gives "stamp/icon_stamp_12".
  return fmt::format("stamp/icon_stamp_{:02}", iIndex);
}

// Empties the row's stamps and actions, so it has to run before SetStamp fills them.
void menu_stamp_00_scroll::Enable() {
  Self().SetActive(true);
  _stamp = {};
  _action = {};
}

// Fills one slot, or hides it when the stamp is null, as at the end of the last row. The row keeps
// its own copy of the stamp, so a later tap does not depend on the caller's list. Without game
// data a stamp shows as unearned.
void menu_stamp_00_scroll::SetStamp(int iSlot, const StampInfo* stamp, SlotAction action) {
  const size_t slot = CheckedIndex(iSlot, kSlots);
  _stamp[slot] = stamp ? std::optional<StampInfo>(*stamp) : std::nullopt;
  _action[slot] = std::move(action);
  Show(_listSlot[slot], stamp != nullptr);
  if (!stamp) return;
  const bool earned = GameDataManager::_this && GameDataManager::_this->IsUseStampAcquire(stamp->_iIndex);
  if (const Ref<ui::Sprite>& icon = _listSlotIcon[slot]) {
    icon->SetPicture(Picture(stamp->_iIndex));
    icon->SetAlpha(earned ? 1 : kUnearnedAlpha);
  }
  // An earned stamp shows its mark; one still to earn, its name.
  Show(_listSlotAttainment[slot], earned);
  Show(_listNameBox[slot], !earned);
  Write(_listName[slot], fmt::format("{}", stamp->_strStampName));
}

void menu_stamp_00_scroll::EnableLine(bool bEnable) { Show(_goLine, bEnable); }

// Hands over the stamp, the row and the slot's x within the row; the book needs both positions to
// aim the bubble's arrow.
void menu_stamp_00_scroll::Button(int iSlot) {
  MenuSelect();
  const size_t slot = CheckedIndex(iSlot, kSlots);
  const float x = _listSlot[slot] ? _listSlot[slot]->LocalPosition().x : 0;
  if (_action[slot]) _action[slot](_stamp[slot] ? &*_stamp[slot] : nullptr, Self(), x);
}

// ---- The book

bool menu_stamp_00::IsOpen() const { return _goPopup && _goPopup->IsActiveInScene(); }

void menu_stamp_00::Enable() {
  Show(_goPopupStamp, false);
  if (PopupTween* tween = _goPopup ? _goPopup->Find<PopupTween>().Get() : nullptr) {
    tween->_actionEnableEnd = {this, &menu_stamp_00::EnableEnd};
    tween->Show();
  } else {
    Show(_goPopup, true);
  }
  _listStamp = StampTable();
  MakeStampList();
}

void menu_stamp_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_stamp_00::ButtonClose});
}

void menu_stamp_00::DestroyRows() {
  for (const Ref<Object>& row : _listInstantiate) {
    if (!row) continue;
    // Out of the grid's count at once; the object itself goes at the end of the step.
    row->SetActive(false);
    row->Destroy();
  }
  _listInstantiate.clear();
}

void menu_stamp_00::MakeStampList() {
  DestroyRows();
  Show(_goPopupStamp, false);
  if (!_panelScrollView) return;
  Object& content = _panelScrollView->Content();
  // Rounds up, so a part-filled row still gets its place: with four slots, 10 stamps give (10 + 3)
  // / 4 = 3 rows, 8 give 2 and none give 0.
  const int rows = (_listStamp.Count() + menu_stamp_00_scroll::kSlots - 1) / menu_stamp_00_scroll::kSlots;
  for (int r = 0; r < rows; ++r) {
    Object& row = content.AddChild(fmt::format("row{}", r));
    menu_stamp_00_scroll& scroll = row.Add<menu_stamp_00_scroll>();
    for (int s = 0; s < menu_stamp_00_scroll::kSlots; ++s) {
      // 1.5 is the middle of the slot numbers 0 to 3, which centres the row at -213, -71, 71 and
      // 213. Another number of slots needs another offset.
      Object& slot = row.AddChild(fmt::format("slot{}", s), {kSlotStep * (s - 1.5f), 0, 0});
      ui::Sprite& frame = slot.Add<ui::Sprite>("ui/row");
      frame.SetSize({kSlotStep - 10, kRowHeight - 12});
      frame.SetTouchable(true);
      ui::Sprite& icon = slot.AddChild("icon", {0, 18, 0}).Add<ui::Sprite>();
      icon.SetSize(Vec2(kIconSize));
      icon.SetDepth(2);
      Object& earned = slot.AddChild("earned", {38, 48, 0});
      ui::Sprite& tick = earned.Add<ui::Sprite>("ui/icon_check");
      tick.SetSize(Vec2(44));
      tick.SetDepth(3);
      ui::Label& name = theme::Note(slot, "name", {0, -56}, {kSlotStep - 18, 40});
      name.Style().shrinks = true;
      name.SetDepth(3);
      scroll._listSlot[s] = slot;
      scroll._listSlotSlot[s] = frame;
      scroll._listSlotIcon[s] = icon;
      scroll._listSlotAttainment[s] = earned;
      scroll._listNameBox[s] = name.Self();
      scroll._listName[s] = name;
      // The slot number is captured by value, since the loop variable is gone by the time of a
      // tap.
      frame.OnClick(scroll, [&scroll, s] { scroll.Button(s); });
    }
    scroll.Enable();
    for (int s = 0; s < menu_stamp_00_scroll::kSlots; ++s) {
      // In the last row the index can pass the end of the list; with 10 stamps, row 2 and slot 3
      // give 11, and the slot is passed null.
      const int index = r * menu_stamp_00_scroll::kSlots + s;
      scroll.SetStamp(s, index < _listStamp.Count() ? &_listStamp[index] : nullptr,
                      {this, &menu_stamp_00::ButtonSelectItem});
    }
    _listInstantiate.push_back(row);
  }
  // The grid arranges the rows once they all exist, and then the list returns to its start. The
  // position is noted last, so OnLateUpdate does not take this reset for a scroll by the player.
  content.Get<ui::Grid>().Reposition();
  _panelScrollView->Reset();
  fValue = _panelScrollView->Scroll();
}

void menu_stamp_00::ButtonClose() {
  if (!IsOpen()) return;
  DestroyRows();
  // IsOpen has already shown that the popup exists, so it is used here without another test.
  if (PopupTween* tween = _goPopup->Find<PopupTween>().Get()) return tween->Close();
  MenuSelect();
  if (BackManager::_this) BackManager::_this->DeleteAction();
  Disable();
}

void menu_stamp_00::Disable() { Show(_goPopup, false); }

// Moves the shared bubble to the tapped stamp and fills in its texts. Places are first measured
// from the card's centre, because the row sits inside the scrolled content while the bubble
// belongs to the card.
void menu_stamp_00::ButtonSelectItem(const StampInfo* stamp, Ref<Object> row, float fSlotX) {
  if (!stamp || !row || !_goPopupStamp || !_panelScrollView) return Show(_goPopupStamp, false);
  // Over the row, or under it when the row is near the top of the list, where there is no room above.
  const Object& body = *_goPopupStamp->Parent();
  const float rowY = row->Position().y - body.Position().y;
  // The list stands at -36 and is 540 high, so its top is at 234. With a bubble 200 high, a row
  // whose upper edge is above 34 gets the bubble underneath.
  const float listTop = _panelScrollView->Self().Position().y - body.Position().y + kListSize.y / 2;
  const bool under = rowY + kRowHeight / 2 + kBubbleHeight > listTop;
  const float gap = kRowHeight / 2 + kBubbleHeight / 2 + kArrowSize;
  const Vec3 bubbleAt = _goPopupStamp->LocalPosition();
  _goPopupStamp->SetLocalPosition({bubbleAt.x, under ? rowY - gap : rowY + gap, bubbleAt.z});
  if (_goPopupStampArrow) {
    // The arrow is a child of the bubble, so the bubble's own x is taken off to get a local place.
    const float slotX = row->Position().x - body.Position().x + fSlotX - bubbleAt.x;
    // Half the bubble and half the arrow, 100 + 14 = 114, put the arrow just outside the edge.
    // Under the row it goes on top and is turned by 180 degrees to point up.
    const float edge = kBubbleHeight / 2 + kArrowSize / 2;
    _goPopupStampArrow->SetLocalPosition({slotX, under ? edge : -edge, 0});
    _goPopupStampArrow->SetLocalAngles({0, 0, under ? 180.f : 0.f});
  }
  Write(_goPopupStampName, fmt::format("{}", stamp->_strStampName));
  Write(_goPopupStampNameCondition, fmt::format("({})", stamp->_strAcquireConditionText));
  Write(_goPopupStampText, fmt::format("{}", stamp->_strAcquireText));
  Show(_goPopupStamp, true);
}

// The bubble's place is worked out once, at the tap, so it would point at the wrong stamp after
// the list has moved. Hiding it avoids following the row.
void menu_stamp_00::OnLateUpdate() {
  if (!_panelScrollView) return;
  const float scroll = _panelScrollView->Scroll();
  if (scroll == fValue) return;
  Show(_goPopupStamp, false);
  fValue = scroll;
}

menu_stamp_00& AddStampBook(Object& parent) {
  Object& layer = theme::Layer(parent, "stamp_book", 1).Self();
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", kCardSize);
  PopupTween& tween = layer.Add<PopupTween>();
  tween._tsPopup = card.Self().Find<theme::PopIn>();
  Object& body = card.Self();
  theme::Heading(body, "title", {0, 322}, Text("stamp_book_title"), {440, 64});
  ui::Sprite& close = theme::IconButton(body, "close", {276, 336}, "ui/icon_close", 76);
  // The list is given the same row height that sizes the slots and places the bubble, so the three
  // stay in agreement.
  ui::ScrollView& list = theme::List(body, "stamps", {0, -36}, kListSize, menu_stamp_00::kRowHeight);

  menu_stamp_00& book = layer.Add<menu_stamp_00>();
  book._goPopup = layer;
  book._panelScrollView = list;

  // The bubble over a tapped stamp.
  Object& bubble = body.AddChild("detail", {0, 0, -5});
  // A layer of its own, over the list.
  bubble.Add<ui::Panel>().SetSize({kListSize.x, kBubbleHeight + 2 * kArrowSize});
  ui::Sprite& plate = theme::Panel(bubble, "plate", {560, kBubbleHeight});
  plate.SetDepth(20);
  plate.SetTouchable(true);
  Object& arrow = bubble.AddChild("arrow", {0, -(kBubbleHeight + kArrowSize) / 2, 0});
  ui::Sprite& point = arrow.Add<ui::Sprite>("ui/next");
  point.SetSize({kArrowSize * 1.4f, kArrowSize});
  point.SetDepth(21);
  ui::Label& name = theme::Heading(bubble, "name", {0, 60}, "", {500, 48});
  name.Style().shrinks = true;
  name.SetDepth(22);
  ui::Label& how = theme::Note(bubble, "how", {0, 14}, {500, 40});
  how.Style().shrinks = true;
  how.SetDepth(22);
  ui::Label& text = theme::Body(bubble, "text", {0, -48}, {500, 80});
  text.Style().shrinks = true;
  text.SetDepth(22);
  bubble.SetActive(false);
  book._goPopupStamp = bubble;
  book._goPopupStampArrow = arrow;
  book._goPopupStampName = name;
  book._goPopupStampNameCondition = how;
  book._goPopupStampText = text;
  // A tap on the bubble itself puts it away, which is why the plate is touchable.
  plate.OnClick(book, [&book] { Show(book._goPopupStamp, false); });

  close.OnClick(book, &menu_stamp_00::ButtonClose);
  layer.SetActive(false);
  return book;
}

}  // namespace squeeze
