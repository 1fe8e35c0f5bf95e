#include "playtest/pour.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/base/dice.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/juice_pour/juice_pour_game_data_manager.h"
#include "minigames/juice_pour/juice_pour_game_play.h"
#include "minigames/juice_pour/juice_pour_game_start_manager.h"

namespace squeeze::playtest {
namespace {

// A cup comes into view at the screen's edge; the thumb answers it no sooner than this.
constexpr float kScreenEdge = -360, kCue = 0.3f;
// How far off a thumb lands in time, either way, and how much of a rim's window it keeps clear of.
constexpr float kAimSpread = 0.06f, kRimMargin = 0.03f;
constexpr float kStartWait = 30, kRoundSlack = 10;
// How often the eye goes back to the belt while the thumb waits.
constexpr float kLook = 0.05f;

// The levers a sticker's colour takes.
std::array<bool, juice_pour::kLevers> LeversOf(int iCode) {
  for (int mask = 1; mask < 8; ++mask) {
    const std::array<bool, juice_pour::kLevers> levers = {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
    if (juice_pour::PouredCode(levers) == iCode) return levers;
  }
  return {};
}

std::optional<Vec2> Centre(const Ref<ui::Widget>& widget) {
  if (!widget || !widget->IsShown()) return std::nullopt;
  return widget->ScreenRect().Centre();
}

Vec2 LeverPoint(int n) {
  const JuicePourGameBottomManager* bottom = JuicePourGameBottomManager::_this.Get();
  const JuicePourGameLever* lever = bottom ? bottom->_scrLever[n].Get() : nullptr;
  if (!lever) throw std::runtime_error("the contest has no levers");
  const Ref<Object> touch = lever->Self().FindChild("touch");
  if (!touch) throw std::runtime_error("a lever has nothing to touch");
  return touch->Get<ui::Widget>().ScreenRect().Centre();
}

float SpoutX(int n) {
  const JuicePourGameMiddleManager* middle = JuicePourGameMiddleManager::_this.Get();
  if (!middle || !middle->_scrLIne[n]) throw std::runtime_error("the contest has no streams");
  return middle->_scrLIne[n]->Self().Position().x;
}

bool Playing() {
  const JuicePourGameExitManager* exit = JuicePourGameExitManager::_this.Get();
  return JuicePourGameStartManager::_this && JuicePourGameStartManager::_this->IsStarted() && exit &&
         !exit->IsStopped();
}

// A pour the thumb can still make: which cup, which lever, and when its window closes.
struct Pull {
  const JuicePourGameCup* cup = nullptr;
  int lever = 0;
  float opens = 0;   // seconds from now
  float closes = 0;  // seconds from now
};

}  // namespace

PourResult Pour(Hand& hand, const std::function<void()>& back, int mistakes, bool clumsy, uint32_t seed) {
  PourResult result;
  for (float waited = 0; !Playing(); waited += 0.1f) {
    if (waited > kStartWait) throw std::runtime_error("no contest round is being played");
    hand.Wait(0.1f);
  }
  Dice thumb(seed * 2654435761u + 7);

  if (clumsy) {
    // What a newcomer touches before they pour: the pause, turbo twice, the back key twice, an empty spout.
    const JuicePourGameMiddleManager* middle = JuicePourGameMiddleManager::_this.Get();
    const auto tapWidget = [&](const Ref<Object>& object) {
      if (!object) return;
      if (const std::optional<Vec2> at = Centre(object->Find<ui::Widget>())) {
        hand.Tap(*at);
        ++result.clumsyTouches;
      }
    };
    Object& stage = *middle->Self().Parent();
    tapWidget(stage.FindChild("top")->FindChild("pause"));
    hand.Wait(0.6f);
    if (middle->_goPause)
      if (const Ref<Object> panel = middle->_goPause->Find<MinigamePause>()->_goPanel)
        if (const Ref<Object> card = panel->FindChild("card")) tapWidget(card->FindChild("resume"));
    hand.Wait(0.4f);
    tapWidget(middle->Self().FindChild("turbo"));
    hand.Wait(0.4f);
    tapWidget(middle->Self().FindChild("turbo"));
    hand.Wait(0.4f);
    back();
    hand.Wait(0.6f);
    back();
    result.clumsyTouches += 2;
    hand.Wait(0.4f);
    // A lever pulled with no cup under its spout splashes on the belt.
    const JuicePourGameCupManager* cups = JuicePourGameCupManager::_this.Get();
    for (int n = 0; n < juice_pour::kLevers; ++n)
      if (cups && !cups->FindColCup(SpoutX(n))) {
        hand.Tap(LeverPoint(n));
        ++result.clumsyTouches;
        break;
      }
  }

  std::set<const JuicePourGameCup*> spoiled;
  float lastTap = -1;
  std::map<std::pair<const JuicePourGameCup*, int>, float> offsets;
  std::map<const JuicePourGameCup*, float> seenAt;
  const float limit = JuicePourGameTopManager::_this ? JuicePourGameTopManager::_this->TimeLeft() : 0;
  for (float played = hand.Played(); Playing();) {
    if (hand.Played() - played > limit + kRoundSlack) throw std::runtime_error("the round does not end");
    const JuicePourGameCupManager* cups = JuicePourGameCupManager::_this.Get();
    // The soonest a touch can come: the pace of three a second.
    const float earliest = lastTap < 0 ? 0 : std::max(0.f, lastTap + Hand::kTouchGap - hand.Played());
    std::optional<Pull> next;
    for (const Ref<JuicePourGameCup>& ref : cups->_listJuiceCup) {
      const JuicePourGameCup* cup = ref.Get();
      if (!cup) continue;
      if (!cup->Self().IsActive()) {
        seenAt.erase(cup), spoiled.erase(cup);
        continue;
      }
      if (cup->_bStop || cup->_fSpeed <= 0) continue;
      const float x = cup->Self().Position().x;
      std::array<bool, juice_pour::kLevers> wanted = LeversOf(cup->_iStartJuiceType);
      // A cup chosen to go wrong takes one colour too many.
      if (spoiled.contains(cup) || (mistakes > 0 && !cup->_bType[0] && !cup->_bType[1] && !cup->_bType[2])) {
        if (!spoiled.contains(cup) && mistakes > 0) spoiled.insert(cup), --mistakes;
        for (bool& lever : wanted)
          if (!lever) {
            lever = true;
            break;
          }
      }
      // The thumb answers a cup no sooner than a moment after it came into view.
      if (x >= kScreenEdge && !seenAt.contains(cup)) seenAt[cup] = hand.Played();
      const float seen = seenAt.contains(cup) ? std::max(0.f, seenAt[cup] + kCue - hand.Played())
                                              : (kScreenEdge - x) / cup->_fSpeed + kCue;
      for (int n = 0; n < juice_pour::kLevers; ++n) {
        if (!wanted[n] || cup->_bType[n]) continue;
        const float spout = SpoutX(n);
        const float opens = std::max({(spout - 48 - x) / cup->_fSpeed + kRimMargin, seen, earliest});
        const float closes = (spout + 48 - x) / cup->_fSpeed - kRimMargin;
        if (closes <= opens || closes < 0) continue;
        if (!next || closes < next->closes) next = Pull{cup, n, opens, closes};
      }
    }
    if (!next) {
      hand.Wait(Time::kStep);
      continue;
    }
    // Aim for the middle of the window, a little off as a thumb is, and keep watching the belt meanwhile:
    // a cup that comes in may need the thumb sooner.
    const std::pair<const JuicePourGameCup*, int> key{next->cup, next->lever};
    if (!offsets.contains(key)) offsets[key] = thumb.Range(-kAimSpread, kAimSpread);
    const float middle = (next->opens + next->closes) / 2;
    const float aim = std::clamp(middle + offsets[key], std::max(next->opens, 0.f), next->closes);
    if (aim > kLook) {
      hand.Wait(std::min(aim, kLook));
      continue;
    }
    hand.Wait(aim);
    if (!Playing()) break;
    hand.Tap(LeverPoint(next->lever));
    offsets.erase(key);
    lastTap = hand.Played() - Hand::kPress;
  }

  if (const JuicePourGameDataManager* round = JuicePourGameDataManager::_this.Get()) {
    result.score = round->_clGameInfo._iScore;
    result.rival = round->_clGameInfo._iNpcScore;
    result.bad = round->_iBadCount;
  }
  return result;
}

}  // namespace squeeze::playtest
