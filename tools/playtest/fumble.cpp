#include "playtest/fumble.h"

#include <fmt/format.h>

#include "engine/ui/inspection.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/frame/main_game_menu.h"
#include "stands/frame/main_game_trash_can.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_container.h"
#include "stands/juice/juice_game_cup_button.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_fruits_slot.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/waffle/waffle_game_board_waffle.h"
#include "stands/waffle/waffle_game_display.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_pump.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "stands/waffle/waffle_game_tutorial_manager.h"
#include "story/stage/event_talk_manager.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze::playtest {
namespace {

// Where a touch goes on with the talk window, which lies across the bottom of the screen.
constexpr Vec2 kTalkWindow{0, -480};
// How long a player looks at a menu opened by mistake before closing it.
constexpr float kMenuLook = 0.6f;
// Below the bottom edge of the screen, where a drag may end, in screen units.
constexpr float kBelowTheScreen = -800;
// A hand this near a part points at it, in screen units.
constexpr float kNear = 100;

Vec2 At(const ui::Widget& widget) { return widget.ScreenRect().Centre(); }

bool Shows(const Ref<Object>& object) { return object && object->IsActiveInScene(); }

// What the lesson waits for now, as the player can tell it apart: the teacher's last command, the pointers
// on the screen, and the goal's count.
std::string Step() {
  std::string step;
  if (const TutorialEffect* overlay = TutorialEffect::_this.Get();
      overlay && overlay->Self().IsActiveInScene()) {
    for (const Ref<Object>& hand : overlay->_listHand)
      if (Shows(hand))
        step += fmt::format("h{:.0f},{:.0f} ", hand->LocalPosition().x, hand->LocalPosition().y);
    for (const Ref<Object>& box : overlay->_listBox)
      if (Shows(box)) step += fmt::format("b{:.0f},{:.0f} ", box->LocalPosition().x, box->LocalPosition().y);
  }
  if (JuiceGameStartManager::_this) {
    // Each burst of the sorting and each serve of the serving lesson is a step; the trade is one, once
    // begun: the player is left to it.
    using TYPE = JuiceGameTutorialManager::TUTORIAL_TYPE;
    if (const JuiceGameTutorialManager* lesson = JuiceGameTutorialManager::_this.Get())
      step += fmt::format("j{}.{}.{}.{}", lesson->_iTutorialCallBackNum, lesson->_iTutorialCommandNum,
                          lesson->_eTutorialType == TYPE::TRADE_NORMAL ? 0 : lesson->_iQuestCount,
                          static_cast<int>(lesson->_eTutorialType));
    if (Shows(JuiceGameStartManager::_this->_goStart)) step += " ready";
  }
  if (WaffleGameStartManager::_this) {
    const WaffleGameCustomerManager* customers = WaffleGameCustomerManager::_this.Get();
    // Once the lesson has handed over to a real trade, nothing is a step any more.
    if (WaffleGameBoardWaffle::_this && !WaffleGameBoardWaffle::_this->_bTutorial) return "trade";
    if (const WaffleGameTutorialManager* lesson = WaffleGameTutorialManager::_this.Get())
      step += fmt::format("w{}.{}", lesson->_iQuestCount, lesson->_bQuestBake);
    if (WaffleGameDisplay::_this) step += fmt::format(".{}", WaffleGameDisplay::_this->GetDisplayCount());
    if (customers) step += fmt::format(".{}", customers->_listCustomerWaffle.size());
  }
  return step;
}

bool StandOpen() { return JuiceGameStartManager::_this || WaffleGameStartManager::_this; }

// Where the lesson's hand points, if one shows.
std::optional<Vec2> Pointed() {
  if (const TutorialEffect* overlay = TutorialEffect::_this.Get();
      overlay && overlay->Self().IsActiveInScene())
    for (const Ref<Object>& hand : overlay->_listHand)
      if (Shows(hand)) return Vec2(hand->LocalPosition());
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> TalkTouch(const LessonStyle& style) {
  EventTalkManager* talk = EventTalkManager::_this.Get();
  if (!talk || !talk->IsEnableTalk()) return std::nullopt;
  if (style.skipTalk && talk->IsSkip())
    if (const Ref<ui::Widget> skip = talk->_goSkip->Find<ui::Widget>()) return At(*skip);
  return kTalkWindow;
}

std::optional<Vec2> HintTouch() {
  const RTHManager* hints = RTHManager::_this.Get();
  if (!hints || !hints->_go || !hints->_go->IsActiveInScene()) return std::nullopt;
  const Ref<RTHBOX> box = hints->_go->Find<RTHBOX>();
  if (!box || !box->_bClickEnable || !box->_uiSprRthBox || !box->_uiSprRthBox->IsShown()) return std::nullopt;
  return At(*box->_uiSprRthBox);
}

std::optional<Vec2> MessageTouch() {
  if (!PopupManager::_this) return std::nullopt;
  const Ref<Object>& ok = PopupManager::_this->_card._goButtonOk;
  if (!ok || !ok->IsActiveInScene()) return std::nullopt;
  return At(ok->Get<ui::Widget>());
}

bool Fumbler::AtNewStep() {
  if (!StandOpen()) return false;
  std::string step = Step();
  if (step == _step) return false;
  _step = std::move(step);
  ++_steps;
  // Every kind in turn, as long as the stand is there and the lesson still waits at this step; one that has
  // nothing to touch at this stand now gives way to the next.
  bool touched = false;
  for (int kind = 0; kind < static_cast<int>(Kind::Count) && StandOpen() && Step() == _step; ++kind) {
    const auto wrong = static_cast<Kind>(kind);
    if (wrong == Kind::Pause           ? Pause()
        : wrong == Kind::EmptySpot     ? EmptySpot()
        : wrong == Kind::BackKey       ? BackKey()
        : JuiceGameStartManager::_this ? Juice(wrong)
                                       : Waffle(wrong)) {
      ++_count;
      touched = true;
    }
  }
  // What the wrong touches changed is part of the same step.
  _step = StandOpen() ? Step() : std::string();
  return touched;
}

bool Fumbler::Juice(Kind kind) {
  // Held weakly: a touch steps the game, and the lesson's end may take the stand away under it.
  const Ref<JuiceGameFruitSlotManager> board = JuiceGameFruitSlotManager::_this;
  const Ref<JuiceGameJuiceMachineTopManager> top = JuiceGameJuiceMachineTopManager::_this;
  const Ref<JuiceGameJuiceMachineBottomManager> bottom = JuiceGameJuiceMachineBottomManager::_this;
  if (!board || !top || !bottom) return false;
  const int turn = _steps % 3;
  const auto slot = [&](int s) { return At(*board->_scrJuiceGameFruitsSlot[s]->_boxCol); };
  const auto container = [&](int c) { return At(*top->GetContainerScr(c)._boxCol); };
  // A fruit picked up by mistake goes back where it was.
  const auto putBack = [&] {
    if (board && board->_iPreSlotNum >= 0 && board->_iPreSlotNum < 3) _hand.Tap(slot(board->_iPreSlotNum));
  };
  switch (kind) {
    case Kind::OtherPart: {
      // The slot farthest from where the lesson's hand points, or the next in turn.
      int s = turn;
      if (const std::optional<Vec2> pointed = Pointed()) {
        for (int other = 0; other < 3; ++other)
          if (glm::distance(*pointed, slot(other)) > glm::distance(*pointed, slot(s))) s = other;
      }
      _hand.Tap(slot(s));
      putBack();
      return true;
    }
    case Kind::WrongChoice: {
      // The container farthest from where the lesson's hand points, or the next in turn.
      int c = turn;
      if (const std::optional<Vec2> pointed = Pointed())
        for (int other = 0; other < 3; ++other)
          if (glm::distance(*pointed, container(other)) > glm::distance(*pointed, container(c))) c = other;
      _hand.Tap(container(c));
      return true;
    }
    case Kind::TooEarly:
      // A cup button that the lesson does not point at: when it does, the cup is no longer too early.
      for (const Ref<JuiceGameCupButton>& button : bottom->_scrJuiceGameCupButton)
        if (button && button->Self().IsActiveInScene() &&
            !(Pointed() && glm::distance(*Pointed(), At(*button->_boxCol)) < kNear)) {
          _hand.Tap(At(*button->_boxCol));
          return true;
        }
      return false;
    case Kind::Bin:
      if (!bottom->_scrTranshcan) return false;
      _hand.Tap(Vec2(bottom->_scrTranshcan->Self().Position()));
      return true;
    case Kind::SecondFinger:
      _hand.TwoFingers(slot((turn + 1) % 3), container(turn));
      putBack();
      return true;
    case Kind::DragOut: {
      // A fruit dragged off the bottom of the screen, from a slot the lesson does not point at.
      int s = (turn + 2) % 3;
      if (const std::optional<Vec2> pointed = Pointed())
        for (int other = 0; other < 3; ++other)
          if (glm::distance(*pointed, slot(other)) > glm::distance(*pointed, slot(s))) s = other;
      _hand.Drag(slot(s), {slot(s).x, kBelowTheScreen});
      putBack();
      return true;
    }
    default:
      return false;
  }
}

bool Fumbler::Waffle(Kind kind) {
  const Ref<WaffleGameMachine> machine = WaffleGameMachine::_this;
  const Ref<WaffleGameBoardWaffle> board = WaffleGameBoardWaffle::_this;
  if (!machine || !board) return false;
  const int turn = _steps % 3;
  const auto pan = [&](int p) { return At(*machine->_scrWafflePan[p]->_boxColWafflePan); };
  switch (kind) {
    case Kind::OtherPart:
      _hand.Tap(pan(turn));
      return true;
    case Kind::WrongChoice: {
      // A topping the waffle does not want yet: the last one of the row, then the others in turn.
      const ui::Widget* topping = board->_boxColToppoing[(4 + _steps) % 5].Get();
      if (!topping || !topping->IsShown()) return false;
      _hand.Tap(At(*topping));
      return true;
    }
    case Kind::TooEarly: {
      const Ref<Object> plate = board->Self().FindChild("plate");
      if (!Shows(plate)) return false;
      _hand.Tap(At(plate->Get<ui::Widget>()));
      return true;
    }
    case Kind::Bin:
      if (!board->_scrTranshcan) return false;
      _hand.Tap(Vec2(board->_scrTranshcan->Self().Position()));
      return true;
    case Kind::SecondFinger:
      _hand.TwoFingers(pan(turn), At(*machine->_scrWafflePump->_boxCol));
      return true;
    case Kind::DragOut:
      // A pan dragged off the bottom of the screen.
      _hand.Drag(pan(turn), {pan(turn).x, kBelowTheScreen});
      return true;
    default:
      return false;
  }
}

bool Fumbler::Pause() {
  const Ref<MainGameUIManager> hud = MainGameUIManager::_this;
  if (!hud || hud->_listBoxColMenu.empty() || !hud->_listBoxColMenu[0] ||
      !hud->_listBoxColMenu[0]->Self().IsActiveInScene())
    return false;
  _hand.Tap(At(*hud->_listBoxColMenu[0]));
  // The menu slides in and pauses the stand; a player who did not mean it closes it again.
  _hand.Wait(kMenuLook);
  if (hud && Shows(hud->_goMainMenu) && hud->_scrMainMenu && Shows(hud->_scrMainMenu->_goButtonClose)) {
    _hand.Tap(At(hud->_scrMainMenu->_goButtonClose->Get<ui::Widget>()));
    _hand.Wait(kMenuLook);
  }
  return true;
}

std::optional<Vec2> Fumbler::Nowhere() const {
  // Over the island above the counter, or the counter's bare corners: the first that no touch area covers.
  const std::vector<ui::ShownWidget> shown = ui::ShownWidgets();
  for (const Vec2& point : {Vec2(0, 260), Vec2(-320, 100), Vec2(320, 100), Vec2(-330, -620), Vec2(330, -620)})
    if (std::ranges::none_of(shown, [&](const ui::ShownWidget& widget) {
          return widget.touchable && widget.rect.Contains(point);
        }))
      return point;
  return std::nullopt;
}

bool Fumbler::BackKey() {
  _back();
  _hand.Wait(kMenuLook);
  // The question whether to leave the game, which the key asks where the stand does not take it, is
  // answered no; a menu that it opened is closed again, as after the pause button.
  if (const Ref<PopupManager> popups = PopupManager::_this; popups && Shows(popups->_card._goButtonNo)) {
    _hand.Tap(At(popups->_card._goButtonNo->Get<ui::Widget>()));
    _hand.Wait(kMenuLook);
  }
  const Ref<MainGameUIManager> hud = MainGameUIManager::_this;
  if (hud && Shows(hud->_goMainMenu) && hud->_scrMainMenu && Shows(hud->_scrMainMenu->_goButtonClose)) {
    _hand.Tap(At(hud->_scrMainMenu->_goButtonClose->Get<ui::Widget>()));
    _hand.Wait(kMenuLook);
  }
  return true;
}

bool Fumbler::EmptySpot() {
  const std::optional<Vec2> point = Nowhere();
  if (!point) return false;
  _hand.Tap(*point);
  return true;
}

}  // namespace squeeze::playtest
