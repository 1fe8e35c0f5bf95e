#include "playtest/serve_waffle.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/waffle/waffle_game_board_waffle.h"
#include "stands/waffle/waffle_game_display.h"
#include "stands/waffle/waffle_game_ingredient_manager.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_pump.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_talk_manager.h"

namespace squeeze::playtest {

namespace {

using BAKE = WaffleGameWafflePan::WAFFLE_BAKE;
using RESERVATION = WaffleGameBoardWaffle::RESERVATION;

// A careful newcomer: a touch takes a tenth of a second, the next comes a third of a second after the last,
// and a new sight is answered after 0.3 s.
constexpr float kTouch = 0.1f;
constexpr float kBetween = 1.f / 3 - kTouch;
constexpr float kReact = 0.3f;
// The bellows are kept at least this full while something bakes.
constexpr float kGaugeWanted = 0.5f;

Vec2 Middle(const ui::Widget& widget) {
  const Rect rect = widget.ScreenRect();
  return (rect.min + rect.max) / 2.f;
}

bool Shown(const ui::Widget& widget) { return widget.IsShown() && widget.IsTouchable(); }

class WafflePlayer {
 public:
  WafflePlayer(const StandHands& hands, int mistakes, const LessonStyle& style, Fumbler* fumbler)
      : _hands(hands), _mistakes(mistakes), _style(style), _fumbler(fumbler) {}

  void Wait(float seconds) {
    _hands.wait(seconds);
    _now += seconds;
  }

  // One decision: true when it touched something.
  bool Act() { return Talk() || Hint() || Fumble() || Start() || TakeOff() || Plan() || Fill() || Pump(); }

  void Tap(const ui::Widget& widget) { Tap(Middle(widget)); }

  void Tap(Vec2 at) {
    _hands.touch(TouchEvent::Kind::Down, at);
    Wait(kTouch);
    _hands.touch(TouchEvent::Kind::Up, at);
    Wait(kBetween);
  }

  // Swipes an empty pan sideways, to the next shape.
  void Swipe(const ui::Widget& widget) {
    const Vec2 from = Middle(widget);
    const Vec2 to = from + Vec2(widget.Size().x / 3, 0);
    _hands.touch(TouchEvent::Kind::Down, from);
    for (int i = 1; i <= 6; ++i) _hands.touch(TouchEvent::Kind::Move, Mix(from, to, i / 6.f));
    _hands.touch(TouchEvent::Kind::Up, to);
    Wait(kBetween);
  }

 private:
  bool Talk() {
    const std::optional<Vec2> talk = TalkTouch(_style);
    if (!talk || !Seen("talk")) return false;
    Tap(*talk);
    return true;
  }

  // A touch hint over the stand is read, then touched away.
  bool Hint() {
    const std::optional<Vec2> hint = HintTouch();
    if (!hint || !Seen("hint")) return false;
    Tap(*hint);
    return true;
  }

  // The clumsy player's wrong touches, at each new step of the lesson.
  bool Fumble() { return _fumbler && _fumbler->AtNewStep(); }

  // A message over the stand, such as running out of HP, is read and closed.
  bool Popup() {
    const std::optional<Vec2> ok = MessageTouch();
    if (!ok || !Seen("popup")) return false;
    Tap(*ok);
    return true;
  }

  bool Start() {
    const auto& start = WaffleGameStartManager::_this;
    if (!start || !start->_goStart || !start->_goStart->IsActiveInScene()) return false;
    const Ref<Object> button = start->_goStart->FindChild("start");
    if (!button || !Seen("ready")) return false;
    Tap(button->Get<ui::Widget>());
    return true;
  }

  bool TakeOff() {
    for (int i = 0; i < 3; ++i) {
      const auto& pan = WaffleGameMachine::_this->_scrWafflePan[i];
      const BAKE bake = pan->GetBake();
      if (!pan->HoldsWaffle() || bake == BAKE::BAKE_NONE || !Shown(*pan->_boxColWafflePan)) continue;
      if (!Seen(fmt::format("pan{} {}", i, static_cast<int>(bake)))) continue;
      const WaffleGameDisplay& display = *WaffleGameDisplay::_this;
      if (bake == BAKE::BAKE && display._fMaxCount <= static_cast<float>(display.GetDisplayCount())) continue;
      Tap(*pan->_boxColWafflePan);
      return true;
    }
    return false;
  }

  // The toppings and the serve of the next customer that nothing is planned for yet.
  bool Plan() {
    const auto& customers = WaffleGameCustomerManager::_this;
    WaffleGameBoardWaffle& board = *WaffleGameBoardWaffle::_this;
    if (!customers) return false;
    const auto& queue = board.GetReservations();
    const int planned = static_cast<int>(std::ranges::count(queue, RESERVATION::SELL));
    if (planned >= static_cast<int>(customers->_listCustomerWaffle.size())) {
      _plan.clear();
      return false;
    }
    if (_plan.empty() && !Seen(fmt::format("order {} of {}", planned, customers->_listCustomerWaffle.size())))
      return false;
    if (_plan.empty()) {
      const int code = customers->_listCustomerWaffle[planned]._iWaffleTopping;
      for (int topping = 0; topping < 5; ++topping) {
        if (code / Power(4 - topping) % 10 == 2) _plan.push_back(static_cast<RESERVATION>(topping));
      }
      if (_mistakes > 0 && !_plan.empty()) {
        --_mistakes;
        _plan.pop_back();
      } else if (_mistakes > 0) {
        --_mistakes;
        _plan.push_back(RESERVATION::CREAM);
      }
      _plan.push_back(RESERVATION::SELL);
    }
    const RESERVATION next = _plan.front();
    const Ref<Object> plate = board.Self().FindChild("plate");
    const ui::Widget* control = next == RESERVATION::SELL
                                    ? &plate->Get<ui::Widget>()
                                    : board._boxColToppoing[static_cast<int>(next)].Get();
    // A control that is gone (its stock ran out) is done without; one that the lesson has switched off is
    // waited for.
    if (!control || !control->IsShown()) {
      _plan.erase(_plan.begin());
      return false;
    }
    if (!control->IsTouchable()) return false;
    _plan.erase(_plan.begin());
    Tap(*control);
    return true;
  }

