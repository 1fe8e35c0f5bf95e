/*
 * Lets the player queue toppings and sales ahead and works through them on the waffle lying on the
 * board. Clicks go through Reserve into _listReservation; Topping starts the entry at the front, a
 * piece and a tool play it, and the piece's end calls FinishTopping, which drops the entry and
 * starts the next. A sale hands shape and topping code to the customers and clears the board, and
 * the queue then waits until SetShape brings another waffle. The customer view marks what the
 * first customer wants. One topping runs at a time, guarded by _bTopping.
 */
#include "stands/waffle/waffle_game_board_waffle.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/motion.h"
#include "engine/animation/tween.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_trash_can.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/frame/stand_clock.h"
#include "stands/waffle/waffle_game_ingredient_manager.h"
#include "stands/waffle/waffle_game_reservation_icon_manager.h"
#include "stands/waffle/waffle_game_tutorial_manager.h"

namespace squeeze {

namespace {

using RESERVATION = WaffleGameBoardWaffle::RESERVATION;
using INGREDIENT = WaffleGameIngredientManager::INGREDIENT;
using HudIcon = WaffleGameIngredientManager::HudIcon;

// The position here is the topping's number everywhere in this code: in kStock, in the queue and
// in the topping code's digits.
constexpr std::array<std::string_view, 5> kToppingNames{"cream", "strawberry", "lemon", "blueberry", "choco"};
constexpr std::array<std::string_view, 3> kShapeNames{"circle", "square", "hexagon"};
constexpr int kChoco = 4;
// Chocolate pours in a slanting stripe over the toppings before it.
constexpr float kChocoSlant = -37;
constexpr Vec3 kChocoScale{0.82f, 1, 0};

// The three fruits share one stock and one control, so running out of fruit takes all three away
// at once.
struct ToppingStock {
  INGREDIENT ingredient;
  int control;  // the control that goes when the stock runs out
  HudIcon icon;
};
constexpr std::array<ToppingStock, 5> kStock{{
    {INGREDIENT::CREAM, 0, HudIcon::Cream},
    {INGREDIENT::FRUIT, 2, HudIcon::Fruit},
    {INGREDIENT::FRUIT, 2, HudIcon::Fruit},
    {INGREDIENT::FRUIT, 2, HudIcon::Fruit},
    {INGREDIENT::CHOCO, 1, HudIcon::Choco},
}};

// Rounded because pow works in floating point: a result a hair under 100 would be cut to 99 by the
// cast alone.
int Power10(int n) { return static_cast<int>(std::lround(std::pow(10, n))); }
void Play(GameSound sound) { AudioManager::This().PlaySound(sound); }
// Without an ingredient manager the stock counts as empty.
int StockOf(int iTopping) {
  const auto& ingredients = WaffleGameIngredientManager::_this;
  return ingredients ? ingredients->GetIngredientCount(kStock[iTopping].ingredient) : 0;
}

}  // namespace

// Topping 3 gives waffle/icon_waffle_blueberry_00.
std::string WaffleGameBoardWaffle::ToppingPicture(int iTopping) {
  return fmt::format("waffle/icon_waffle_{}_00", kToppingNames[CheckedIndex(iTopping, 5)]);
}
std::string WaffleGameBoardWaffle::BoardPicture(int iShape) {
  return fmt::format("waffle/icon_waffle_{}_00", kShapeNames[CheckedIndex(iShape, 3)]);
}

// ---- Pieces

void WaffleGameBoardTopping::OnCreated() { _vecToppingOriPos = Self().LocalPosition(); }

void WaffleGameBoardTopping::SetTopping(float fToppingSpeed, Action<> actionFinish) {
  // Home is wherever the piece is at this moment, so call this while it is at rest. Chocolate
  // moves its piece, and that place would otherwise become home.
  _vecToppingOriPos = Self().LocalPosition();
  _fToppingSpeed = fToppingSpeed;
  _actionFinish = std::move(actionFinish);
}

void WaffleGameBoardTopping::SetSprite(std::string strSprite) {
  if (_sprTopping) _sprTopping->SetPicture(std::move(strSprite));
}

// A piece may show chocolate on one waffle and a dollop on the next, so each branch sets angle,
// scale and fill afresh, whatever the last use left.
void WaffleGameBoardTopping::StartTopping(int iIndex, Vec3 position) {
  _coTopping.Stop();
  Self().SetActive(true);
  Self().SetLocalPosition(position);
  SetSprite(WaffleGameBoardWaffle::ToppingPicture(iIndex));
  if (iIndex == kChoco) {
    Self().SetLocalAngles({0, 0, kChocoSlant});
    Self().SetLocalScale(kChocoScale);
    if (_sprTopping) _sprTopping->SetFillAmount(0);
    _coTopping = Run(IEPour());
  } else {
    Self().SetLocalAngles(Vec3(0));
    Self().SetLocalScale(Vec3(0, 0, 0));
    if (_sprTopping) _sprTopping->SetFillAmount(1);
    _coTopping = Run(IEGrow());
  }
}

Routine WaffleGameBoardTopping::IEGrow() {
  float scale = 0;
  while (scale < 1) {
    co_await NextStep();
    // _fToppingSpeed is a duration, not a rate: a larger value makes the topping slower.
    scale = std::min(1.f, scale + StandDelta() / _fToppingSpeed);
    // A little overshoot near the end, so that the dollop plops on.
    const float shown = scale < 1 ? scale * (1 + 0.25f * std::sin(scale * 3.1416f)) : 1;
    // The size shown runs ahead of the even growth: halfway through it is 0.625.
    Self().SetLocalScale({shown, shown, 0});
  }
  Self().SetLocalScale({1, 1, 0});
  // Keep this last. It can lead through FinishTopping to a queued sale, whose WaffleReset stops
  // this very routine.
  _actionFinish();
}

Routine WaffleGameBoardTopping::IEPour() {
  float fill = 0;
  while (fill < 1) {
    co_await NextStep();
    fill = std::min(1.f, fill + StandDelta() / _fToppingSpeed);
    if (_sprTopping) _sprTopping->SetFillAmount(fill);
  }
  _actionFinish();
}

// Stops the routine without calling the finish action, so a topping cut short never reaches
// FinishTopping. The scale is left, as StartTopping sets it.
void WaffleGameBoardTopping::ResetTopping() {
  _coTopping.Stop();
  Self().SetLocalAngles(Vec3(0));
  if (_sprTopping) _sprTopping->SetFillAmount(1);
  Self().SetLocalPosition(_vecToppingOriPos);
  Self().SetActive(false);
}

// ---- Kits

void WaffleGameBoardToppingKit::OnCreated() { _vec3ToppingKitOriPos = Self().LocalPosition(); }

void WaffleGameBoardToppingKit::SetToppingKit(float fSpeed, Action<> actionFinish,
                                              Action<> actionFinishAnim) {
  _actionFinish = std::move(actionFinish);
  _actionFinishAnim = std::move(actionFinishAnim);
  // The tool's motion is 0.1 shorter than the topping, so that it is put away before the next
  // topping needs it. For a speed of 1 it lasts 0.9, with an animation duration of 0.25. The
  // motions divide by this value, so fSpeed has to be above 0.1.
  _fSpeed = fSpeed - 0.1f;
  _fAnimSpeed = 1 / fSpeed;
  if (_animKit) _animKit->duration = fSpeed / 4;
  _vec3ToppingKitOriPos = Self().LocalPosition();
}

void WaffleGameBoardToppingKit::Animate(bool bOn) {
  if (!_animKit) return;
  // Starts from the beginning each time. Pause and resume switch the animation directly instead,
  // to keep its place.
  if (bOn) _animKit->Reset();
  _animKit->SetEnabled(bOn);
}

void WaffleGameBoardToppingKit::StartToppingKit(bool bChoco) {
  _coMotion.Stop();
  Self().SetActive(true);
  // The tool's kind decides how it moves. For chocolate the pressing and waiting kinds play their
  // animation with no timed motion, while the sliding kind does both.
  switch (static_cast<Motion>(_iIndex)) {
    case Motion::Press:
    case Motion::PressToo:
      if (bChoco)
        Animate(true);
      else
        _coMotion = Run(IEPress());
      break;
    case Motion::Slide:
      _coMotion = Run(IESlide());
      if (bChoco) Animate(true);
      break;
    case Motion::Wait:
      if (bChoco)
        Animate(true);
      else
        _coMotion = Run(IEWait());
      break;
  }
}

Routine WaffleGameBoardToppingKit::IEPress() {
  float t = 0;
  Self().SetLocalScale({1, 1, 0});
  while (t < 1) {
    co_await NextStep();
    const float dt = StandDelta() / _fSpeed;
    t += dt;
    // The scale falls from 1 to about 0.87 by t = 0.85, then rises to about 0.89, and 0.9 is set
    // at the end. Each step adds its share to the current scale.
    const float change = t < 0.85f ? -(1 - 0.87f) / 0.85f * dt : (1 - 0.9f) / 0.85f * dt;
    const Vec3 scale = Self().LocalScale();
    Self().SetLocalScale({scale.x + change, scale.y + change, 0});
  }
  Self().SetLocalScale({0.9f, 0.9f, 0});
  FinishToppingKit();
}

Routine WaffleGameBoardToppingKit::IESlide() {
  float t = 0;
  while (t < 1) {
    co_await NextStep();
    t = std::min(1.f, t + StandDelta() / _fSpeed);
    // Both marks are read at each step, so the tool follows if they move. Without them it stays
    // put but still takes its time and finishes.
    if (_transUp && _transDown) Self().SetPosition(Mix(_transUp->Position(), _transDown->Position(), t));
  }
  FinishToppingKit();
}

// The tool stays still; this only measures the time until it is put away.
Routine WaffleGameBoardToppingKit::IEWait() {
  float t = 0;
  while (t < 1) {
    co_await NextStep();
    t += StandDelta() / _fSpeed;
  }
  FinishToppingKit();
}

// Reached at the end of a motion and also from WaffleReset, so it has to cope with a tool already
// at rest. The finish action runs either way.
void WaffleGameBoardToppingKit::FinishToppingKit() {
  _coMotion.Stop();
  Self().SetLocalPosition(_vec3ToppingKitOriPos);
  Self().SetLocalScale(Vec3(1));
  Self().SetActive(false);
  _actionFinish();
}

void WaffleGameBoardToppingKit::FinishToppingKitAnim() {
  Animate(false);
  Self().SetLocalPosition(_vec3ToppingKitOriPos);
  Self().SetActive(false);
  _actionFinishAnim();
}

// Holds the frame animation alone. The motion routines are not touched here; they advance by
// StandDelta.
void WaffleGameBoardToppingKit::StopToppingKit() {
  if (_animKit && Self().IsActive()) _animKit->SetEnabled(false);
}

// Resumes a tool that is out; it does not begin a new motion as the overload with an argument
// does.
void WaffleGameBoardToppingKit::StartToppingKit() {
  if (_animKit && Self().IsActive()) _animKit->SetEnabled(true);
}

void WaffleGameToppingKit::FinishChocoTopping() {
  if (WaffleGameBoardWaffle::_this) WaffleGameBoardWaffle::_this->FinishChocoToppingAnim();
}

// ---- The board

WaffleGameBoardToppingKit* WaffleGameBoardWaffle::Kit() const {
  // Tiers count from 1, so tier 1 is entry 0. SetItem keeps the tier within 1 to 4.
  return _scrToppingKit[CheckedIndex(_iToppingKitIndex - 1, 4)].Get();
}

// The shape's picture being active is itself the record of a waffle on the board: SetShape turns
// it on and WaffleReset turns it off.
bool WaffleGameBoardWaffle::HoldsWaffle() const { return _uiSprShape && _uiSprShape->Self().IsActive(); }

void WaffleGameBoardWaffle::StartGame() {
  // The board's resting place, read before any drag: it is the upper limit of Drag and the place a
  // released waffle returns to.
  if (_transBoardWaffle) _vec3OriPos = _transBoardWaffle->Position();
  SetTutorial(_bTutorial);
  _iReserveToppingCount = {};
  _listReservation.clear();
  _iWaffleToppingNum = kPlainWaffle;
  _iLastToppingNum = -1;
  _ePreReservation = RESERVATION::EMPTY;
  _bFrontStarted = false;
  // With no customer manager the sale counts as failed.
  _funcSell = [](int iShape, int iTopping) {
    return WaffleGameCustomerManager::_this && WaffleGameCustomerManager::_this->Sell(iShape, iTopping);
  };
  SetItem();
  if (_scrTranshcan) _scrTranshcan->ResetTranshcan();
}

void WaffleGameBoardWaffle::SetTutorial(bool bTutorial) {
  _bTutorial = bTutorial;
  // A lesson does not bind the drag here, since dragging is the way to the trash can.
  if (_uiETBoardWaffle && !bTutorial) _uiETBoardWaffle->OnDrag(this, &WaffleGameBoardWaffle::Drag);
}

void WaffleGameBoardWaffle::SetItem() {
  const auto kit = MainGameItemManager::_this ? MainGameItemManager::_this->GetItem(StandItem::ToppingMachine)
                                              : std::nullopt;
  _iToppingKitIndex = kit ? std::clamp(kit->_iTier, 1, 4) : 1;
  _fOriToppingSpeed = kit ? kit->_fFunc : kDefaultToppingSpeed;
  if (Kit())
    Kit()->SetToppingKit(_fOriToppingSpeed, {this, &WaffleGameBoardWaffle::FinishToppingKit},
                         {this, &WaffleGameBoardWaffle::FinishChocoToppingAnim});
  for (const auto& piece : _scrTopping) {
    if (piece) piece->SetTopping(_fOriToppingSpeed, {this, &WaffleGameBoardWaffle::FinishTopping});
  }
  if (!WaffleGameCustomerManager::_this) return;
  const bool bView =
      MainGameItemManager::_this && MainGameItemManager::_this->GetItem(StandItem::OrderDisplay).has_value();
  // With the order display the customers report each order to the board. Without it they can still
  // clear the queue, which has to work in both cases.
  if (bView) {
    _iCustomerView.assign(6, 0);
    WaffleGameCustomerManager::_this->SetActionBoardWaffle(
        {this, &WaffleGameBoardWaffle::CustomerViewAdd}, {this, &WaffleGameBoardWaffle::CustomerViewDelete},
        {this, &WaffleGameBoardWaffle::CustomerViewClear}, {this, &WaffleGameBoardWaffle::ReservationClear});
  } else {
    WaffleGameCustomerManager::_this->SetActionBoardWaffle({}, {}, {},
                                                           {this, &WaffleGameBoardWaffle::ReservationClear});
  }
}

void WaffleGameBoardWaffle::ClickTopping(RESERVATION eTopping) {
  const int iTopping = static_cast<int>(eTopping);
  Play(GameSound::FruitMove);
  // Checks the stock without setting any aside. With one fruit left, strawberry and lemon can both
  // be queued; DeleteIngredient settles that when the second one starts.
  if (StockOf(iTopping) <= 0) {
    if (WaffleGameIngredientManager::_this)
      WaffleGameIngredientManager::_this->Shortage(kStock[iTopping].icon, true);
    return;
  }
  Reserve(eTopping);
}

void WaffleGameBoardWaffle::ClickWaffle() {
  // The click that ends a drag is swallowed once, so that dragging a waffle does not also sell it.
  if (std::exchange(_bDragged, false)) return;
  // In a lesson the sale is accepted only when chocolate was the last thing queued.
  if (_bTutorial && _ePreReservation != RESERVATION::CHOCO) return;
  Reserve(RESERVATION::SELL);
  Play(GameSound::FruitMove);
}

void WaffleGameBoardWaffle::Reserve(RESERVATION eNum) {
  const int waiting =
      WaffleGameCustomerManager::_this ? WaffleGameCustomerManager::_this->GetCustomerCount() : 0;
  // Entry 5 counts the queued sales. With two customers waiting and two sales queued, toppings are
  // refused as well, since they would be for a third waffle.
  if (_iReserveToppingCount[5] >= waiting) return;
  // Toppings go on one waffle in rising order: after strawberry (1), cream (0) and a second
  // strawberry are refused and lemon (2) is taken. So a waffle gets each topping once at most, and
  // five pieces are enough. A queued sale starts the order anew.
  if (eNum != RESERVATION::SELL && _ePreReservation != RESERVATION::SELL && _ePreReservation >= eNum) return;
  ReservationAdd(eNum);
}

void WaffleGameBoardWaffle::ReservationAdd(RESERVATION eNum) {
  if (_bTutorial && eNum != RESERVATION::SELL && WaffleGameTutorialManager::_this)
    WaffleGameTutorialManager::_this->ActionImplement();
  _listReservation.push_back(eNum);
  ++_iReserveToppingCount[static_cast<int>(eNum)];
  _ePreReservation = eNum;
  if (WaffleGameReservationIconManager::_this)
    WaffleGameReservationIconManager::_this->Create(static_cast<int>(eNum),
                                                    static_cast<int>(_listReservation.size()));
  // Starts at once only if nothing was waiting before it, a waffle is there and no topping runs.
  // Otherwise FinishTopping or SetShape comes to it later.
  if (_listReservation.size() == 1 && HoldsWaffle() && !_bTopping) Topping();
}

void WaffleGameBoardWaffle::Topping() {
  if (_listReservation.empty()) return;
  _bTopping = true;
  const RESERVATION front = _listReservation.front();
  if (front != RESERVATION::SELL) {
    // Set before SetTopping, which may find the stock empty and clear the queue, and the mark with
    // it. Set afterwards, it would make FinishTopping drop a later entry that had not been
    // started.
    _bFrontStarted = true;
    SetTopping(static_cast<int>(front), _iToppingCount);
    ++_iToppingCount;
    Play(GameSound::WaffleTopping);
    return;
  }
  if (Kit()) Kit()->Self().SetActive(false);
  --_iReserveToppingCount[5];
  if (WaffleGameReservationIconManager::_this) WaffleGameReservationIconManager::_this->DeleteIcon();
  // A sale leaves the queue at once, while a topping stays at its front until it is finished.
  _listReservation.erase(_listReservation.begin());
  _iToppingCount = 0;
  const bool bGood = _funcSell && _funcSell(_iShapeNum, _iWaffleToppingNum);
  // Has to come before the reset, which hides the waffle's picture and moves the board back; the
  // flight copies both.
  ServeFlight(bGood);
  WaffleReset(bGood);
}

void WaffleGameBoardWaffle::ServeFlight(bool bGood) {
  if (!_uiSprServeFlight || !_uiSprShape) return;
  Object& flight = _uiSprServeFlight->Self();
  _uiSprServeFlight->SetPicture(_uiSprShape->Picture());
  // The last flight left the picture faded, shrunk and perhaps tilted, so all of that is put back
  // first.
  _uiSprServeFlight->SetAlpha(1);
  flight.SetPosition(_uiSprShape->Self().Position());
  flight.SetLocalScale(Vec3(1));
  flight.SetLocalAngles(Vec3(0));
  flight.SetActive(true);
  // A good waffle rises 420 toward the customer; a bad one drops 120, a little to the side, and
  // tips over.
  const Vec3 to = flight.LocalPosition() + (bGood ? Vec3(0, 420, 0) : Vec3(60, -120, 0));
  Motion::LocalMove(flight, to, 0.45f, bGood ? Ease::OutCubic : Ease::InQuart);
  Motion::Scale(flight, bGood ? 0.45f : 0.7f, 0.45f);
  if (!bGood) Motion::LocalTurn(flight, {0, 0, -40}, 0.45f);
  Motion::Fade(flight, 0, 0.45f, Ease::InQuart).Then({this, [this] {
                                                        Show(_uiSprServeFlight->Self(), false);
                                                      }});
}

void WaffleGameBoardWaffle::SetTopping(int iToppingNum, int iToppingCount) {
  // Pieces are used in the order of adding, whatever the topping: the first one takes piece 0.
  WaffleGameBoardTopping& piece = *_scrTopping[CheckedIndex(iToppingCount, 5)];
  if (iToppingNum == kChoco) {
    if (Kit()) Kit()->StartToppingKit(true);
    // Chocolate goes where the piece before it lies: as the third topping it takes the place of
    // piece 1. On a bare waffle it goes to the middle.
    const Vec3 at = iToppingCount == 0 ? Vec3(0) : _scrTopping[iToppingCount - 1]->Self().LocalPosition();
    piece.StartTopping(kChoco, at);
  } else {
    if (Kit()) Kit()->StartToppingKit(false);
    piece.StartTopping(iToppingNum, piece.Self().LocalPosition());
  }
  // Each topping has its own decimal digit: cream adds 10000, strawberry 1000 and chocolate 1.
  _iWaffleToppingNum += Power10(4 - iToppingNum);
  // Recorded before the stock is taken, because running out calls ReservationClear, which reads
  // it.
  _iLastToppingNum = iToppingNum;
  if (!_bTutorial) DeleteIngredient(iToppingNum);
}

void WaffleGameBoardWaffle::DeleteIngredient(int iToppingNum) {
  if (StockOf(iToppingNum) > 0) {
    // The manager needs no test here: StockOf gives 0 without one.
    WaffleGameIngredientManager::_this->DeleteIngredient(kStock[iToppingNum].ingredient);
    return;
  }
  // The queue outran the stock: this topping stays on for free, and the rest of the queue goes.
  ReservationClear();
  if (WaffleGameReservationIconManager::_this) WaffleGameReservationIconManager::_this->Clear();
  Show(_goToppingIngredient[kStock[iToppingNum].control], false);
}

void WaffleGameBoardWaffle::FinishTopping() {
  _bTopping = false;
  if (_listReservation.empty()) return;
  // If the queue was cleared while this topping ran, the front is a newer entry that has not been
  // started. It must stay, and is started below.
  if (_bFrontStarted) {
    _bFrontStarted = false;
    --_iReserveToppingCount[static_cast<int>(_listReservation.front())];
    if (WaffleGameReservationIconManager::_this) WaffleGameReservationIconManager::_this->DeleteIcon();
    _listReservation.erase(_listReservation.begin());
  }
  if (!_listReservation.empty() && HoldsWaffle()) Topping();
}

void WaffleGameBoardWaffle::SetShape(int iShapeNum) {
  _iShapeNum = iShapeNum;
  if (_uiSprShape) {
    _uiSprShape->SetPicture(BoardPicture(iShapeNum));
    _uiSprShape->Self().SetActive(true);
  }
  // Works off what was queued before the waffle arrived.
  if (!_bTopping && !_listReservation.empty()) Topping();
}

void WaffleGameBoardWaffle::ReservationClear() {
  // The order rule falls back to what is really on the waffle, not what was queued. With lemon on
  // it and chocolate dropped from the queue, blueberry can be chosen again. This is set even when
  // the queue is already empty.
  if (!HoldsWaffle())
    _ePreReservation = RESERVATION::EMPTY;
  else if (_iLastToppingNum >= 0)
    _ePreReservation = static_cast<RESERVATION>(_iLastToppingNum);
  else
    _ePreReservation = RESERVATION::SELL;
  if (_listReservation.empty()) return;
  _listReservation.clear();
  _bFrontStarted = false;
  _iReserveToppingCount = {};
  if (WaffleGameReservationIconManager::_this) WaffleGameReservationIconManager::_this->Clear();
}

// After a good sale the rest of the queue is kept for the next waffle; after a bad sale or a
// discard it goes too.
void WaffleGameBoardWaffle::WaffleReset(bool bSuccess) {
  _bTopping = false;
  _bDelete = false;
  _iToppingCount = 0;
  _iWaffleToppingNum = kPlainWaffle;
  _iLastToppingNum = -1;
  if (_transBoardWaffle) _transBoardWaffle->SetPosition(_vec3OriPos);
  if (Kit()) {
    Kit()->FinishToppingKit();
    Kit()->FinishToppingKitAnim();
  }
  for (const auto& piece : _scrTopping) {
    if (piece) piece->ResetTopping();
  }
  if (!bSuccess) {
    ReservationClear();
    // ReservationClear still sees the waffle on the board and leaves SELL here, so the empty state
    // is set after it.
    _ePreReservation = RESERVATION::EMPTY;
  }
  if (_uiSprShape) _uiSprShape->Self().SetActive(false);
  if (_scrTranshcan) _scrTranshcan->ResetTranshcan();
}

void WaffleGameBoardWaffle::Drag(Vec2 delta) {
  if (!_transBoardWaffle || !_transDeletePoint || !HoldsWaffle()) return;
  _bDragged = true;
  Vec3 at = _transBoardWaffle->Position();
  const float bottom = _transDeletePoint->Position().y;
  // Moves the board only up and down, between the delete point and its resting place. The delete
  // point has to lie below that place for the clamp to hold.
  at.y = std::clamp(at.y + delta.y, bottom, _vec3OriPos.y);
  at.z = 0;
  _transBoardWaffle->SetPosition(at);
  // True just while the waffle is at the very bottom: dragging it up again before letting go saves
  // it.
  _bDelete = at.y <= bottom;
  if (_scrTranshcan) {
    if (_bDelete)
      _scrTranshcan->EnableTranshcan(true);
    else
      _scrTranshcan->ResetTranshcan();
  }
}

void WaffleGameBoardWaffle::ReleaseWaffle() {
  if (_bDelete) {
    WaffleReset(false);
    Play(GameSound::WaffleDiscard);
  } else if (_transBoardWaffle) {
    _transBoardWaffle->SetPosition(_vec3OriPos);
  }
  // Covers the release without a discard, where WaffleReset has not put the trash can back.
  if (_scrTranshcan) _scrTranshcan->ResetTranshcan();
}

// ---- Customer view

void WaffleGameBoardWaffle::CustomerViewAdd(int /*iWaffleShape*/, int iToppingNum) {
  // Orders are kept as they arrive, and the view shows the oldest.
  _listCustomerView.push_back(iToppingNum);
  CustomerView();
}

void WaffleGameBoardWaffle::CustomerViewDelete(int /*iToppingNum*/) {
  // The oldest order goes, whatever number is passed.
  if (!_listCustomerView.empty()) _listCustomerView.erase(_listCustomerView.begin());
  CustomerView();
}

void WaffleGameBoardWaffle::CustomerViewClear() {
  for (int i = 0; i < 6; ++i) {
    Show(_goReservationCheck[i], false);
    if (_tpReservation[i]) _tpReservation[i]->Reset();
  }
  _listCustomerView.clear();
}

void WaffleGameBoardWaffle::CustomerView() {
  if (_listCustomerView.empty()) {
    CustomerViewClear();
    return;
  }
  const int code = _listCustomerView.front();
  for (int i = 0; i < 5; ++i) {
    // A digit of 2 means the topping is wanted. For 21112 the first digit marks cream and the last
    // chocolate, and the three fruits stay unmarked.
    const bool bOn = code / Power10(4 - i) % 10 == 2;
    Show(_goReservationCheck[i], bOn);
    if (!bOn && _tpReservation[i]) _tpReservation[i]->Reset();
  }
  // The sixth mark belongs to no topping and shows whenever there is an order.
  Show(_goReservationCheck[5], true);
}

// ---- Pause and controls

void WaffleGameBoardWaffle::StopTopping() {
  if (Kit()) Kit()->StopToppingKit();
}

void WaffleGameBoardWaffle::PlayTopping() {
  if (Kit()) Kit()->StartToppingKit();
}

void WaffleGameBoardWaffle::EnableToppingBoxCol(int iIndex, bool bEnable) {
  // An index of -1 switches all the controls at once.
  if (iIndex == -1) {
    for (const auto& control : _boxColToppoing) {
      if (control) control->SetTouchable(bEnable);
    }
    return;
  }
  if (_boxColToppoing[CheckedIndex(iIndex, 5)]) _boxColToppoing[iIndex]->SetTouchable(bEnable);
}

// Entry 2 is the control shared by the three fruits, the same one DeleteIngredient hides.
void WaffleGameBoardWaffle::EnabeWaffleFruit(bool bEnable) { Show(_goToppingIngredient[2], bEnable); }

}  // namespace squeeze
