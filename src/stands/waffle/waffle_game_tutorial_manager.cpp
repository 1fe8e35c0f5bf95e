/*
 * Turns the numbered commands of the lesson script into switches on the waffle stand, and reports
 * back once the player has done what a step asks. OnStart hands the loader four handlers. Settings
 * act at once and call the script back, while checks keep a callback in _action that QuestBake or
 * ActionImplement runs later. EndLesson returns the stand to normal play and either opens it or
 * leaves that to Restart. The machine, board, display and start manager are used through _this
 * without a test, so they must exist before a command arrives.
 */
#include "stands/waffle/waffle_game_tutorial_manager.h"

#include "shell/hud/main_00.h"
#include "shell/scene/game_loader.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/waffle/waffle_game_board_waffle.h"
#include "stands/waffle/waffle_game_display.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_talk_manager.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {

namespace {

using BOX = TutorialEffect::BOXTYPE;
using HAND = TutorialEffect::HANDTYPE;

// The lesson's commands, by the numbers its script gives them.
constexpr int kSettingEnd = 31;
constexpr int kSettingPansOn = 27;
constexpr int kSettingCustomer = 32;
constexpr int kCheckBake = 3;
constexpr int kCheckBakeToo = 4;
constexpr int kCheckDisplay = 5;
constexpr int kCheckCustomer = 12;
constexpr int kCheckChoco = 13;
// An index into the board's topping controls, not a script command: the layout puts chocolate last
// of five, at 4. That kCheckBakeToo has the same value means nothing.
constexpr int kChocoControl = 4;
// The waffle stand's row of ingredients on the HUD.
constexpr int kWaffleHud = 1;

// A row shows either a box or a hand and leaves the other at NONE.
struct Pointer {
  int command;
  BOX box;
  HAND hand;
};
constexpr std::array<Pointer, 6> kPointers{{
    {8, BOX::W_WAFFLE_PAN, HAND::NONE},
    {19, BOX::W_PUMP, HAND::NONE},
    {18, BOX::W_WAFFLE_BOARD, HAND::NONE},
    {24, BOX::NONE, HAND::W_CREAM},
    {25, BOX::NONE, HAND::W_CHOCO},
    {26, BOX::NONE, HAND::W_WAFFLE},
}};
// The three hands over the pans, in the order they are made, and the pan each points at.
constexpr int kPanHands = 23;
// The pan numbers follow the layout, where pan 0 is the lower one, 1 the upper right and 2 the
// upper left.
constexpr std::array<std::pair<HAND, int>, 3> kPanHandOrder{{
    {HAND::W_PAN_LEFT, 2},
    {HAND::W_PAN_RIGHT, 1},
    {HAND::W_PAN_BOTTOM, 0},
}};

void TalkBackgroundOff() {
  if (EventTalkManager::_this) EventTalkManager::_this->EnableBackground(false);
}

void PansAndPump(bool bEnable) {
  WaffleGameMachine::_this->EnableWafflePanBoxCol(-1, bEnable);
  WaffleGameMachine::_this->EnableWafflePumpBoxCol(bEnable);
}

void LessonCustomer() {
  if (!WaffleGameCustomerManager::_this) return;
  WaffleGameCustomerManager::_this->_bTutorial = true;
  WaffleGameCustomerManager::_this->CreateCustomerTutorial();
}

}  // namespace

void WaffleGameTutorialManager::OnCreated() { _this = this; }

// The loader clears its flag after it made the stand, so the handlers are handed over only from here.
void WaffleGameTutorialManager::OnStart() {
  if (!GameLoader::_this) return;
  GameLoader::_this->Callback({this, &WaffleGameTutorialManager::TutorialReactKey},
                              {this, &WaffleGameTutorialManager::TutorialSetting},
                              {this, &WaffleGameTutorialManager::TutorialCheck},
                              {this, &WaffleGameTutorialManager::TutorialScreenEffect});
}

void WaffleGameTutorialManager::StartTutorial() {
  PansAndPump(false);
  if (MainGameUIManager::_this) Show(MainGameUIManager::_this->_goQuestCount, false);
  WaffleGameBoardWaffle::_this->SetTutorial(true);
}

// actionStart runs after the switch, so whatever it sets off finds the stand already changed. An
// unknown command returns without calling it.
void WaffleGameTutorialManager::TutorialSetting(int iCommand, Action<> actionStart,
                                                Action<bool> /*actionEnd*/) {
  switch (iCommand) {
    case kSettingEnd:
      EndLesson();
      break;
    case kSettingPansOn:
      PansAndPump(true);
      break;
    case kSettingCustomer:
      LessonCustomer();
      break;
    default:
      return;
  }
  actionStart();
}

