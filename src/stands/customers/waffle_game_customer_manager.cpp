/*
 * Turns rows of the waffle order table into waiting customers and judges the waffles served to
 * them. StartGame must run first: it loads the tables, places the cursor and brings the first
 * customer. CreateCustomer and SetCitizen enter each order in _listCustomerWaffle and on the
 * topping board, then move the cursor on. Sell compares a waffle with the front entry of that list
 * and reports to the sell queue and the score. _iDeleteCount rises with each of these arrivals and
 * falls in CustomerOut, which ends the game when it reaches zero and nobody more is due.
 */
#include "stands/customers/waffle_game_customer_manager.h"

#include <algorithm>

#include "core/tables/table_reader.h"
#include "engine/base/fault.h"
#include "engine/base/list.h"
#include "engine/platform/random.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_customer_manager.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_tutorial_manager.h"

namespace squeeze {
namespace {

// Both lookups can give null, so the callers here test the pointer before using it.
SellCustomerManager* Queue() { return SellCustomerManager::_this.Get(); }
MainGameInfoManager* Score() { return MainGameInfoManager::_this.Get(); }

void SendFront(SellCustomerManager::E_RESULT eResult) {
  if (SellCustomerManager* queue = Queue()) queue->Result(eResult);
}

}  // namespace

// Rows are cut by position in the text, not by patternNum or index, so the table has to list its
// entries pattern by pattern. Entry k goes to row k / kOrderColumns, and the integer division
// drops an incomplete last row: two full rows and three more entries give two rows.
std::vector<std::vector<WaffleGameCustomerManager::WaffleOrder>> WaffleGameCustomerManager::ParseWaffleOrder(
    std::string_view text, const std::array<bool, 6>& unlocked) {
  std::vector<WaffleOrder> entries;
  ReadJsonText(text, "WaffleCustomerInfo", "WaffleCustomerInfo", [&](const JsonRow& row) {
    WaffleOrder order;
    order._iPatternNum = row.Int("patternNum");
    order._iIndex = row.Int("index");
    order._iToppingNum = row.Int("toppingNum");
    order._iWaffleShape = row.Int("waffleShape");
    const int attribute = row.Int("CustomerAttribute");
    // An attribute that is out of range or not yet unlocked becomes 0, an ordinary customer with
    // the same order. Attribute 4, for example, needs unlocked[3].
    order._iAttribute = attribute > 0 && attribute <= 6 && unlocked[attribute - 1] ? attribute : 0;
    entries.push_back(order);
  });
  std::vector<std::vector<WaffleOrder>> rows(entries.size() / kOrderColumns);
  for (size_t k = 0; k < rows.size() * kOrderColumns; ++k) rows[k / kOrderColumns].push_back(entries[k]);
  return rows;
}

void WaffleGameCustomerManager::LoadTables() {
  if (_bLoaded) return;
  _bLoaded = true;
  // A text set beforehand is kept, so a table can be supplied before StartGame in place of the
  // game's own.
  if (_textTradeLevel.empty()) _textTradeLevel = TableText("Json/WaffleTradeDifficulty");
  if (_textWaffleOrder.empty()) _textWaffleOrder = TableText("Json/WaffleCustomerInfo");
  std::array<bool, 6> unlocked{};
  if (MainGameDataManager* stands = MainGameDataManager::_this.Get())
    unlocked = stands->GetMainGameData()._bArrSpecialCustomer;
  _tagTradeLevel = ParseTradeLevel(_textTradeLevel, "wafflePatternNo");
  _tagWaffleOrder = ParseWaffleOrder(_textWaffleOrder, unlocked);
}

bool WaffleGameCustomerManager::ShapeChange() const {
  const WaffleGameMachine* machine = WaffleGameMachine::_this.Get();
  return machine && machine->_bShapeChange;
}

// The pattern is clamped to the rows that exist, but the column is not, so StartGame has to
// replace the initial -1 before an order is read.
const WaffleGameCustomerManager::WaffleOrder& WaffleGameCustomerManager::OrderAtCursor() const {
  if (_tagWaffleOrder.empty()) throw Fault("the waffle stand has no orders");
  const int pattern = std::clamp(_iPatternNum, 0, static_cast<int>(_tagWaffleOrder.size()) - 1);
  const std::vector<WaffleOrder>& row = _tagWaffleOrder[pattern];
  return row[CheckedIndex(_iWaffleOrderIndex, row.size())];
}

void WaffleGameCustomerManager::AdvanceCursor() {
  ++_iWaffleOrderIndex;
  if (_iWaffleOrderIndex >= kOrderColumns) _iWaffleOrderIndex = 0;
}

void WaffleGameCustomerManager::SetActionBoardWaffle(Action<int, int> actionAdd, Action<int> actionDel,
                                                     Action<> actionClear, Action<> actionReservationClear) {
  _actionCustomerViewAdd = std::move(actionAdd);
  _actionCustomerViewDelete = std::move(actionDel);
  _actionCustomerViewClear = std::move(actionClear);
  _actionReservationClear = std::move(actionReservationClear);
}

void WaffleGameCustomerManager::StartGame() {
  LoadTables();
  _bFirst = true;
  _iMinusPop = ShapeChange() ? kShapeChangePop : 0;
  if (const MainGameInfoManager* score = Score()) SetTime(score->_iGamePopularity);
  SetItemGame();
  // The cursor is static: only the first stand game draws a random start, and later ones carry on
  // where the last one stopped.
  if (_iWaffleOrderIndex == -1) _iWaffleOrderIndex = Random::Range(0, kOrderColumns);
  // The first customer cannot repeat an order before it; the tables always have one that does not.
  for (int step = 0; step < kOrderColumns && OrderAtCursor()._iAttribute == 4; ++step)
    _iWaffleOrderIndex = _iWaffleOrderIndex == 0 ? kOrderColumns - 1 : _iWaffleOrderIndex - 1;
  _bSpecialCustomerQuestCheck_112 = false;
  if (QuestProceeding(kQuestRepeat)) {
    // The lower bound of 1 keeps the range from being empty when no customers are possible.
    _iRandCustomerNum = Random::Range(0, std::max(_iPossibleCustomerCount, 1));
    _bSpecialCustomerQuestCheck_112 = true;
  }
  // Set before the first customer is created, so that the callback is in place for that one too.
  if (SellCustomerManager* queue = Queue())
    queue->_actionWaitCallback = {this, &WaffleGameCustomerManager::StartWait};
  CreateNextCustomer();
  StartCreate();
}

void WaffleGameCustomerManager::CreateNextCustomer() {
  const WaffleOrder& order = OrderAtCursor();
  // The table counts shapes from 1 and orders count from 0, so a 3 in the table becomes 2, the
  // hexagon.
  CreateCustomer(order._iWaffleShape - 1, order._iToppingNum, order._iAttribute);
}

void WaffleGameCustomerManager::CreateCustomer(int iWaffleShape, int iTopping, int iAttribute) {
  int shape = iWaffleShape;
  int topping = iTopping;
  int attribute = iAttribute;
  // The quest turns one later customer into a repeater, whatever the table says; clearing the flag
  // keeps it to one a game.
  if (_bSpecialCustomerQuestCheck_112 && !_bFirst && _iRandCustomerNum == _iCustomerCountThisGame) {
    _bSpecialCustomerQuestCheck_112 = false;
    attribute = 4;
  }
  if (attribute == 4) {
    shape = _iBeforeWaffleShapeNum;
    topping = _iBeforeWaffleToppingNum;
  }
  _bFirst = false;
  // Remembered before the fruit and shape limits below, so a repeater starts from the unreduced
  // order and passes through the same limits, ending with what the customer before was shown.
  _iBeforeWaffleShapeNum = shape;
  _iBeforeWaffleToppingNum = topping;
  // Fruit digits are forced to 1 while cream and chocolate stay: 22222 becomes 2 + 20000 + 1110 =
  // 21112.
  if (!_bFruit) topping = WithoutFruit(topping);
  if (!ShapeChange()) shape = 0;
  // Shape and topping share one number, the shape in the last digit: a hexagon with 21112 is sent
  // as 211122.
  if (SellCustomerManager* queue = Queue()) queue->Create(0, OrderCode(shape, topping), attribute, -1);
  _actionCustomerViewAdd(shape, topping);
  _listCustomerWaffle.push_back({shape, topping, attribute});
  ++_iCustomerCountThisGame;
  AdvanceCursor();
  ++_iDeleteCount;
  const int left = _iPossibleCustomerCount - _iCustomerCountThisGame;
  if (MainGameInfoManager* score = Score()) score->_iLeftCustomerCount = left;
  if (MainGameUIManager* hud = MainGameUIManager::_this.Get()) hud->SetGuestLabel(left);
}

void WaffleGameCustomerManager::RemoveFrontOrder() {
  if (_listCustomerWaffle.empty()) return;
  // The board finds the order by its topping code, which has to be read before the entry is
  // erased.
  _actionCustomerViewDelete(_listCustomerWaffle.front()._iWaffleTopping);
  _listCustomerWaffle.erase(_listCustomerWaffle.begin());
}

void WaffleGameCustomerManager::OnTimeOut() { _actionReservationClear(); }

bool WaffleGameCustomerManager::Sell(int iWaffleShape, int iWaffleTopping) {
  if (_listCustomerWaffle.empty()) return false;
  // A copy, because RemoveFrontOrder erases the entry and a reference to it would dangle.
  const tagWaffle order = _listCustomerWaffle.front();
  const bool exact = iWaffleShape == order._iWaffleShape && iWaffleTopping == order._iWaffleTopping;
  if (_bTutorial) {
    // In the lesson a wrong waffle changes nothing, so the player can try again with the same
    // customer.
    if (!exact) return false;
    SendFront(SellCustomerManager::E_RESULT::COOL);
    CallAfter(kCustomerOutDelay, &CustomerLine::InvokeCustomerOut);
    RemoveFrontOrder();
    return true;
  }
  bool cool = exact;
  bool special = false;
  // Attribute 6 takes the order itself or the right shape with every topping: for an order of
  // 11111, 22222 is special and 11111 is merely good. Attribute 4 is special when served exactly.
  // Attribute 2 wants anything but the order, so an exact waffle is the bad serve.
  switch (order._iAttribute) {
    case 6:
      special = iWaffleTopping == kEveryTopping && iWaffleShape == order._iWaffleShape;
      cool = special || exact;
      break;
    case 4:
      special = cool;
      break;
    case 2:
      cool = special = !exact;
      break;
    default:
      break;
  }
  MainGameInfoManager* score = Score();
  if (cool) {
    if (score) {
      if (special) score->CoolSpecialCustomer(order._iAttribute);
      score->Cool(false);
    }
    DropFront(false);
    SendFront(SellCustomerManager::E_RESULT::COOL);
  } else {
    SendFront(SellCustomerManager::E_RESULT::BAD);
    if (score)
      score->Bad(false,
                 iWaffleShape != order._iWaffleShape ? ServeFault::WrongShape : ServeFault::WrongToppings);
  }
  LineCustomerRemove();
  return cool;
}

void WaffleGameCustomerManager::CustomerOut() {
  if (_bTutorial) {
    if (WaffleGameTutorialManager* lesson = WaffleGameTutorialManager::_this.Get()) lesson->_action();
    return;
  }
  --_iDeleteCount;
  // Normally the game is over once all its customers have come; with an exit reserved, an empty
  // line is enough. Either way the last one must have left: with all arrived and two still
  // leaving, the first takes the count from 2 to 1 and the second ends the game.
  const bool done =
      _bExitReservation ? GetCustomerCount() == 0 : _iCustomerCountThisGame >= _iPossibleCustomerCount;
  if (_iDeleteCount == 0 && done) EndGame();
}

void WaffleGameCustomerManager::ExitGame() {
  CustomerLine::ExitGame();
  _listCustomerWaffle.clear();
}

void WaffleGameCustomerManager::CompanySupport() {
  if (_listCustomerWaffle.empty()) return;
  // The list stays whole during the loop, since erasing from it would invalidate the iteration; it
  // is cleared together with the board afterwards.
  for (const tagWaffle& order : _listCustomerWaffle) {
    DropFront(false);
    SendFront(SellCustomerManager::E_RESULT::COOL);
    if (MainGameInfoManager* score = Score()) {
      score->CoolSpecialCustomer(order._iAttribute);
      score->Cool(true);
    }
    CallAfter(kCustomerOutDelay, &CustomerLine::InvokeCustomerOut);
  }
  _listCustomerWaffle.clear();
  StopWaits();
  _actionCustomerViewClear();
  _actionReservationClear();
  // If the next customer was already due, one comes at once instead of leaving the emptied line
  // waiting. With an exit reserved the timer restarts but nobody is created.
  if (_fTime >= _fCreateTime && _iPossibleCustomerCount != _iCustomerCountThisGame) {
    _fTime = 0;
    if (!_bExitReservation) CreateNextCustomer();
  }
  _iAngryCustomerCount = 0;
}

// Gives a passer-by the next order of the table as an ordinary customer and returns its code for
// the queue. _iCustomerCountThisGame stays as it is, so a passer-by takes no regular customer's
// place, but _iDeleteCount rises and the game waits for them to leave.
int WaffleGameCustomerManager::SetCitizen() {
  const WaffleOrder& order = OrderAtCursor();
  int shape = ShapeChange() ? order._iWaffleShape - 1 : 0;
  const int topping = _bFruit ? order._iToppingNum : WithoutFruit(order._iToppingNum);
  _actionCustomerViewAdd(shape, topping);
  _listCustomerWaffle.push_back({shape, topping, 0});
  AdvanceCursor();
  ++_iDeleteCount;
  ++_iPlusCustomerCount;
  return OrderCode(shape, topping);
}

void WaffleGameCustomerManager::CustomerRecruit() {
  if (SellCustomerManager* queue = Queue()) queue->Citizen([this] { return SetCitizen(); });
}

// Once every customer of the game has come, the skip serves nobody, unlike the juice stand's.
void WaffleGameCustomerManager::CustomerSkip() {
  if (_iCustomerCountThisGame >= _iPossibleCustomerCount) return;
  ServeTheRest(_listCustomerWaffle);
}

// Goes round CreateCustomer, so the cursor and the customer counts do not move; CustomerOut
// matches this by returning in the lesson before it lowers _iDeleteCount.
void WaffleGameCustomerManager::CreateCustomerTutorial() {
  if (SellCustomerManager* queue = Queue()) queue->Create(0, OrderCode(0, kTutorialTopping), 0, -1);
  _listCustomerWaffle.push_back({0, kTutorialTopping, 0});
}

}  // namespace squeeze
