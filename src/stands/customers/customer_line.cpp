/*
 * Runs the flow of customers that the stands share: it derives the creation interval and patience
 * from popularity, adds customers on a timer, times each wait and detects the end of the game. A
 * customer that joins raises the counters in the stand's subclass; LineCustomerRemove takes the
 * front one away and schedules a delayed end test. SetTime has to run before SetItemGame, because
 * upgrades build on the wait it sets. Orders and waits are both removed from the front, so their
 * lists must keep the order of the queue.
 */
#include "stands/customers/customer_line.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/tables/table_reader.h"
#include "engine/platform/resources.h"
#include "field/characters/character.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/customers/main_game_quest_item_manager.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/frame/stand_clock.h"
#include "stands/sell/sell_customer_manager.h"
#include "stands/sell/sell_game_manager.h"

namespace squeeze {

std::string CustomerLine::TableText(const std::string& resource) { return Resources::Text(resource); }

std::vector<CustomerLine::TradeLevel> CustomerLine::ParseTradeLevel(std::string_view text,
                                                                    const std::string& patternKey) {
  // Rows keep the order of the table. SetTime takes the first match and GetMaxPop the last row, so
  // both need popularity to rise from row to row.
  std::vector<TradeLevel> rows;
  ReadJsonText(text, "TradeDifficulty", "TradeDifficulty", [&](const JsonRow& row) {
    rows.push_back({row.Int("popularity"), row.Float("customerConstant"), row.Float("customerCoefficient"),
                    row.Float("waitTimeConstant"), row.Float("waitTimeCoefficient"), row.Int(patternKey)});
  });
  return rows;
}

void CustomerLine::SetAngryTimes() {
  // With a wait of 20 seconds, an ordinary customer turns cross after 14 and an impatient one
  // after 8.
  _fAngryTime = kAngryRatio * _fWaitTime;
  _fAngryTimeSpecialNum1 = kAngryRatioImpatient * _fWaitTime;
}

void CustomerLine::SetCustomerCount(int iPossibleCustomerCount, int /*iMaxCustomerCount*/) {
  _iPossibleCustomerCount = iPossibleCustomerCount;
  if (MainGameInfoManager* score = MainGameInfoManager::_this.Get())
    score->_iLeftCustomerCount = iPossibleCustomerCount;
}

void CustomerLine::SetTime(int iPopularity) {
  if (_tagTradeLevel.empty()) return;
  // The adjusted popularity is held between 0 and the last row's value. With rows reaching 10 and
  // 20, a result of 15 uses the second row, and 35 is cut to 20.
  const int p = std::clamp(iPopularity + _iMinusPop, 0, GetMaxPop());
  const auto row =
      std::ranges::find_if(_tagTradeLevel, [&](const TradeLevel& level) { return level._iPopularity >= p; });
  const TradeLevel& level = row != _tagTradeLevel.end() ? *row : _tagTradeLevel.back();
  const float pop = static_cast<float>(p);
  // The table counts patterns from 1, the code from 0.
  _iPatternNum = level._iPatternNo - 1;
  // The unimproved wait is kept beside the current one as the base for upgrades. Calling SetTime
  // again discards upgrades already applied.
  _fWaitTime = _fOriWaitTime = level._fWaitTimeConstant - level._fWaitTimeCoefficient * pop;
  SetAngryTimes();
  _fCreateTime = level._fCustomerConstant - level._fCustomerCoefficient * pop;
}

void CustomerLine::SetItemGame() {
  const MainGameItemManager* items = MainGameItemManager::_this.Get();
  if (!items) return;
  // The patience upgrades, in this order.
  for (const StandItem type : {StandItem::Greenery, StandItem::Speaker, StandItem::Carpet})
    if (const auto item = items->GetItem(type)) AddWaitTime(item->_fFunc);
}

void CustomerLine::AddWaitTime(float fRatio) {
  // Each upgrade adds its share of the original wait, so they do not multiply. On 20 seconds,
  // ratios 1.2 and 1.1 give 20 + 4 + 2 = 26, whatever their order.
  _fWaitTime += (fRatio - 1) * _fOriWaitTime;
  SetAngryTimes();
}

void CustomerLine::ExitReservation() {
  _bExitReservation = true;
  _coCreateCustomer.Stop();
}

void CustomerLine::StartCreate() {
  // Stopping the earlier routine first prevents two of them from adding customers side by side.
  _coCreateCustomer.Stop();
  _coCreateCustomer = Run(IECreateCustomer());
}

Routine CustomerLine::IECreateCustomer() {
  for (;;) {
    co_await NextStep();
    if (MainGameUIManager::_bPause) continue;
    _fTime += StandDelta();
    // While the queue is full, _fTime runs on past the interval. LineCustomerRemove relies on this
    // to fill a freed place at once when a customer is overdue.
    if (CanCreate() && _fTime >= _fCreateTime) {
      _fTime = 0;
      if (!_bExitReservation) CreateNextCustomer();
    }
    if (_iPossibleCustomerCount == _iCustomerCountThisGame) co_return;
  }
}

void CustomerLine::StartWait(int iAttribute) {
  _listCustomerWaitTimeCoroutine.push_back(Run(IECustomerWaitTime(iAttribute)));
}

Routine CustomerLine::IECustomerWaitTime(int iAttribute) {
  float elapsed = 0;
  // The threshold is fixed when the wait begins, while _fWaitTime is read at each step. Patience
  // added meanwhile delays only the leaving.
  const float threshold = iAttribute == 1 ? _fAngryTimeSpecialNum1 : _fAngryTime;
  bool angry = false;
  for (;;) {
    co_await NextStep();
    if (MainGameUIManager::_bPause) continue;
    elapsed += StandDelta();
    if (!angry && elapsed >= threshold) {
      angry = true;
      // The queue gets the number of customers already cross, so the first has index 0, and the
      // time left: 6 seconds for a 20 second wait with its threshold at 14.
      if (SellCustomerManager* queue = SellCustomerManager::_this.Get())
        queue->SetAngry(true, _iAngryCustomerCount, _fWaitTime - threshold);
      ++_iAngryCustomerCount;
    }
    if (angry && elapsed >= _fWaitTime) {
      if (SellCustomerManager* queue = SellCustomerManager::_this.Get())
        queue->Result(SellCustomerManager::E_RESULT::BAD);
      if (MainGameInfoManager* score = MainGameInfoManager::_this.Get())
        score->Bad(false, ServeFault::TooLate);
      OnTimeOut();
      // The departure stops the oldest wait, which is this one.
      LineCustomerRemove();
      co_return;
    }
  }
}

void CustomerLine::StopWaits() {
  for (const RoutineHandle& wait : _listCustomerWaitTimeCoroutine) wait.Stop();
  _listCustomerWaitTimeCoroutine.clear();
}

void CustomerLine::LineCustomerRemove() {
  RemoveFrontOrder();
  if (!_listCustomerWaitTimeCoroutine.empty()) {
    // The handle is copied out and its entry erased before Stop, so the list no longer holds the
    // wait when it is stopped.
    const RoutineHandle oldest = _listCustomerWaitTimeCoroutine.front();
    _listCustomerWaitTimeCoroutine.erase(_listCustomerWaitTimeCoroutine.begin());
    oldest.Stop();
  }
  if (_iAngryCustomerCount > 0) --_iAngryCustomerCount;
  const bool room = ReplaceWithoutRoom() || GetCustomerCount() < kMaxLineCount;
  if (_fTime >= _fCreateTime && room && _iCustomerCountThisGame < _iPossibleCustomerCount) {
    _fTime = 0;
    if (!_bExitReservation) CreateNextCustomer();
  }
  // Selling is switched off once nobody is waiting and nobody else will come.
  if ((_bExitReservation || _iCustomerCountThisGame >= _iPossibleCustomerCount) && GetCustomerCount() == 0)
    if (SellGameManager* sell = SellGameManager::_this.Get()) sell->_bEnable = false;
  CallAfter(kCustomerOutDelay, &CustomerLine::InvokeCustomerOut);
}

// _iDeleteCount counts customers who have joined and whose end test has not yet run. After two
// quick departures, only the second test can find zero, so the game ends once. After an exit
// reservation, the planned number of customers no longer matters.
void CustomerLine::CustomerOut() {
  if (_bExitReservation) {
    --_iDeleteCount;
    if (_iDeleteCount == 0 && GetCustomerCount() == 0) EndGame();
    return;
  }
  if (_iPossibleCustomerCount <= 0) return;
  --_iDeleteCount;
  if (_iDeleteCount == 0 && _iPossibleCustomerCount == _iCustomerCountThisGame) EndGame();
}

void CustomerLine::ExitGame() { StopWaits(); }

void CustomerLine::EndGame() {
  // ExitGame is virtual, so a stand's own clean-up runs before the result view opens.
  ExitGame();
  if (MainGameExitManager* exit = MainGameExitManager::_this.Get()) exit->ResultView();
}

void CustomerLine::DropFront(bool bSkip) {
  MainGameQuestItemManager* drops = MainGameQuestItemManager::_this.Get();
  if (!drops) return;
  const SellCustomerManager* queue = SellCustomerManager::_this.Get();
  const Character* front = queue ? queue->GetSellCustomer() : nullptr;
  // An index of -1 tells the drop manager that there is no customer at the front.
  drops->DropItem(front ? front->GetCharacterIndex() : -1, bSkip);
}

void CustomerLine::SkipServe(int iAttribute, bool bWaiting) {
  DropFront(true);
  if (SellCustomerManager* queue = SellCustomerManager::_this.Get(); queue && bWaiting)
    queue->Result(SellCustomerManager::E_RESULT::COOL);
  if (MainGameInfoManager* score = MainGameInfoManager::_this.Get()) {
    score->Cool(true);
    score->CoolSpecialCustomer(iAttribute);
  }
}

void CustomerLine::SkipEnd() {
  if (MainGameInfoManager* score = MainGameInfoManager::_this.Get()) score->_iLeftCustomerCount = 0;
  ExitGame();
}

bool CustomerLine::QuestProceeding(int iQuestIndex) {
  GameDataManager* data = GameDataManager::_this.Get();
  const QuestData* quest = data ? data->GetQuestData(iQuestIndex) : nullptr;
  return quest && quest->_eQuestState == E_QUEST_STATE::_4_PROCEEDING;
}

}  // namespace squeeze