// The lesson's waffles are cleared from pans, shelf and board, and the touch areas come back on,
// before StartGame may run; otherwise the normal game would open on the lesson's leftovers.
void WaffleGameTutorialManager::EndLesson() {
  WaffleGameStartManager& start = *WaffleGameStartManager::_this;
  start.Tutorial(false);
  WaffleGameMachine::_this->WaffleRemove();
  WaffleGameDisplay::_this->Clear();
  WaffleGameBoardWaffle& board = *WaffleGameBoardWaffle::_this;
  board.WaffleReset(false);
  board.SetTutorial(false);
  PansAndPump(true);
  board.EnableToppingBoxCol(-1, true);
  if (WaffleGameCustomerManager::_this) WaffleGameCustomerManager::_this->_bTutorial = false;
  // With hints queued, the lesson's script must end before they play: they would take over its talk box.
  // They play from Restart, and bring up the ready panel when done.
  if (RTHManager::_this && RTHManager::_this->GetRTHList())
    _bHintsAfterLesson = true;
  else
    start.StartGame();
  if (MainGameInfoManager::_this)
    MainGameInfoManager::_this->StartGame(MainGameInfoManager::GAMETYPE::WAFFLE);
  if (main_00::_this) main_00::_this->EnableIngredientSellPoint(true, kWaffleHud);
}

// Sets the step up and then only keeps the callback, replacing the one before it. An unknown
// command returns early and leaves the waiting callback in place.
void WaffleGameTutorialManager::TutorialCheck(int iCommand, Action<> action) {
  switch (iCommand) {
    case kCheckBake:
    case kCheckBakeToo:
      TalkBackgroundOff();
      PansAndPump(true);
      _iQuestCountMax = kBakeGoal;
      break;
    case kCheckDisplay:
      break;
    case kCheckCustomer:
      TalkBackgroundOff();
      // Chocolate is shut while this step waits; the kCheckChoco step opens it again.
      WaffleGameBoardWaffle::_this->EnableToppingBoxCol(kChocoControl, false);
      LessonCustomer();
      break;
    case kCheckChoco:
      WaffleGameBoardWaffle::_this->EnableToppingBoxCol(kChocoControl, true);
      break;
    default:
      return;
  }
  _action = std::move(action);
}

void WaffleGameTutorialManager::Highlight(int iCommand, bool bOnOff) {
  TutorialEffect* effect = TutorialEffect::_this.Get();
  if (!effect) return;
  const bool bPans = iCommand == kPanHands;
  const auto pointer = std::find_if(kPointers.begin(), kPointers.end(),
                                    [&](const Pointer& p) { return p.command == iCommand; });
  // For the pan hands the search finds no row and pointer stays at end(), so it may be read only
  // where bPans is false.
  if (!bPans && pointer == kPointers.end()) return;
  if (!bOnOff) {
    effect->Disable();
    return;
  }
  if (!bPans) {
    effect->SetTutoEffect(pointer->box, pointer->hand);
    return;
  }
  // The hands are all made first because the next loop fetches them by position: hand 0 goes to
  // pan 2, hand 1 to pan 1 and hand 2 to pan 0.
  for (const auto& [hand, pan] : kPanHandOrder) effect->SetTutoEffect(BOX::NONE, hand);
  for (int i = 0; i < static_cast<int>(kPanHandOrder.size()); ++i)
    WaffleGameMachine::_this->SetTutoEffect(effect->GetHandEffect(i), kPanHandOrder[i].second);
}

// With a goal of 3, the first two bakes return at counts 1 and 2; the third resets the count,
// shuts the pans and runs _action. _bQuestBake turns later calls away, so a waffle that was still
// baking cannot run the callback a second time.
void WaffleGameTutorialManager::QuestBake() {
  if (_bQuestBake) return;
  if (++_iQuestCount < _iQuestCountMax) return;
  _iQuestCount = 0;
  _bQuestBake = true;
  WaffleGameMachine::_this->EnableWafflePanBoxCol(-1, false);
  _action();
}

void WaffleGameTutorialManager::ActionImplement() { _action(); }

void WaffleGameTutorialManager::Restart() {
  if (!_bHintsAfterLesson) return;
  // Cleared before the hints play, so that the end of a later script finds nothing left to do
  // here.
  _bHintsAfterLesson = false;
  // The script's end has already started the first of them, unless it left them queued.
  if (RTHManager::_this && !GameEventManager::Running()) RTHManager::_this->PlayRTH();
}

}  // namespace squeeze
