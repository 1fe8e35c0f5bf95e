#include "playtest/bat.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/dice.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "minigames/baseball/baseball_game_data_manager.h"
#include "minigames/baseball/baseball_game_pitch.h"
#include "minigames/baseball/baseball_game_ui_manager.h"

namespace squeeze::playtest {
namespace {

// A thumb lands this far either side of the moment it aims at.
constexpr float kAimSpread = 0.06f;
// A late swing, a mistake, comes this long after the last window has closed.
constexpr float kLate = 0.1f;
// A cue is answered no sooner than this.
constexpr float kReaction = 0.3f;
constexpr float kStep = 1.f / Time::kStepsPerSecond;
// No derby lasts longer.
constexpr float kLongest = 600;
constexpr float kComingUp = 15;

// The shown, touchable widget whose path ends so, such as "homerun/card".
std::optional<Vec2> Button(const std::string& name) {
  std::optional<Vec2> at;
  Scenes::VisitActive([&](Object& object) {
    if (at || object.Name() != name.substr(name.rfind('/') + 1) || !object.Path().ends_with("/" + name))
      return;
    if (const Ref<ui::Widget> widget = object.Find<ui::Widget>();
        widget && widget->IsShown() && widget->IsTouchable())
      at = widget->ScreenRect().Centre();
  });
  return at;
}

Vec2 Needed(const std::string& name) {
  const std::optional<Vec2> at = Button(name);
  if (!at) throw std::runtime_error(fmt::format("the derby shows no {} button", name));
  return *at;
}

}  // namespace

BatResult Bat(Hand& hand, int mistakes, bool clumsy, uint32_t seed) {
  BatResult result;
  Dice thumb(seed);
  const float contact = BaseballGamePlayer::ContactSeconds();
  bool paused = false;
  int triedEarly = 0;
  const float start = hand.Played();
  const auto running = [] { return BaseballGameUIManager::_this && BaseballGameBall::_this; };
  // A derby that is on its way in is waited for.
  while (!running() && hand.Played() - start < kComingUp) hand.Wait(kStep);
  if (!running()) throw std::runtime_error("no derby is up");
  while (!BaseballGameUIManager::_this->IsFinished()) {
    if (hand.Played() - start > kLongest) throw std::runtime_error("the derby did not finish");
    // The first play's lesson is read before the derby: `bat` only plays.
    if (!BaseballGameUIManager::_this->_bStartGame && hand.Played() - start > kComingUp)
      throw std::runtime_error("the derby has not begun: is its first play still to be read?");
    BaseballGameBall& ball = *BaseballGameBall::_this;
    if (ball._eState != BaseballGameBall::THROW) {
      // The monkey holds the ball: a newcomer tries the button anyway, and once pauses to look.
      if (clumsy && ball._eState == BaseballGameBall::IDLE && BaseballGameUIManager::_this->_bStartGame &&
          result.pitches == 1 && !paused) {
        paused = true;
        hand.Tap(Needed("play/pause"));
        hand.React();
        hand.Tap(Needed("resume"));
        result.wrongTouches += 2;
      } else if (clumsy && ball._eState == BaseballGameBall::IDLE &&
                 BaseballGameUIManager::_this->_bStartGame && triedEarly < result.pitches + 1) {
        // A swing before the throw, which swings nothing.
        triedEarly = result.pitches + 1;
        hand.Tap(Needed("play/swing"));
        ++result.wrongTouches;
      }
      hand.Wait(kStep);
      if (!running()) throw std::runtime_error("the derby went away before its finish");
      continue;
    }
    // A pitch is on its way: when to press, from its windows.
    ++result.pitches;
    const BaseballGameDataManager::SwingTime* row =
        BaseballGameDataManager::_this ? BaseballGameDataManager::_this->GetSwingTime(ball._eDirection)
                                       : nullptr;
    if (!row) throw std::runtime_error("the pitch has no swing windows");
    const bool mistake = result.pitches <= mistakes;
    const float middle = (row->_fHomeRunTimeStart + row->_fHomeRunTimeEnd) / 2;
    float press = mistake ? row->_fRightPoulTime + kLate - contact
                          : middle - contact + thumb.Range(-kAimSpread, kAimSpread);
    press = std::max(press, kReaction);
    // The press lands at the step where the pitch has flown that long.
    while (running() && BaseballGameBall::_this->_eState == BaseballGameBall::THROW &&
           BaseballGameBall::_this->PitchSeconds() + kStep / 2 < press)
      hand.Wait(kStep);
    if (running() && BaseballGameBall::_this->_eState == BaseballGameBall::THROW)
      hand.Tap(Needed("play/swing"));
    if (clumsy && running()) {
      hand.Tap(Needed("play/swing"));
      ++result.wrongTouches;
    }
    // The ball flies on until it is back in the hand, or sits in the tree.
    std::optional<BaseballGameBall::DIRECTIONHIT> hit;
    while (running() && (BaseballGameBall::_this->_eState == BaseballGameBall::THROW ||
                         BaseballGameBall::_this->_eState == BaseballGameBall::HIT)) {
      if (BaseballGameBall::_this->_eState == BaseballGameBall::HIT)
        hit = BaseballGameBall::_this->_eDirectionHit;
      hand.Wait(kStep);
    }
    if (!running()) throw std::runtime_error("the derby went away during a pitch");
    if (!hit) {
      ++result.strikes;
    } else if (*hit != BaseballGameBall::STRAIGHT) {
      ++result.fouls;
    } else {
      ++result.homeRuns;
      // The reward shows for a while; a newcomer touches it, which does nothing.
      if (clumsy) {
        hand.React();
        if (const std::optional<Vec2> card = Button("homerun/card")) {
          hand.Tap(*card);
          ++result.wrongTouches;
        }
      }
    }
  }
  if (BaseballGameDataManager::_this) {
    result.pitches = BaseballGameDataManager::_this->_iThrowCount;
    result.homeRuns = BaseballGameDataManager::_this->_iHomeRunCount;
  }
  return result;
}

}  // namespace squeeze::playtest
