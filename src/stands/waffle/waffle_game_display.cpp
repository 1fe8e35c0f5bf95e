/*
 * Keeps the baked waffles between the pans and the board, together with the two flights that bring
 * them in and take them out. A flight from a pan ends in Add, which wakes a sleeping object from a
 * pool made in advance and shelves it by shape. WaffleMinus runs on each update and, when the
 * board is free, launches the newest waffle of the shape the front customer wants; the end of that
 * flight calls back into DummyMoveFinish, which passes the shape to the board. The pool owns the
 * objects and the shelves merely refer to them, so an object's active flag tells whether it is in
 * use. SetStand has to run before Add, because it makes the slots, the capacity and the pool.
 */
#include "stands/waffle/waffle_game_display.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/motion.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/toast_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/frame/stand_clock.h"
#include "stands/main_game_data_manager.h"
#include "stands/waffle/waffle_game_board_waffle.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_tutorial_manager.h"

namespace squeeze {

namespace {

// The index is the shape number used throughout: 0 circle, 1 square, 2 hexagon. Shape 1 gives the
// picture "waffle/icon_waffle_stand_square_00".
constexpr std::array<std::string_view, 3> kShapeNames{"circle", "square", "hexagon"};
constexpr float kCountBoxY = -18;
constexpr float kCountBoxYTwoRows = 88;
// The toast that counts the lesson's waffles (the one-line toast with its text filled in, as the juice
// lessons count theirs), and how many it wants.
constexpr int kLessonToast = 0;
constexpr int kLessonWaffles = 3;

// The stand must be set and must have a child of this name, since neither is checked here.
Vec3 MarkerOf(const Ref<Object>& stand, std::string_view name) {
  const Ref<Object> marker = stand->FindChild(name);
  return marker->Position();
}

std::string Text(const char* key) { return ExcelDataManager::Get().GetGameText(key); }

// Without a machine the answer is false, and the display then shows and updates the circle count
// alone.
bool WaffleGameMachineShapeChange() {
  return WaffleGameMachine::_this && WaffleGameMachine::_this->GetShapeChange();
}

}  // namespace

// ---- A waffle on the shelf

std::string WaffleGameStandWaffle::Picture(int iWaffleShape) {
  return fmt::format("waffle/icon_waffle_stand_{}_00", kShapeNames[CheckedIndex(iWaffleShape, 3)]);
}

void WaffleGameStandWaffle::SetWaffleShape(int iWaffleShape) {
  if (iWaffleShape < 0 || iWaffleShape > 2) return;
  _iWaffleShape = iWaffleShape;
  if (_uiSpr) _uiSpr->SetPicture(Picture(iWaffleShape));
}

void WaffleGameStandWaffle::SetDepth(int iDepth) {
  if (_uiSpr) _uiSpr->SetDepth(iDepth);
}

int WaffleGameStandWaffle::GetDepth() const { return _uiSpr ? _uiSpr->Depth() : 0; }

std::string WaffleGameStandWaffle::GetSpriteName() const {
  return _uiSpr ? _uiSpr->Picture() : std::string();
}

// ---- Flights

void WaffleGameDummy::MoveStart(int iWaffleShape, std::string strSpriteName) {
  if (_uiSprDummy) _uiSprDummy->SetPicture(std::move(strSpriteName));
  _iWaffleShape = iWaffleShape;
  if (_transStartPos) Self().SetPosition(_transStartPos->Position());
  Self().SetActive(true);
  // A run still going is stopped first; two routines at once would both reach Finish and add two
  // waffles.
  _coMove.Stop();
  _coMove = Run(IEMove());
}

Routine WaffleGameDummy::IEMove() {
  const Vec3 from = Self().Position();
  float t = 0;
  while (t < 1) {
    co_await NextStep();
    // While there is no display the flight holds its progress and tries again on the next step.
    if (!WaffleGameDisplay::_this) continue;
    t += StandDelta() / kSeconds;
    // The target is read anew on each step, so the flight still lands correctly if the stand
    // moves.
    const Vec3 to = WaffleGameDisplay::_this->GetStartTransform()->Position();
    const float shown = std::clamp(t, 0.f, 1.f);
    // An arc, as if tossed from the pan.
    Vec3 at = Mix(from, to, shown);
    // The lift is zero at both ends and greatest halfway: 90 * 0.5 * 0.5 = 22.5.
    at.y += 90 * shown * (1 - shown);
    Self().SetPosition(at);
    Self().SetLocalAngles({0, 0, -360 * shown});
  }
  Finish();
}

void WaffleGameDummy::Finish() {
  if (_transStartPos) Self().SetPosition(_transStartPos->Position());
  Self().SetLocalAngles(Vec3(0));
  Self().SetActive(false);
  if (WaffleGameDisplay::_this) WaffleGameDisplay::_this->Add(_iWaffleShape);
}

void WaffleGameDisplayWaffleDummy::StartDummy(Vec3 position, int iWaffleShape) {
  // The start is kept as a copy, because the shelf object it came from is put to sleep at launch
  // and Add may reuse it elsewhere during the flight.
  _vecStartPos = position;
  _iWaffleShape = iWaffleShape;
  Self().SetPosition(position);
  Self().SetActive(true);
  _coMove.Stop();
  _coMove = Run(IEMove());
}

void WaffleGameDisplayWaffleDummy::SetSprite(std::string strSpriteName) {
  if (_sprDummy) _sprDummy->SetPicture(std::move(strSpriteName));
}

Routine WaffleGameDisplayWaffleDummy::IEMove() {
  float t = 0;
  while (t < 1) {
    co_await NextStep();
    t += StandDelta() / kSeconds;
    // With no destination set the picture stays put, but the time still runs and the waffle is
    // still delivered.
    if (_transDest) Self().SetPosition(Mix(_vecStartPos, _transDest->Position(), std::clamp(t, 0.f, 1.f)));
  }
  FinishMove();
}

// Reached at the end of the flight or early from Clear. In both cases the finish action runs, so
// the shape is handed on.
void WaffleGameDisplayWaffleDummy::FinishMove() {
  _coMove.Stop();
  Self().SetActive(false);
  _actionFinish(_iWaffleShape);
}

// ---- The display

void WaffleGameDisplay::StartGame() {
  // Each waffle is destroyed once, through the pool. The shelves point to the same objects and are
  // just emptied, before SetItem builds a new pool and refills them.
  for (const auto& waffle : _listWaffleGameStandWaffle) {
    if (waffle) waffle->Self().Destroy();
  }
  _listWaffleGameStandWaffle.clear();
  for (auto& shelf : _listStandWaffle) shelf.clear();
  SetStandWaffleCount();
  SetItem();
  if (MainGameExitManager::_this)
    MainGameExitManager::_this->_actionSave = {this, &WaffleGameDisplay::SaveWaffle};
}

// Sets up the stand first and then puts back the waffles kept by SaveWaffle, which needs the
// waffle case. The item's _fFunc serves as the capacity; without a display item the defaults
// apply, tier 1 with room for 6.
void WaffleGameDisplay::SetItem() {
  const auto display = MainGameItemManager::_this
                           ? MainGameItemManager::_this->GetItem(StandItem::WaffleDisplay)
                           : std::nullopt;
  if (display)
    SetStand(display->_iTier, display->_fFunc);
  else
    SetStand(kDefaultTier, kDefaultCapacity);
  const bool bCase =
      MainGameItemManager::_this && MainGameItemManager::_this->GetItem(StandItem::WaffleCase).has_value();
  if (!bCase || !MainGameDataManager::_this) return;
  const std::vector<int> kept = MainGameDataManager::_this->GetMainGameData()._listWaffleCase;
  // Kept waffles beyond the present capacity are left out.
  const int count = std::min(static_cast<int>(kept.size()), Capacity());
  for (int i = 0; i < count; ++i) {
    Add(kept[i]);
    // Add leaves this counter alone, so it is raised here; WaffleMinus and Clear lower it again.
    ++_iDisplayCount;
  }
}

// Builds the slot list that Layout indexes. Tier 1 uses stand 0, tier 2 stand 1, and tier 3 stands
// 1 and 2 with half the capacity on each. The slots of the second row follow those of the first in
// the same list.
void WaffleGameDisplay::SetStand(int iTier, float fValue) {
  _listPosition.clear();
  _listStandWaffleDepth.clear();
  _fMaxCount = fValue;
  const bool bShapes = WaffleGameMachineShapeChange();
  for (int i = 0; i < 3; ++i) Show(_goWaffleCountBox[i], i == 0 || bShapes);
  const bool bTwoRows = iTier == 3;
  for (const auto& box : _goWaffleCountBox) {
    if (!box) continue;
    box->SetLocalPosition({box->LocalPosition().x, bTwoRows ? kCountBoxYTwoRows : kCountBoxY, 0});
  }
  const int first = iTier == 1 ? 0 : 1;
  for (int i = 0; i < 3; ++i) Show(_goStand[i], i == first || (bTwoRows && i == 2));
  if (_uiSprStand[1]) _uiSprStand[1]->SetTint(bTwoRows ? Color(1, 0, 0, 1) : Color(1));
  const float n = bTwoRows ? fValue * 0.5f : fValue;
  const Vec3 firstMarker = MarkerOf(_goStand[first], "first");
  // The divisor is the number of gaps, so a row needs more than one slot. A capacity of 12 on tier
  // 3 gives n = 6 and five gaps between the markers. The second row uses the same spacing from its
  // own first marker.
  const float spacing = (MarkerOf(_goStand[first], "last").x - firstMarker.x) / (n - 1);
  const auto row = [&](int stand) {
    const Vec3 start = MarkerOf(_goStand[stand], "first");
    const int depth = _uiSprStand[stand] ? _uiSprStand[stand]->Depth() : 0;
    for (int k = 0; static_cast<float>(k) < n; ++k) {
      _listPosition.push_back(start + Vec3(spacing * static_cast<float>(k), 0, 0));
      // Depths rise by one along the row, starting one above the stand's own sprite.
      _listStandWaffleDepth.push_back(depth + 1 + k);
    }
  };
  row(first);
  if (bTwoRows) row(2);
  // Flights from the pans aim at this marker, whichever slot Layout then gives the waffle.
  _transStart = _goStand[first]->FindChild("first");
  WaffleCreate();
  if (_scrWaffleDummy) _scrWaffleDummy->SetFinishAction({this, &WaffleGameDisplay::DummyMoveFinish});
}

void WaffleGameDisplay::WaffleCreate() {
  if (!_goStandWaffle) return;
  // Makes one object more than the capacity: for 6, k runs from 0 to 6, which is seven. They start
  // inactive because Add takes an inactive one as free.
  for (int k = 0; static_cast<float>(k) < _fMaxCount + 1; ++k) {
    Object& waffle = _goStandWaffle(Self());
    waffle.SetActive(false);
    _listWaffleGameStandWaffle.push_back(waffle.Find<WaffleGameStandWaffle>());
  }
}

void WaffleGameDisplay::StartTest(int iTier, float fValue) {
  _listWaffleGameStandWaffle.clear();
  SetStand(iTier, fValue);
  WaffleCreate();
}

// Counts shelved waffles only. One tossed from a pan joins in Add, and one bound for the board has
// already left its shelf.
int WaffleGameDisplay::GetWaffleCount() const {
  int count = 0;
  for (const auto& shelf : _listStandWaffle) count += static_cast<int>(shelf.size());
  return count;
}

void WaffleGameDisplay::Add(int iWaffleShape) {
  // A full display or an unknown shape drops the waffle without any sign to the caller.
  if (GetWaffleCount() >= Capacity() || iWaffleShape < 0 || iWaffleShape > 2) return;
  const auto free = std::find_if(_listWaffleGameStandWaffle.begin(), _listWaffleGameStandWaffle.end(),
                                 [](const auto& waffle) { return waffle && !waffle->Self().IsActive(); });
  if (free == _listWaffleGameStandWaffle.end()) return;
  WaffleGameStandWaffle& waffle = **free;
  waffle.SetActive(true);
  waffle.SetWaffleShape(iWaffleShape);
  // New waffles go to the back, so each shelf runs from oldest to newest; WaffleMinus and Layout
  // rely on that order.
  _listStandWaffle[iWaffleShape].push_back(&waffle);
  SetStandWaffleCount();
  Layout(iWaffleShape);
  // It lands with a little bounce.
  waffle.Self().SetLocalScale(Vec3(1.25f, 0.8f, 1));
  Motion::Scale(waffle.Self(), Vec3(1), 0.3f, Ease::OutBack);
  if (!_bTutorial) return;
  const int shown = GetWaffleCount();
  if (ToastManager::_this)
    ToastManager::_this->Toast(
        kLessonToast, {fmt::format(fmt::runtime(Text("tutorial_quest_waffle")), shown, kLessonWaffles)});
  if (shown == kLessonWaffles) {
    // Cleared before the lesson's action runs, so later waffles neither show the toast nor trigger
    // the action again unless the lesson is switched back on.
    _bTutorial = false;
    if (WaffleGameTutorialManager::_this) WaffleGameTutorialManager::_this->_action();
  }
}

// Places the groups one after another by shape. Shapes below iFromShape keep their slots, since a
// group's place depends on the counts before it.
void WaffleGameDisplay::Layout(int iFromShape) {
  int before = 0;
  for (int s = 0; s < iFromShape; ++s) before += static_cast<int>(_listStandWaffle[s].size());
  for (int s = iFromShape; s < 3; ++s) {
    const auto& shelf = _listStandWaffle[s];
    const int count = static_cast<int>(shelf.size());
    // The oldest takes the group's last slot, the newest its first.
    for (int i = 0; i < count; ++i) {
      // With two circles and three squares, before is 2 for the squares: the oldest goes to slot 2
      // + 3 - 1 - 0 = 4, the newest to slot 2, and hexagons start at 5.
      const int slot = before + count - 1 - i;
      if (slot >= static_cast<int>(_listPosition.size())) continue;
      shelf[i]->SetPosition(_listPosition[slot]);
      shelf[i]->SetDepth(_listStandWaffleDepth[slot]);
    }
    before += count;
  }
}

void WaffleGameDisplay::WaffleMinus() {
  const auto& customers = WaffleGameCustomerManager::_this;
  const bool bWaiting = customers && !customers->_listCustomerWaffle.empty();
  const int wanted = bWaiting ? customers->_listCustomerWaffle.front()._iWaffleShape : 0;
  // One waffle travels at a time, and none leaves without a customer to want it.
  if (_bDummyMove || _scrStandWaffle || !bWaiting) return;
  // An active board waffle means the board is taken; the next update tries again.
  if (_goBoardWaffle && _goBoardWaffle->IsActive()) return;
  if (wanted < 0 || wanted > 2 || _listStandWaffle[wanted].empty()) return;
  auto& shelf = _listStandWaffle[wanted];
  _scrStandWaffle = shelf.back();
  // The flight starts from the waffle's present position, so this comes before Layout moves the
  // rest of the shelf.
  DummyMoveStart(_scrStandWaffle->Self(), wanted);
  shelf.pop_back();
  Layout(wanted);
  SetStandWaffleCount();
  _bDummyMove = true;
  --_iDisplayCount;
}

void WaffleGameDisplay::DummyMoveStart(Object& transStandWaffle, int iWaffleShapeNum) {
  if (!_scrWaffleDummy) return;
  // The flying picture is already the board's, not the shelf's.
  _scrWaffleDummy->SetSprite(WaffleGameBoardWaffle::BoardPicture(iWaffleShapeNum));
  _scrWaffleDummy->StartDummy(transStandWaffle.Position(), iWaffleShapeNum);
  transStandWaffle.SetActive(false);
}

void WaffleGameDisplay::DummyMoveFinish(int iWaffleShape) {
  _bDummyMove = false;
  // A finish with no waffle taken from the shelf puts nothing on the board.
  if (!_scrStandWaffle) return;
  _scrStandWaffle = nullptr;
  if (_scrBoardWaffle) _scrBoardWaffle->SetShape(iWaffleShape);
}

void WaffleGameDisplay::SetStandWaffleCount() {
  const bool bShapes = WaffleGameMachineShapeChange();
  for (int s = 0; s < 3; ++s) {
    if (!_uiLabelStandWaffleCount2[s] || (s > 0 && !bShapes)) continue;
    _uiLabelStandWaffleCount2[s]->SetText(std::to_string(_listStandWaffle[s].size()));
  }
}

void WaffleGameDisplay::SaveWaffle() {
  const auto waffleCase =
      MainGameItemManager::_this ? MainGameItemManager::_this->GetItem(StandItem::WaffleCase) : std::nullopt;
  if (!waffleCase || !MainGameDataManager::_this) return;
  // The case's _fFunc limits how many are kept. As n never exceeds the shelved total, the loop
  // below always finds enough to end.
  const int n = std::min(GetWaffleCount(), static_cast<int>(waffleCase->_fFunc));
  std::vector<int> kept;
  std::array<size_t, 3> taken{};
  // In turn circle, square, hexagon, the oldest of each that still has one.
  for (int s = 0; static_cast<int>(kept.size()) < n; s = (s + 1) % 3) {
    // An exhausted shape is passed over. With three circles, one square and n = 4, the list
    // becomes 0, 1, 0, 0.
    if (taken[s] >= _listStandWaffle[s].size()) continue;
    ++taken[s];
    kept.push_back(s);
  }
  MainGameDataManager::_this->SetWaffle(kept);
}

// Puts the shelved waffles back to sleep for reuse instead of destroying them. A waffle on its way
// to the board is not lost: its flight ends at once and it lands there.
void WaffleGameDisplay::Clear() {
  for (auto& shelf : _listStandWaffle) {
    for (const auto& waffle : shelf) {
      waffle->SetActive(false);
      --_iDisplayCount;
    }
    shelf.clear();
  }
  SetStandWaffleCount();
  _bDummyMove = false;
  if (_scrWaffleDummy && _scrWaffleDummy->Self().IsActive()) _scrWaffleDummy->FinishMove();
}

// Also runs when the component is destroyed. A second call finds empty lists and does nothing.
void WaffleGameDisplay::ExitGame() {
  for (const auto& waffle : _listWaffleGameStandWaffle) {
    if (waffle) waffle->Self().Destroy();
  }
  _listWaffleGameStandWaffle.clear();
  for (auto& shelf : _listStandWaffle) shelf.clear();
}

}  // namespace squeeze
