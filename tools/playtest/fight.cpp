#include "playtest/fight.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/game_data_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/widget.h"
#include "ocean/ocean_control.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship.h"
#include "ocean/ocean_pirate_ship_manager.h"
#include "ocean/ocean_player.h"
#include "playtest/view.h"
#include "story/script/game_event_manager.h"

namespace squeeze::playtest {
namespace {

// The ship keeps this share of its guns' reach off its pirate, and aims this far ahead of it.
constexpr float kAlongsideShare = 0.6f;
constexpr float kLead = 6;
// A ball that passes this near a pirate's middle meets its hull.
constexpr float kHitWidth = 1.8f;
// Taps stay off the screen's edges and the HUD's top row.
constexpr float kMargin = 70;
constexpr float kTopRow = 220;
constexpr float kIdleWait = 1;
// Farther off, the ship sails straight for its pirate, a thumb's stride at a time.
constexpr float kCloseIn = 30;
constexpr float kStride = 260;

// The fire button, as the HUD names it.
std::optional<Vec2> FireButton() {
  std::optional<Vec2> at;
  Scenes::VisitActive([&](Object& object) {
    if (at) return;
    std::string name = object.Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name != "fire" && name != "buttonfire" && name != "button_fire") return;
    if (const Ref<ui::Widget> widget = object.Find<ui::Widget>();
        widget && widget->IsShown() && widget->IsTouchable())
      at = widget->ScreenRect().Centre();
  });
  return at;
}

// How far the ship's balls fly: level from the muzzles, falling to the water.
float Reach(const OceanPlayer& player) {
  const float k = 1.5f * (player._fCannonRangeBase + player._fCannonRange);
  const OceanPlayerShip* parts = player._scrOceanPlayerShip.Get();
  const Object* muzzle = parts ? parts->GetCannonLeft() : nullptr;
  if (!muzzle) return 12;
  const Vec3 offset = muzzle->Position() - player.Self().Position();
  return OceanPirateShip::Reach(k * glm::length(XZ(offset)),
                                std::max(offset.y + player.Self().Position().y, 0.5f));
}

Ref<OceanPirateShip> Nearest(const Vec3& from) {
  Ref<OceanPirateShip> nearest;
  float best = 1e9f;
  if (!OceanPirateShipManager::_this) return nearest;
  for (const Ref<OceanPirateShip>& ship : OceanPirateShipManager::_this->_listInstantiate) {
    if (!ship || ship->_bDestroy) continue;
    const float d = glm::distance(XZ(ship->Self().Position()), XZ(from));
    if (d < best) best = d, nearest = ship;
  }
  return nearest;
}

// Whether a volley now would meet the pirate: where it will be when a ball has flown to it, against the line
// each broadside flies along, square from the ship's side.
bool WouldHit(const OceanPlayer& player, const OceanPirateShip& pirate, float reach) {
  const Vec2 ship = XZ(player.Self().Position());
  const Vec2 forward = glm::normalize(XZ(player.Self().Forward()) + Vec2(1e-6f));
  const Vec2 drift = pirate._navigation ? XZ(pirate._navigation->Velocity()) : Vec2();
  const Vec2 own = player._navigation ? XZ(player._navigation->Velocity()) : Vec2();
  const float speed = std::max(reach / 0.35f, 1.f);
  // The finger's press and the step the button answers in come first.
  const float touch = Hand::kPress + 0.05f;
  const Vec2 from = ship + own * touch;
  Vec2 at = XZ(pirate.Self().Position()) + drift * touch;
  for (int i = 0; i < 2; ++i)
    at = XZ(pirate.Self().Position()) + drift * (touch + glm::distance(at, from) / speed);
  const Vec2 gap = at - from;
  const float across = std::abs(glm::dot(gap, forward));
  const float out = std::abs(glm::dot(gap, Vec2(-forward.y, forward.x)));
  return across <= kHitWidth && out <= reach && out >= 2;
}

int Gold() { return GameDataManager::_this ? GameDataManager::_this->GetGold() : 0; }
int Sunk() {
  return GameDataManager::_this ? GameDataManager::_this->GetEndingData()._iRemovedPirateShipCount : 0;
}

// Where on the screen a tap sails the ship toward `to`: the point itself when it shows, else a stride toward
// it, turned aside as little as will put the finger on open water rather than land or the HUD.
std::optional<Vec2> TapToward(const Camera& camera, const Vec3& from, const Vec3& to) {
  const Vec2 start = ToPixels(Vec2(camera.ToScreen(from)));
  const Vec3 seen = camera.ToScreen(to);
  Vec2 goal = seen.z > 0 ? ToPixels(Vec2(seen)) : start;
  const Vec2 lo(kMargin, kTopRow), hi(kScreenWidth - kMargin, kScreenHeight - kMargin);
  Vec2 way = goal - start;
  if (glm::length(way) < 1) return std::nullopt;
  const bool inside = glm::all(glm::greaterThanEqual(goal, lo)) && glm::all(glm::lessThanEqual(goal, hi));
  if (!inside) way = glm::normalize(way) * kStride;
  for (const float turn : {0.f, 35.f, -35.f, 70.f, -70.f, 105.f, -105.f}) {
    const float r = glm::radians(turn);
    const Vec2 turned(way.x * std::cos(r) - way.y * std::sin(r), way.x * std::sin(r) + way.y * std::cos(r));
    for (const float share : {1.f, 0.6f}) {
      const Vec2 point = glm::clamp(start + turned * share, lo, hi);
      const Vec2 screen = FromPixels(point);
      if (ui::TouchRouter::IsOverWidget(screen)) continue;
      const std::optional<RayHit> hit = Physics::Pick(screen);
      if (!hit || !hit->object || hit->object->Layer() == OceanControl::kLayerLand) continue;
      return screen;
    }
  }
  return std::nullopt;
}

}  // namespace