  bool Fill() {
    const auto& customers = WaffleGameCustomerManager::_this;
    const WaffleGameDisplay& display = *WaffleGameDisplay::_this;
    const auto& ingredients = WaffleGameIngredientManager::_this;
    if (ingredients && ingredients->_iDoughCount <= 0) return false;
    int baking = 0;
    for (const auto& pan : WaffleGameMachine::_this->_scrWafflePan) baking += pan->HoldsWaffle() ? 1 : 0;
    // No more than the shelf can take, and in a game no more than those in line and one to spare.
    const int wanted = customers && !customers->_bTutorial && customers->_listCustomerWaffle.empty() ? 1 : 3;
    if (display.GetDisplayCount() + baking >= std::min<int>(static_cast<int>(display._fMaxCount), wanted + 2))
      return false;
    for (const auto& pan : WaffleGameMachine::_this->_scrWafflePan) {
      if (pan->HoldsWaffle() || !Shown(*pan->_boxColWafflePan)) continue;
      if (ShapeWanted(*pan)) return true;
      Tap(*pan->_boxColWafflePan);
      return true;
    }
    return false;
  }

  // With the mould changer, an empty pan is swiped to a shape the line wants that nothing is baking;
  // true when it swiped.
  bool ShapeWanted(const WaffleGameWafflePan& pan) {
    if (!WaffleGameMachine::_this->GetShapeChange() || !WaffleGameCustomerManager::_this) return false;
    std::array<int, 3> need{};
    for (const auto& order : WaffleGameCustomerManager::_this->_listCustomerWaffle)
      ++need[order._iWaffleShape];
    for (int s = 0; s < 3; ++s) need[s] -= static_cast<int>(WaffleGameDisplay::_this->GetShelves()[s].size());
    for (const auto& other : WaffleGameMachine::_this->_scrWafflePan) {
      if (other->HoldsWaffle()) --need[other->GetShape()];
    }
    if (need[pan.GetShape()] > 0) return false;
    const auto most = std::ranges::max_element(need);
    if (*most <= 0) return false;
    Swipe(*pan._boxColWafflePan);
    return true;
  }

  bool Pump() {
    WaffleGamePump& pump = *WaffleGameMachine::_this->_scrWafflePump;
    if (pump.GetGage() >= kGaugeWanted || !Shown(*pump._boxCol)) return false;
    const auto& pans = WaffleGameMachine::_this->_scrWafflePan;
    const bool baking = std::ranges::any_of(
        pans, [](const auto& pan) { return pan->HoldsWaffle() && pan->GetBake() == BAKE::BAKE_NONE; });
    if (!baking) return false;
    Tap(*pump._boxCol);
    return true;
  }

  static int Power(int n) {
    int value = 1;
    while (n-- > 0) value *= 10;
    return value;
  }

  // True once the sight named by `key` has been in view for the reaction time; a sight that goes away is
  // forgotten.
  bool Seen(const std::string& key) {
    _sightsNow.insert(key);
    const auto [at, fresh] = _sights.try_emplace(key, _now);
    return !fresh && _now - at->second >= kReact;
  }
  void ForgetGoneSights() {
    std::erase_if(_sights, [&](const auto& sight) { return !_sightsNow.contains(sight.first); });
    _sightsNow.clear();
  }

  const StandHands& _hands;
  int _mistakes;
  LessonStyle _style;
  Fumbler* _fumbler;
  float _now = 0;
  std::map<std::string, float> _sights;
  std::set<std::string> _sightsNow;
  std::vector<RESERVATION> _plan;
};

// The stand game has ended once its result paper is up, or the stand is gone.
bool StandIsOver() {
  if (!WaffleGameStartManager::_this) return true;
  const auto& exit = MainGameExitManager::_this;
  return exit && exit->_goResult && exit->_goResult->IsActiveInScene();
}

}  // namespace

bool WaffleStandPlays() { return WaffleGameBoardWaffle::_this && !StandIsOver(); }

bool ServeWaffle(const StandHands& hands, int mistakes, float patience, const LessonStyle& style,
                 Fumbler* fumbler) {
  if (!WaffleGameStartManager::_this || !WaffleGameBoardWaffle::_this) return false;
  WafflePlayer player(hands, mistakes, style, fumbler);
  float waited = 0;
  while (WaffleGameBoardWaffle::_this && !StandIsOver()) {
    if (waited > patience)
      throw std::runtime_error(fmt::format("the waffle stand still runs after {} s", patience));
    if (!player.Act()) {
      player.Wait(kReact);
      waited += kReact;
    } else {
      waited += kTouch + kBetween;
    }
  }
  return true;
}

}  // namespace squeeze::playtest
