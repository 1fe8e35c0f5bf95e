#include "playtest/fight.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/game_data_manager.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/widget.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship.h"
#include "ocean/ocean_pirate_ship_manager.h"
#include "ocean/ocean_player.h"
#include "playtest/view.h"

namespace squeeze::playtest {
namespace {

// The ship circles its pirate this far off, inside the reach of its guns, and aims this far ahead.
constexpr float kCircleShare = 0.75f;
constexpr float kLead = 9;
// A pirate counts as abeam within this angle either side of square.
constexpr float kAbeamCosine = 0.4f;
// Taps stay off the screen's edges and the HUD's top row.
constexpr float kMargin = 70;
constexpr float kTopRow = 220;
constexpr float kIdleWait = 1;

// The fire button, as the HUD names it.
std::optional<Vec2> FireButton() {
  std::optional<Vec2> at;
  Scenes::VisitActive([&](Object& object) {
    if (at) return;
    std::string name = object.Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name != "fire" && name != "buttonfire" && name != "button_fire") return;
    if (const Ref<ui::Widget> widget = object.Find<ui::Widget>(); widget && widget->IsShown() && widget->IsTouchable())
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
  return OceanPirateShip::Reach(k * glm::length(XZ(offset)), std::max(offset.y + player.Self().Position().y, 0.5f));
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

int Gold() { return GameDataManager::_this ? GameDataManager::_this->GetGold() : 0; }
int Sunk() { return GameDataManager::_this ? GameDataManager::_this->GetEndingData()._iRemovedPirateShipCount : 0; }

// A point of the water as the screen shows it, kept where a thumb can tap the water.
std::optional<Vec2> OnScreen(const Camera& camera, const Vec3& from, const Vec3& to) {
  const Vec3 seen = camera.ToScreen(to);
  const Vec2 start = ToPixels(Vec2(camera.ToScreen(from)));
  Vec2 point = ToPixels(Vec2(seen));
  if (seen.z <= 0) return std::nullopt;
  point = glm::clamp(point, Vec2(kMargin, kTopRow), Vec2(kScreenWidth - kMargin, kScreenHeight - kMargin));
  for (const float share : {1.f, 0.7f, 0.45f}) {
    const Vec2 nearer = start + (point - start) * share;
    if (!ui::TouchRouter::IsOverWidget(FromPixels(nearer))) return FromPixels(nearer);
  }
  return std::nullopt;
}

}  // namespace

FightResult Fight(Hand& hand, float seconds) {
  if (!OceanManager::_this || !OceanPlayer::_this) throw std::runtime_error("fight needs the sea");
  FightResult result;
  const int goldBefore = Gold(), sunkBefore = Sunk();
  std::map<OceanPirateShip*, std::pair<Ref<OceanPirateShip>, float>> seen;
  const auto countHits = [&] {
    const int attack = std::max(OceanPlayer::_this ? OceanPlayer::_this->GetShipInfo()._iAttack : 1, 1);
    for (auto& [key, entry] : seen) {
      auto& [ship, hp] = entry;
      if (!ship) continue;
      if (ship->_fHp < hp) result.hits += std::max(1, static_cast<int>(std::lround((hp - ship->_fHp) / attack)));
      hp = ship->_fHp;
    }
    if (OceanPirateShipManager::_this)
      for (const Ref<OceanPirateShip>& ship : OceanPirateShipManager::_this->_listInstantiate)
        if (ship && !seen.contains(ship.Get())) seen[ship.Get()] = {ship, ship->_fHp};
  };
  const float start = hand.Played();
  while (hand.Played() - start < seconds) {
    OceanPlayer* player = OceanPlayer::_this.Get();
    OceanManager* sea = OceanManager::_this.Get();
    if (!player || !sea) break;
    countHits();
    if (player->BrokenCheck()) {
      result.wrecked = true;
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
    const bool abeam = distance > 0 && std::abs(glm::dot(heading, gap / distance)) < kAbeamCosine;
    if (sea->_fFire >= sea->_fFireMax && abeam && distance <= reach + 1.5f) {
      const int goldBeforeShot = Gold();
      if (const std::optional<Vec2> button = FireButton())
        hand.Tap(*button);
      else
        sea->ButtonFire();
      // The button answers in the step after the touch; a shot is a volley that took its price.
      if (sea->_fFire < sea->_fFireMax || Gold() < goldBeforeShot) ++result.shots;
      continue;
    }
    // A point on a circle round the pirate, ahead of the ship along it: sailing there brings the pirate abeam.
    const Vec2 out = distance > 0.01f ? -gap / distance : Vec2(1, 0);
    const Vec2 along(-out.y, out.x);
    const float side = glm::dot(along, heading) >= 0 ? 1.f : -1.f;
    const Vec2 aim = XZ(pirate) + out * (reach * kCircleShare) + along * side * kLead;
    if (const std::optional<Vec2> point = OnScreen(*camera, ship, AtHeight(aim, 0))) hand.Tap(*point);
  }
  countHits();
  result.sunk = Sunk() - sunkBefore;
  result.goldGained = Gold() - goldBefore;
  if (OceanPlayer::_this && OceanPlayer::_this->BrokenCheck()) result.wrecked = true;
  return result;
}

}  // namespace squeeze::playtest