FightResult Fight(Hand& hand, float seconds, int enough) {
  if (!OceanManager::_this || !OceanPlayer::_this) throw std::runtime_error("fight needs the sea");
  FightResult result;
  const int goldBefore = Gold(), sunkBefore = Sunk();
  // Each pirate seen, with its HP when last looked at: a drop is a hit.
  std::vector<std::pair<Ref<OceanPirateShip>, float>> seen;
  const auto countHits = [&] {
    const int attack = std::max(OceanPlayer::_this ? OceanPlayer::_this->GetShipInfo()._iAttack : 1, 1);
    std::erase_if(seen, [](const auto& entry) { return !entry.first; });
    for (auto& [ship, hp] : seen) {
      if (ship->_fHp < hp)
        result.hits += std::max(1, static_cast<int>(std::lround((hp - ship->_fHp) / attack)));
      hp = ship->_fHp;
    }
    if (OceanPirateShipManager::_this)
      for (const Ref<OceanPirateShip>& ship : OceanPirateShipManager::_this->_listInstantiate)
        if (ship && std::ranges::none_of(seen, [&](const auto& entry) { return entry.first == ship; }))
          seen.emplace_back(ship, ship->_fHp);
  };
  const float start = hand.Played();
  while (hand.Played() - start < seconds) {
    OceanPlayer* player = OceanPlayer::_this.Get();
    OceanManager* sea = OceanManager::_this.Get();
    if (!player || !sea) break;
    countHits();
    if (enough > 0 && Sunk() - sunkBefore >= enough) break;
    if (player->BrokenCheck()) {
      result.wrecked = true;
      break;
    }
    // A story that starts at sea, such as a boss's boast, is the script's to read.
    if (GameEventManager::Running()) {
      result.talk = true;
      break;
    }
    const Ref<OceanPirateShip> target = Nearest(player->Self().Position());
    const Ref<Camera> camera = Camera::Main();
    if (!target || !camera || sea->IsPause()) {
      hand.Wait(kIdleWait);
      continue;
    }
    hand.React();
    if (!target || target->_bDestroy || !OceanPlayer::_this) continue;
    const Vec3 ship = player->Self().Position(), pirate = target->Self().Position();
    const Vec2 gap = XZ(pirate) - XZ(ship);
    const float distance = glm::length(gap);
    const float reach = Reach(*player);
    const Vec2 heading = glm::normalize(XZ(player->Self().Forward()) + Vec2(1e-6f));
    if (sea->_fFire >= sea->_fFireMax && WouldHit(*player, *target, reach)) {
      const int goldBeforeShot = Gold();
      if (const std::optional<Vec2> button = FireButton())
        hand.Tap(*button);
      else
        sea->ButtonFire();
      // The button answers in the step after the touch; a shot is a volley that took its price.
      if (sea->_fFire < sea->_fFireMax || Gold() < goldBeforeShot) ++result.shots;
      continue;
    }
    // Beside the pirate and a little ahead of it, on the ship's side of it: sailing there runs alongside with
    // the pirate abeam. A pirate lying still is circled instead.
    const Vec2 out = distance > 0.01f ? -gap / distance : Vec2(1, 0);
    const Vec2 drift = target->_navigation ? XZ(target->_navigation->Velocity()) : Vec2();
    Vec2 aim;
    if (glm::length(drift) > 1) {
      const Vec2 along = glm::normalize(drift);
      Vec2 beside(-along.y, along.x);
      if (glm::dot(beside, out) < 0) beside = -beside;
      aim = XZ(pirate) + beside * (reach * kAlongsideShare) + along * kLead;
    } else {
      const Vec2 along(-out.y, out.x);
      const float side = glm::dot(along, heading) >= 0 ? 1.f : -1.f;
      aim = XZ(pirate) + out * (reach * kAlongsideShare) + along * side * kLead;
    }
    const Vec2 goal = distance > kCloseIn ? XZ(pirate) : aim;
    if (const std::optional<Vec2> point = TapToward(*camera, ship, AtHeight(goal, 0)))
      hand.Tap(*point);
    else
      hand.Wait(kIdleWait);
  }
  countHits();
  result.sunk = Sunk() - sunkBefore;
  result.goldGained = Gold() - goldBefore;
  if (OceanPlayer::_this && OceanPlayer::_this->BrokenCheck()) result.wrecked = true;
  return result;
}

}  // namespace squeeze::playtest
