/*
 * Supplies the juice stand's side of the customer line: it reads the order table, walks through it
 * with a wrapping cursor, creates customers and judges each cup. StartGame runs a normal day and
 * StartTutorial a lesson, which differ in their wait and creation routines and in the end action
 * they install. CreateCustomer is where both put a customer into the queue and the order list
 * together, and Sell relies on the two fronts being the same customer. Init clears the counters
 * but sets the planned customer count to 0, so that count has to be set after it and before
 * StartGame.
 */
#include "stands/customers/juice_game_customer_manager.h"

#include <algorithm>

#include "core/tables/table_reader.h"
#include "engine/base/fault.h"
#include "engine/base/list.h"
#include "engine/platform/random.h"
#include "engine/scene/time.h"
#include "field/characters/character.h"
#include "shell/audio/audio_manager.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_customer_manager.h"

namespace squeeze {
namespace {

SellCustomerManager* Queue() { return SellCustomerManager::_this.Get(); }
MainGameInfoManager* Score() { return MainGameInfoManager::_this.Get(); }

void PlaySound(GameSound sound) {
  if (AudioManager* audio = AudioManager::_this.Get()) audio->PlaySound(sound);
}

}  // namespace

// The colour is the position of the first digit 2: 211 gives 0, 121 gives 1 and 112 gives 2. A
// code without a 2 gives -1.
int JuiceGameCustomerManager::FirstColor(int iColorCode) {
  const std::string text = std::to_string(iColorCode);
  const size_t at = text.find('2');
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Codes with a single 2 keep the types 0 to 2 of FirstColor. Those with two get 3 to 5, by the
// place of the digit that is not 2, and 222 is the rainbow.
int JuiceGameCustomerManager::MultiJuiceType(int iColorCode) {
  switch (iColorCode) {
    case 122:
      return 5;
    case 212:
      return 4;
    case 221:
      return 3;
    case 222:
      return kRainbow;
    default:
      return FirstColor(iColorCode);
  }
}

std::vector<std::vector<JuiceGameCustomerManager::JuiceOrder>> JuiceGameCustomerManager::ParseJuiceOrder(
    std::string_view text, const std::array<bool, 6>& unlocked) {
  std::vector<JuiceOrder> entries;
  ReadJsonText(text, "JuiceOrder", "JuiceOrder", [&](const JsonRow& row) {
    JuiceOrder order;
    order._iIndex = row.Int("Index");
    order._iPatternNum = row.Int("PatternNum");
    order._iPatternIndex = row.Int("PatternIndex");
    order._iSingleJuiceColor = FirstColor(row.Int("SingleJuiceColor"));
    order._iMultiJuiceColor = row.Int("MultiJuiceColor");
    // Attributes run from 1 to 6 and look up unlocked at one less. A locked or out-of-range value
    // becomes 0, an ordinary customer.
    const int attribute = row.Int("CustomerAttribute");
    // A special customer comes only once the story has met it.
    order._iAttribute = attribute > 0 && attribute <= 6 && unlocked[attribute - 1] ? attribute : 0;
    entries.push_back(order);
  });
  // Rows are cut by position in the file, 200 entries each, not by the pattern numbers read above.
  // The division drops an incomplete last row: 450 entries give two rows, and 50 are left out.
  std::vector<std::vector<JuiceOrder>> rows(entries.size() / kOrderColumns);
  for (size_t k = 0; k < rows.size() * kOrderColumns; ++k) rows[k / kOrderColumns].push_back(entries[k]);
  return rows;
}

void JuiceGameCustomerManager::OnCreated() {
  _this = this;
  _actionCustomerOut = {this, &JuiceGameCustomerManager::CustomerOut};
}

void JuiceGameCustomerManager::LoadTables() {
  // The tables are parsed once, so the special customers unlocked at that moment stay in force for
  // later games of this manager.
  if (_bLoaded) return;
  _bLoaded = true;
  // A text that is already set is kept, and the resource is read only when there is none.
  if (_textTradeLevel.empty()) _textTradeLevel = TableText("Json/JuiceTradeDifficulty");
  if (_textJuiceOrder.empty()) _textJuiceOrder = TableText("Json/JuiceOrder");
  std::array<bool, 6> unlocked{};
  if (MainGameDataManager* stands = MainGameDataManager::_this.Get())
    unlocked = stands->GetMainGameData()._bArrSpecialCustomer;
  _tagTradeLevel = ParseTradeLevel(_textTradeLevel, "juicePatternNo");
  _tagJuiceOrder = ParseJuiceOrder(_textJuiceOrder, unlocked);
}

bool JuiceGameCustomerManager::Blender() const {
  const JuiceGameJuiceMachineTopManager* machine = JuiceGameJuiceMachineTopManager::_this.Get();
  return machine && machine->_bBlender;
}

// SetTime adds this value to the popularity, so it has to be set before SetTime is called.
void JuiceGameCustomerManager::PopAdjust() { _iMinusPop = Blender() ? kBlenderPop : 0; }

const JuiceGameCustomerManager::JuiceOrder& JuiceGameCustomerManager::EntryAt(int iJuiceOrderIndex) const {
  if (_tagJuiceOrder.empty()) throw Fault("the juice stand has no orders");
  // A pattern number beyond the table falls back to the nearest row, whereas an empty table
  // throws.
  const int pattern = std::clamp(_iPatternNum, 0, static_cast<int>(_tagJuiceOrder.size()) - 1);
  const std::vector<JuiceOrder>& row = _tagJuiceOrder[pattern];
  return row[CheckedIndex(iJuiceOrderIndex, row.size())];
}

int JuiceGameCustomerManager::GetJuiceType(int iJuiceOrderIndex) const {
  const JuiceOrder& order = EntryAt(iJuiceOrderIndex);
  // The blender decides which of an entry's two colours applies, so the same cursor position can
  // mean a different juice once it is owned.
  return Blender() ? MultiJuiceType(order._iMultiJuiceColor) : order._iSingleJuiceColor;
}

int JuiceGameCustomerManager::GetAttribute(int iJuiceOrderIndex) const {
  return EntryAt(iJuiceOrderIndex)._iAttribute;
}

int JuiceGameCustomerManager::GetJuiceTypeRandomExcludeOrder1(int iJuiceType1) const {
  const int kinds = Blender() ? 7 : 3;
  std::vector<int> others;
  for (int kind = 0; kind < kinds; ++kind)
    if (kind != iJuiceType1) others.push_back(kind);
  // Without the blender, excluding juice 1 leaves {0, 2} and two choices. The minimum matters when
  // the excluded type is not among the kinds, as with -1: the list is then one longer than the
  // choices.
  const int choices = std::min<int>(kinds - 1, static_cast<int>(others.size()));
  return others.at(Random::Range(0, choices));
}

void JuiceGameCustomerManager::RandomCursor() {
  // A value of -1 marks a cursor that has not been placed yet. Once placed, it is not drawn again,
  // so later games go on from where the last one stopped.
  if (_iJuiceOrderIndex == -1) _iJuiceOrderIndex = Random::Range(0, kOrderColumns);
}

void JuiceGameCustomerManager::AdvanceCursor() {
  ++_iJuiceOrderIndex;
  if (_iJuiceOrderIndex >= kOrderColumns) _iJuiceOrderIndex = 0;
}

// Picks which customer of the game will be the one a running quest needs. Only one quest is served
// at a time, kQuestChanging first. The planned customer count must already be set, and the lower
// limit of 1 keeps the random range from being empty.
void JuiceGameCustomerManager::SpecialCustomerQuestCheck() {
  _bSpecialCustomerQuestCheck_167 = _bSpecialCustomerQuestCheck_27 = false;
  const int count = std::max(_iPossibleCustomerCount, 1);
  if (QuestProceeding(kQuestChanging)) {
    _iRandCustomerNum = Random::Range(0, count);
    _bSpecialCustomerQuestCheck_167 = true;
  } else if (QuestProceeding(kQuestContrary)) {
    _iRandCustomerNum = Random::Range(0, count);
    _bSpecialCustomerQuestCheck_27 = true;
  }
}

// The order matters: the tables feed SetTime, PopAdjust changes the popularity it uses, and
// SetItemGame extends the wait it sets. The customer counters are not reset here; that is left to
// Init.
void JuiceGameCustomerManager::StartGame() {
  LoadTables();
  PopAdjust();
  if (const MainGameInfoManager* score = Score()) SetTime(score->_iGamePopularity);
  SetItemGame();
  RandomCursor();
  SpecialCustomerQuestCheck();
  _actionCustomerOut = {this, &JuiceGameCustomerManager::CustomerOut};
  _bLesson = false;
  _listCustomerOrder.clear();
  _listCustomerWaitTimeCoroutine.clear();
  if (SellCustomerManager* queue = Queue())
    queue->_actionWaitCallback = {this, &JuiceGameCustomerManager::StartWait};
  // The first customer comes at once, and the routine started next brings the others at intervals.
  CreateNextCustomer();
  StartCreate();
}

void JuiceGameCustomerManager::CreateNextCustomer() {
  // The lessons' customers are all ordinary.
  CreateCustomer(GetJuiceType(_iJuiceOrderIndex), _bLesson ? 0 : GetAttribute(_iJuiceOrderIndex));
}

void JuiceGameCustomerManager::CreateCustomer(int iCustomerJuiceType, int iCustomerAttribute) {
  int attribute = iCustomerAttribute;
  // The count has not been raised yet, so a drawn number of 4 selects the fifth customer. Clearing
  // the flag makes the change happen once.
  if (_bSpecialCustomerQuestCheck_167 && _iRandCustomerNum == _iCustomerCountThisGame) {
    _bSpecialCustomerQuestCheck_167 = false;
    attribute = 3;
  }
  if (_bSpecialCustomerQuestCheck_27 && _iRandCustomerNum == _iCustomerCountThisGame) {
    _bSpecialCustomerQuestCheck_27 = false;
    attribute = 2;
  }
  // Only attribute 3 carries a second juice, different from the first; for the others -1 stands
  // for none.
  const int second = attribute == 3 ? GetJuiceTypeRandomExcludeOrder1(iCustomerJuiceType) : -1;
  if (SellCustomerManager* queue = Queue()) queue->Create(0, iCustomerJuiceType, attribute, second);
  // The order is appended in the same step as the queue's customer, because Sell and the
  // departures treat the front of this list as the customer in front.
  _listCustomerOrder.push_back({iCustomerJuiceType, second, attribute});
  ++_iCustomerCountThisGame;
  ++_iDeleteCount;
  AdvanceCursor();
  // The lesson without a limit uses -1 as its count, and then there is no number of remaining
  // guests to show.
  if (_iPossibleCustomerCount > 0) {
    const int left = _iPossibleCustomerCount - _iCustomerCountThisGame;
    if (MainGameInfoManager* score = Score()) score->_iLeftCustomerCount = left;
    if (MainGameUIManager* hud = MainGameUIManager::_this.Get()) hud->SetGuestLabel(left);
  }
}

void JuiceGameCustomerManager::RemoveFrontOrder() {
  if (!_listCustomerOrder.empty()) _listCustomerOrder.erase(_listCustomerOrder.begin());
}

void JuiceGameCustomerManager::CreditCool(int iAttribute, bool bSpecial) {
  // The drop reads the customer at the front of the queue, so it comes before the queue is told
  // the result.
  DropFront(false);
  if (SellCustomerManager* queue = Queue()) queue->Result(SellCustomerManager::E_RESULT::COOL);
  if (MainGameInfoManager* score = Score()) {
    score->Cool(false);
    if (bSpecial) score->CoolSpecialCustomer(iAttribute);
  }
}

// The return value says whether there was a customer to judge, and bSell whether the serve was
// COOL. With no orders it returns false and leaves bSell as it was.
bool JuiceGameCustomerManager::Sell(int iJuiceType, bool bJuiceSuccess, bool& bSell, ServeFault eFlaw) {
  if (_listCustomerOrder.empty()) return false;
  const Order order = _listCustomerOrder.front();
  const int a = order._iAttribute;
  // Whether the cup holds a juice this customer takes; a full cup of it is COOL.
  bool kind = false;
  bool cool = false;
  bool special = true;
  switch (a) {
    case 5:
      // Attribute 5 takes its own juice or a rainbow. A rainbow is COOL even when bJuiceSuccess is
      // false, and only a rainbow earns the special credit; the ordered juice still needs a
      // successful cup.
      kind = iJuiceType == kRainbow || iJuiceType == order._iJuiceType;
      cool = iJuiceType == kRainbow || (iJuiceType == order._iJuiceType && bJuiceSuccess);
      special = iJuiceType == kRainbow;
      break;
    case 3: {
      const SellCustomerManager* queue = Queue();
      // The juice in force is asked of the queue, not taken from the listed order. Without a queue
      // the comparison is with -1.
      kind = iJuiceType == (queue ? queue->GetCustomerOrder() : -1);
      cool = bJuiceSuccess && kind;
      break;
    }
    case 2:
      // Attribute 2 wants anything but what it ordered: for an order of 1, a successful 0 is COOL
      // and a 1 counts as the wrong juice.
      kind = iJuiceType != order._iJuiceType;
      cool = bJuiceSuccess && kind;
      break;
    default:
      kind = iJuiceType == order._iJuiceType;
      cool = bJuiceSuccess && kind;
      break;
  }
  bSell = cool;
  if (cool) {
    CreditCool(a, special);
  } else {
    if (SellCustomerManager* queue = Queue()) queue->Result(SellCustomerManager::E_RESULT::BAD);
    // A juice of the right kind that still fails is reported with the caller's flaw; otherwise the
    // fault is the wrong juice.
    if (MainGameInfoManager* score = Score()) score->Bad(false, kind ? eFlaw : ServeFault::WrongJuice);
  }
  LineCustomerRemove();
  return true;
}

void JuiceGameCustomerManager::ExitGame() {
  CustomerLine::ExitGame();
  if (JuiceGameIngredientManager* ingredients = JuiceGameIngredientManager::_this.Get())
    ingredients->StopIceMake();
}

// Serves everyone in the line well in one go. It does not pass through LineCustomerRemove, so it
// clears the orders, waits and cross count itself and brings in an overdue customer.
void JuiceGameCustomerManager::CompanySupport() {
  if (_listCustomerOrder.empty()) return;
  for (const Order& order : _listCustomerOrder) {
    DropFront(false);
    if (SellCustomerManager* queue = Queue()) queue->Result(SellCustomerManager::E_RESULT::COOL);
    if (MainGameInfoManager* score = Score()) {
      score->CoolSpecialCustomer(order._iAttribute);
      score->Cool(true);
    }
    // One end test is scheduled for each customer, since each test lowers _iDeleteCount by just
    // one.
    CallAfter(kCustomerOutDelay, &CustomerLine::InvokeCustomerOut);
  }
  // One sound for the batch.
  PlaySound(GameSound::Serve_cool);
  _listCustomerOrder.clear();
  StopWaits();
  if (_fTime >= _fCreateTime && _iPossibleCustomerCount != _iCustomerCountThisGame) {
    _fTime = 0;
    if (!_bExitReservation) CreateNextCustomer();
  }
  _iAngryCustomerCount = 0;
}

// An extra customer takes the next order as an ordinary one. It counts in _iPlusCustomerCount, not
// among the planned customers, but raises _iDeleteCount too, so the game does not end before it
// has gone.
int JuiceGameCustomerManager::SetCitizen() {
  const int type = GetJuiceType(_iJuiceOrderIndex);
  _listCustomerOrder.push_back({type, -1, 0});
  AdvanceCursor();
  ++_iDeleteCount;
  ++_iPlusCustomerCount;
  return type;
}

void JuiceGameCustomerManager::CustomerRecruit() {
  // SetCitizen is handed over as a callback that lists an order and returns its juice, so the
  // queue and the order list get the same type.
  if (SellCustomerManager* queue = Queue()) queue->Citizen([this] { return SetCitizen(); });
}

void JuiceGameCustomerManager::CustomerSkip() {
  // Beyond this point the number still to come would be negative. When the two are equal, only the
  // waiting customers are served.
  if (_iCustomerCountThisGame > _iPossibleCustomerCount) return;
  ServeTheRest(_listCustomerOrder);
}

// Clears the counters and times and stops creation. The cursor and the order list are not touched;
// StartGame and StartTutorial empty the list themselves.
void JuiceGameCustomerManager::Init() {
  _iAngryCustomerCount = _iDeleteCount = _iPossibleCustomerCount = _iCustomerCountThisGame = 0;
  _fWaitTime = _fAngryTime = _fAngryTimeSpecialNum1 = _fCreateTime = _fTime = 0;
  _iPatternNum = _iCommand = _iPlusCustomerCount = _iMinusPop = 0;
  _bExitReservation = false;
  _coCreateCustomer.Stop();
  _actionCustomerOut = nullptr;
}

// ---- The lessons

void JuiceGameCustomerManager::StartTutorial(int iCommand) {
  LoadTables();
  _iCommand = iCommand;
  _iPossibleCustomerCount = 5;
  _actionCustomerOut = {this, &JuiceGameCustomerManager::CustomerOutTutorial};
  _bLesson = true;
  RandomCursor();
  _listCustomerOrder.clear();
  StopWaits();
  // Command 41 brings a single customer who wants juice 1, with no creation routine behind it.
  if (iCommand == 41) {
    _iPossibleCustomerCount = 1;
    CreateCustomer(1, 0);
    return;
  }
  if (iCommand != 35 && iCommand != 9) return;
  // Command 35 runs a lesson of five customers. Command 9 sets -1, which the creation routine
  // reads as no limit.
  _iPossibleCustomerCount = iCommand == 35 ? 5 : -1;
  // Popularity alone sets the lesson's times: neither PopAdjust nor SetItemGame is called here.
  if (const MainGameInfoManager* score = Score()) SetTime(score->_iGamePopularity);
  if (SellCustomerManager* queue = Queue())
    queue->_actionWaitCallback = {this, &JuiceGameCustomerManager::StartWaitTutorial};
  _coCreateCustomer.Stop();
  _coCreateCustomer = Run(IECreateCustomerTutorial());
  CreateCustomer(GetJuiceType(_iJuiceOrderIndex), 0);
}

Routine JuiceGameCustomerManager::IECreateCustomerTutorial() {
  for (;;) {
    co_await NextStep();
    // Lessons run on Time::Delta and do not look at the pause flag, unlike the creation routine of
    // a normal day.
    _fTime += Time::Delta();
    const bool limited = _iPossibleCustomerCount > 0;
    if (GetCustomerCount() < kMaxLineCount &&
        (!limited || _iCustomerCountThisGame < _iPossibleCustomerCount) && _fTime >= _fCreateTime) {
      _fTime = 0;
      CreateCustomer(GetJuiceType(_iJuiceOrderIndex), 0);
    }
    // Without a limit the loop does not end by itself and runs until its handle is stopped.
    if (limited && _iCustomerCountThisGame >= _iPossibleCustomerCount) co_return;
  }
}

void JuiceGameCustomerManager::StartWaitTutorial(int /*iAttribute*/) {
  _listCustomerWaitTimeCoroutine.push_back(Run(IECustomerWaitTimeTutorial()));
}

// Two waits in a row replace the stepwise timing of a normal day. For a 20 second wait, the
// customer turns cross after 14 and leaves 6 later.
Routine JuiceGameCustomerManager::IECustomerWaitTimeTutorial() {
  co_await Seconds(_fAngryTime);
  if (SellCustomerManager* queue = Queue())
    queue->SetAngry(true, _iAngryCustomerCount, _fWaitTime - _fAngryTime);
  ++_iAngryCustomerCount;
  co_await Seconds(_fWaitTime - _fAngryTime);
  if (SellCustomerManager* queue = Queue()) queue->Result(SellCustomerManager::E_RESULT::BAD);
  if (MainGameInfoManager* score = Score()) score->Bad(false, ServeFault::TooLate);
  // This stops the oldest wait, which is this routine, so nothing may follow it here.
  LineCustomerRemove();
}

// Judges a lesson's cup by the plain rule, the ordered juice and a successful cup, with no special
// attributes. A good serve moves the lesson on through Quest.
bool JuiceGameCustomerManager::TargetChangeTutorial(int iJuiceType, bool bJuiceSuccess, ServeFault eFlaw) {
  if (_listCustomerOrder.empty()) return false;
  const bool kind = iJuiceType == _listCustomerOrder.front()._iJuiceType;
  const bool cool = bJuiceSuccess && kind;
  if (SellCustomerManager* queue = Queue())
    queue->Result(cool ? SellCustomerManager::E_RESULT::COOL : SellCustomerManager::E_RESULT::BAD);
  if (cool) {
    if (JuiceGameTutorialManager* lesson = JuiceGameTutorialManager::_this.Get()) lesson->Quest();
  } else if (MainGameUIManager* hud = MainGameUIManager::_this.Get()) {
    // A lesson scores nothing, but says why as a real day does.
    hud->Bad(kind ? eFlaw : ServeFault::WrongJuice);
  }
  PlaySound(cool ? GameSound::Serve_cool : GameSound::Serve_bad);
  LineCustomerRemove();
  return true;
}

void JuiceGameCustomerManager::CustomerOutTutorial() {
  // Only the lesson of five customers ends by counting departures. The trade quest is reported
  // once all five have come and the last end test has run.
  if (_iCommand != 35) return;
  --_iDeleteCount;
  if (_iDeleteCount == 0 && _iCustomerCountThisGame >= _iPossibleCustomerCount)
    if (JuiceGameTutorialManager* lesson = JuiceGameTutorialManager::_this.Get()) lesson->TradeQuest();
}

}  // namespace squeeze
