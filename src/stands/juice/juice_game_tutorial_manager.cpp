/*
 * Runs the juice stand's lessons on commands from the game loader, which gets four handlers
 * through Register. Each handler notes itself in _iTutorialCallBackNum and its command in
 * _iTutorialCommandNum; the machine compares these with what the player does and runs the stored
 * action when the awaited step is done. SetTutorialActive limits what can be touched meanwhile.
 * The goals are counted by FruitSortQuest and Quest, and their end is reported through the
 * _actionEnd kept by TutorialSetting.
 */
#include "stands/juice/juice_game_tutorial_manager.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "server/analytics/apps_flyer_manger.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_container.h"
#include "stands/juice/juice_game_cup_button.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_fruits_slot.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_customer_manager.h"
#include "story/stage/event_talk_manager.h"

namespace squeeze {
namespace {

using BOX = TutorialEffect::BOXTYPE;
using HAND = TutorialEffect::HANDTYPE;

JuiceGameFruitSlotManager* Board() { return JuiceGameFruitSlotManager::_this.Get(); }
JuiceGameJuiceMachineTopManager* Top() { return JuiceGameJuiceMachineTopManager::_this.Get(); }
JuiceGameJuiceMachineBottomManager* Bottom() { return JuiceGameJuiceMachineBottomManager::_this.Get(); }
JuiceGameCustomerManager* Customers() { return JuiceGameCustomerManager::_this.Get(); }

void Slots(int iIndex, bool bOn) {
  if (Board()) Board()->FruitSlotBoxColEnable(iIndex, bOn);
}
// SetContainerBoxCol takes the flag first; the arguments are turned round here so that the three
// helpers read alike, index and then flag.
void Containers(int iIndex, bool bOn) {
  if (Top()) Top()->SetContainerBoxCol(bOn, iIndex);
}
void CupButtons(int iIndex, bool bOn) {
  if (Bottom()) Bottom()->CupButtonBoxColEnable(iIndex, bOn);
}
void BackgroundOff() {
  if (EventTalkManager::_this) EventTalkManager::_this->EnableBackground(false);
}
void Overlay(BOX eBox, HAND eHand) {
  if (TutorialEffect::_this) TutorialEffect::_this->SetTutoEffect(eBox, eHand);
}
// The lesson's end, for the game's analytics: whether it went well, its step and its name.
void Completion(bool bSuccess, const char* step, const char* content) {
  AppsFlyerManger::_this().af_tutorial_completion(bSuccess ? "true" : "false", step, content);
}
void OverlayOff() {
  if (TutorialEffect::_this) TutorialEffect::_this->Disable();
}
void GoalCounter(bool bShow) {
  if (MainGameUIManager::_this) Show(MainGameUIManager::_this->_goQuestCount, bShow);
}

}  // namespace

void JuiceGameTutorialManager::OnCreated() {
  _this = this;
  _eTutorialType = TUTORIAL_TYPE::FRUIT_SORT;
}

// The loader forgets the handlers as it makes the stand, so they are given once the stand has started.
void JuiceGameTutorialManager::OnStart() { Register(); }

// Called at the stand's start and again for the blender lesson, which begins after that. Without a
// loader nothing is registered.
void JuiceGameTutorialManager::Register() {
  if (!GameLoader::_this) return;
  GameLoader::_this->Callback({this, &JuiceGameTutorialManager::TutorialReactKey},
                              {this, &JuiceGameTutorialManager::TutorialSetting},
                              {this, &JuiceGameTutorialManager::TutorialCheck},
                              {this, &JuiceGameTutorialManager::TutorialScreenEffect});
}

void JuiceGameTutorialManager::OnDisabled() { Init(); }

// Puts the manager back to no lesson. The type END makes Quest and TradeQuest return at once, and
// -1 matches no handler or command, so the machine's checks fail. Markers are destroyed here,
// whereas HideMarkers only hides and forgets them.
void JuiceGameTutorialManager::Init() {
  for (const Ref<Object>& marker : _listReactKey) {
    if (marker) marker->Destroy();
  }
  _listReactKey.clear();
  _action = {};
  _actionEnd = {};
  _eTutorialType = TUTORIAL_TYPE::END;
  _bTutorialCheck = false;
  _bCustomerComing = false;
  _iTutorialCallBackNum = -1;
  _iTutorialCommandNum = -1;
  _iQuestCount = 0;
  _iQuestCountMax = 0;
  _bRestart = false;
}

// A sub lesson keeps the player's own stand and only takes over the handlers. A full lesson fixes
// the stand whatever the upgrades: a set stock of fruit, one output and the first container set.
// One output means the middle one, which is why the lessons use cup button 1 throughout.
void JuiceGameTutorialManager::StartTutorial(bool bSub) {
  if (bSub) {
    Register();
  } else {
    _bTutorialCheck = true;
    Slots(-1, false);
    CupButtons(1, false);
    HideMarkers();
    if (JuiceGameFruitSlotManager* board = Board()) {
      board->SetFruitCount(JuiceGameFruitSlotManager::kTutorialStock);
      board->SetFruit(1);
    }
    if (Bottom()) Bottom()->SetOutput(1);
    if (Top()) Top()->SetContainer(0);
    GoalCounter(false);
  }
  // Both kinds of lesson begin with the fruit and the containers closed, until a command opens
  // them.
  SetTutorialActive(-1);
}

// Most steps add to what is already open instead of replacing it, so a caller who wants just one
// thing open first calls -1. That step closes the fruit and the containers but not the cup
// buttons; step 8 closes those. Steps 3 and 9 also switch to SERVING, from which point Quest
// counts the cups served.
void JuiceGameTutorialManager::SetTutorialActive(int iNum) {
  switch (iNum) {
    case -1:
      Slots(-1, false);
      Containers(-1, false);
      break;
    case 0:
      Slots(0, true);
      break;
    case 1:
      Slots(2, true);
      break;
    case 2:
      Slots(-1, true);
      break;
    case 3:
      _eTutorialType = TUTORIAL_TYPE::SERVING;
      Containers(1, true);
      break;
    case 4:
      Containers(-1, true);
      CupButtons(1, true);
      break;
    case 5:
      Slots(-1, true);
      Containers(-1, true);
      CupButtons(1, true);
      break;
    case 6:
      Containers(0, true);
      Containers(1, true);
      break;
    case 7:
      Containers(-1, true);
      break;
    case 8:
      Slots(-1, false);
      CupButtons(-1, false);
      Containers(-1, true);
      break;
    case 9:
      _eTutorialType = TUTORIAL_TYPE::SERVING;
      CupButtons(1, true);
      break;
    default:
      break;
  }
}

// Sets up the stand for a lesson and then runs actionStart. An unknown command, or a missing
// board, top or bottom, returns without running it and leaves the former state in place.
void JuiceGameTutorialManager::TutorialSetting(int iCommand, Action<> actionStart, Action<bool> actionEnd) {
  JuiceGameFruitSlotManager* board = Board();
  JuiceGameJuiceMachineTopManager* top = Top();
  JuiceGameJuiceMachineBottomManager* bottom = Bottom();
  if (!board || !top || !bottom) return;
  const auto customers = [iCommand] {
    if (Customers()) Customers()->StartTutorial(iCommand);
  };
  switch (iCommand) {
    case 2:
      SetTutorialActive(2);
      _iQuestCount = 0;
      // The sorting goal: FruitSortQuest compares the board's count with this target.
      _iQuestCountMax = kFruitSortTarget;
      board->StartTutorial(iCommand);
      top->StartTutorial(iCommand);
      Containers(-1, false);
      AudioManager::This().PlaySound(GameSound::TradeStart);
      break;
    case 3:
      board->StartTutorial(iCommand);
      top->StartTutorial(iCommand);
      Containers(-1, false);
      break;
    case 9:
      top->StartTutorial(iCommand);
      SetTutorialActive(4);
      board->StartTutorial(iCommand);
      bottom->StartTutorial(iCommand);
      customers();
      _eTutorialType = TUTORIAL_TYPE::SERVING;
      _iQuestCountMax = kServingTarget;
      AudioManager::This().PlaySound(GameSound::TradeStart);
      // Kept as well as run below, so it can be started again later through _action. Command 47
      // does the same.
      _action = actionStart;
      break;
    case 10:
      top->StartTutorial(iCommand);
      bottom->StartTutorial(iCommand);
      board->StartTutorial(iCommand);
      SetTutorialActive(-1);
      break;
    case 35:
      SetTutorialActive(5);
      top->StartTutorial(iCommand);
      bottom->StartTutorial(iCommand);
      board->StartTutorial(iCommand);
      // The customers are not started here: the ready panel comes first, and its Click starts them
      // with this same command.
      if (JuiceGameStartManager::_this) JuiceGameStartManager::_this->StartTutorial();
      GoalCounter(true);
      _iQuestCountMax = kServingTarget;
      // With this type Quest counts the servings but never ends the lesson; TradeQuest judges the
      // count.
      _eTutorialType = TUTORIAL_TYPE::TRADE_NORMAL;
      break;
    case 41:
      top->StartTutorial(iCommand);
      board->StartTutorial(iCommand);
      bottom->StartTutorial(iCommand);
      customers();
      SetTutorialActive(-1);
      break;
    case 47:
      // Lets the next call of Restart through, once. This command fills the containers and touches
      // neither the board nor the bottom.
      _bRestart = true;
      SetTutorialActive(-1);
      top->StartTutorial(iCommand);
      _action = actionStart;
      break;
    default:
      return;
  }
  // The state is stored before actionStart runs, so that anything it sets off finds this command
  // and its end action in place.
  _iTutorialCallBackNum = kSetting;
  _iTutorialCommandNum = iCommand;
  _actionEnd = std::move(actionEnd);
  actionStart();
}

// Opens what the player needs for one step and keeps the action until that step is done. In check
// 10, for example, only container 1 is open among the fruit and containers; clicking it reaches
// NormalContainer, which finds check 10 and runs the action. An unknown command leaves the former
// check waiting.
void JuiceGameTutorialManager::TutorialCheck(int iCommand, Action<> action) {
  switch (iCommand) {
    case 0:
      BackgroundOff();
      SetTutorialActive(0);
      break;
    case 1:
      BackgroundOff();
      // Opens the cup itself, at the middle output.
      if (Bottom()) Bottom()->GetCupButton(1).JuiceCupBoxColEnable(true);
      break;
    case 2:
      BackgroundOff();
      break;
    case 6:
      BackgroundOff();
      // The player has to mix orange, so all containers open while the fruit and the cup buttons
      // close. TutorialGate runs the action when the window shows orange.
      SetTutorialActive(8);
      break;
    case 7:
      BackgroundOff();
      // The same wait for blue. This step opens the containers and leaves the fruit and cup
      // buttons as the step before had them.
      SetTutorialActive(7);
      break;
    case 8:
      SetTutorialActive(-1);
      break;
    case 9:
      break;
    case 10:
      BackgroundOff();
      // Closes everything first, since step 3 only opens container 1 and would leave others open
      // beside it.
      SetTutorialActive(-1);
      SetTutorialActive(3);
      break;
    case 11:
      SetTutorialActive(-1);
      SetTutorialActive(9);
      break;
    default:
      return;
  }
  _iTutorialCallBackNum = kCheck;
  _iTutorialCommandNum = iCommand;
  _action = std::move(action);
}

// An empty part is passed over, so the callers needn't check whether the board or the top exists.
void JuiceGameTutorialManager::Marker(Ref<Object> part) {
  if (!part || !_goReactKey) return;
  _listReactKey.push_back(part->Spawn("react_key", _goReactKey));
}

void JuiceGameTutorialManager::HideMarkers() {
  for (const Ref<Object>& marker : _listReactKey) Show(marker, false);
  _listReactKey.clear();
}

// Markers pile up over several commands and go together. Commands 3, 4 and 5 mark the three fruit
// slots one after another, and switching 3 off hides them all; 18, 19 and 20 do the same for the
// containers. Switching off any of the others hides nothing.
void JuiceGameTutorialManager::TutorialReactKey(int iCommand, bool bOnOff) {
  _iTutorialCallBackNum = kReactKey;
  _iTutorialCommandNum = iCommand;
  const auto slot = [](int i) -> Ref<Object> {
    return Board() ? Ref<Object>(Board()->_scrJuiceGameFruitsSlot[i]->_boxCol->Self()) : Ref<Object>();
  };
  const auto container = [](int i) -> Ref<Object> {
    return Top() ? Top()->GetContainerScr(i)._goParent : Ref<Object>();
  };
  switch (iCommand) {
    case 3:
      bOnOff ? Marker(slot(0)) : HideMarkers();
      break;
    case 4:
      if (bOnOff) Marker(slot(1));
      break;
    case 5:
      if (bOnOff) Marker(slot(2));
      break;
    case 7:
      if (bOnOff && Bottom()) Marker(Bottom()->GetCupButton(1).Self());
      break;
    case 18:
      if (bOnOff) {
        Marker(container(0));
      } else {
        HideMarkers();
        // Once the containers have been pointed out they are closed, along with the fruit, until a
        // check opens them.
        SetTutorialActive(-1);
      }
      break;
    case 19:
      if (bOnOff) Marker(container(1));
      break;
    case 20:
      if (bOnOff) Marker(container(2));
      break;
    default:
      break;
  }
}

// Shows or hides a frame or a hand over the stand. Some commands also change what can be touched,
// so that the player can't act while the hand is up: command 9 closes the fruit while it points
// and opens slot 2 when it goes.
void JuiceGameTutorialManager::TutorialScreenEffect(int iCommand, bool bOnOff) {
  _iTutorialCallBackNum = kScreenEffect;
  _iTutorialCommandNum = iCommand;
  switch (iCommand) {
    case 2:
      bOnOff ? Overlay(BOX::J_FRUIT_SLOT, HAND::NONE) : OverlayOff();
      break;
    case 4:
      if (!bOnOff) return OverlayOff();
      Overlay(BOX::NONE, HAND::J_JUICE_COLOR);
      SetTutorialActive(-1);
      break;
    case 9:
      if (bOnOff) {
        Overlay(BOX::NONE, HAND::J_FRUIT_LEFT);
        SetTutorialActive(-1);
      } else {
        OverlayOff();
        SetTutorialActive(1);
      }
      break;
    case 10:
      bOnOff ? Overlay(BOX::J_JUICE_CONTAINER, HAND::NONE) : OverlayOff();
      break;
    case 15:
      if (SellCustomerManager::_this) SellCustomerManager::_this->Focus(bOnOff);
      // When the look at the customer ends, the middle cup button opens and _bCustomerComing is
      // set.
      if (!bOnOff) {
        CupButtons(1, true);
        _bCustomerComing = true;
      }
      break;
    case 20:
      if (bOnOff) return Overlay(BOX::NONE, HAND::J_FRUIT_RIGHT);
      OverlayOff();
      SetTutorialActive(-1);
      break;
    case 21:
      bOnOff ? Overlay(BOX::NONE, HAND::J_YELLOW_CONTAINER) : OverlayOff();
      break;
    case 22:
      bOnOff ? Overlay(BOX::NONE, HAND::J_INJECTION) : OverlayOff();
      break;
    default:
      break;
  }
}

void JuiceGameTutorialManager::Toast(const char* key) const {
  if (!ToastManager::_this) return;
  // The text from the table is itself the format, with the count and the target as its arguments,
  // hence fmt::runtime. A malformed placeholder in the table throws here.
  const std::string text =
      fmt::format(fmt::runtime(ExcelDataManager::Get().GetGameText(key)), _iQuestCount, _iQuestCountMax);
  ToastManager::_this->Toast(0, {text});
}

// Takes the running total, not the newly squeezed fruit. A total already seen is ignored, so
// totals of 4, 4 and 6 give two toasts. One that jumps past the target still ends the quest. Mind
// the overloads: a bool argument picks the method below, which ends the quest.
void JuiceGameTutorialManager::FruitSortQuest(int iBoomCount) {
  if (iBoomCount == _iQuestCount) return;
  _iQuestCount = iBoomCount;
  Toast("tutorial_quest_fruit_sort");
  if (_iQuestCount >= _iQuestCountMax) FruitSortQuest(true);
}

// Success closes the fruit and containers and tells the lesson. Failure reports to the analytics
// only, then opens the containers and the middle cup button.
void JuiceGameTutorialManager::FruitSortQuest(bool bSuccess) {
  Completion(bSuccess, "1", "과일분류");
  if (bSuccess) {
    SetTutorialActive(-1);
    _actionEnd(true);
  } else {
    SetTutorialActive(4);
  }
}

// Counts one serving, for the serving and trade lessons only. The toast comes before the end, so
// the last serving is shown too. The exact comparison ends the lesson once: with a target of 3 the
// third serving does it and a fourth doesn't.
void JuiceGameTutorialManager::Quest() {
  if (_eTutorialType != TUTORIAL_TYPE::TRADE_NORMAL && _eTutorialType != TUTORIAL_TYPE::SERVING) return;
  ++_iQuestCount;
  Toast("tutorial_quest_serving");
  if (_eTutorialType == TUTORIAL_TYPE::SERVING && _iQuestCount == _iQuestCountMax) ServingQuest(true);
}

// On success the customers are sent off before the lesson is told to go on. A failure is only
// reported to the analytics, and _actionEnd is not called.
void JuiceGameTutorialManager::ServingQuest(bool bSuccess) {
  Completion(bSuccess, "2", "따르기서빙");
  if (!bSuccess) return;
  if (Customers()) Customers()->ExitReservation();
  _actionEnd(true);
}

// Unlike the other two quests it passes both outcomes to _actionEnd; success means the count
// equals the target.
void JuiceGameTutorialManager::TradeQuest() {
  if (_eTutorialType != TUTORIAL_TYPE::TRADE_NORMAL) return;
  const bool success = _iQuestCount == _iQuestCountMax;
  Completion(success, "3", "장사의기본");
  _actionEnd(success);
}

// Opens the juice stand again at the same sell point, if command 47 asked for it. The flag is
// cleared first, so a second call does nothing.
void JuiceGameTutorialManager::Restart() {
  if (!_bRestart) return;
  _bRestart = false;
  if (GameLoader::_this && MainGameDataManager::_this) {
    GameLoader::_this->Enable(GameLoader::kJuice, MainGameDataManager::_this->GetSellPointIndex());
  }
}

}  // namespace squeeze
