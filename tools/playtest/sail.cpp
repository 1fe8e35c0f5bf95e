#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "engine/ui/touch_router.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_player.h"
#include "playtest/runner.h"
#include "playtest/view.h"
#include "shell/loading/loading_manager.h"

// The sea by touch: sailing toward an island until its port button shows, and putting in there.
namespace squeeze::playtest {
namespace {

constexpr float kSailPatience = 120;
// A finger stays down this long in a tap, and the ship sails this long before the next tap, as a player
// who watches it go does.
constexpr float kTapSeconds = 0.1f;
constexpr float kSailLeg = 1.5f;
// Each tap lands this far short of the island's middle, on the water before its shore, and inside the part
// of the screen a thumb reaches.
constexpr float kShoreMargin = 10;
constexpr float kScreenMargin = 80;
constexpr float kScreenTop = 220;
constexpr float kScreenBottom = 260;
constexpr float kAnswerPause = 0.5f;
// How far aside a tap moves to clear the HUD's columns.
constexpr float kScreenHeadroom = 200;
constexpr float kLandPatience = 30;

int StepsIn(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 60))); }

int IslandOf(const Command& command) {
  const int island = static_cast<int>(command.Number(0, -1));
  if (island < 0 || island >= 9)
    throw ScriptError(
        fmt::format("{}:{}: {} takes an island from 0 to 8", command.file, command.line, command.verb));
  return island;
}

Target PortButton(int island) {
  return Target{.kind = Target::Kind::Name, .text = fmt::format("island{}/port/button", island)};
}

// The port button shows where a thumb can press it: on the screen, and under none of the HUD's buttons.
bool PortInReach(int island) {
  const std::optional<Vec2> at = Locate(PortButton(island));
  return at && ui::PathAt(*at).ends_with(PortButton(island).text);
}

}  // namespace

void Runner::Sail(const Command& command) {
  const int island = IslandOf(command);
  const float patience = command.Number(1, kSailPatience);
  for (int steps = 0;; ++steps) {
    OceanManager* ocean = OceanManager::_this.Get();
    OceanPlayer* ship = OceanPlayer::_this.Get();
    if (!ocean || !ship) throw std::runtime_error("the ship is not at sea");
    if (PortInReach(island)) return;
    if (steps > StepsIn(patience))
      throw std::runtime_error(
          fmt::format("the ship did not reach island {} in {} s: it is at {:.1f}, {:.1f}", island, patience,
                      ship->Self().Position().x, ship->Self().Position().z));
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error("there is no camera");
    // Toward the island's shore on the screen, as far as the thumb reaches.
    const Vec3 from = ship->Self().Position();
    const Vec3 middle = ocean->IslandPosition(island);
    const Vec3 way = middle - from;
    const Vec3 goal =
        glm::length(way) > kShoreMargin * 2 ? middle - Normalized(way) * (kShoreMargin * 2) : from;
    const Vec2 near = ToPixels(Vec2(camera->ToScreen(from)));
    Vec2 point = ToPixels(Vec2(camera->ToScreen(goal)));
    const Vec2 low(kScreenMargin, kScreenTop),
        high(kScreenWidth - kScreenMargin, kScreenHeight - kScreenBottom);
    if (point != glm::clamp(point, low, high)) {
      // Off the screen: as far along the way as the screen shows.
      const Vec2 along = point - near;
      float share = 1;
      for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] > 0) share = std::min(share, (high[axis] - near[axis]) / along[axis]);
        if (along[axis] < 0) share = std::min(share, (low[axis] - near[axis]) / along[axis]);
      }
      point = glm::clamp(near + along * std::max(share, 0.f), low, high);
    }
    // A thumb taps the water beside the HUD, not its buttons: first a little toward the middle of the
    // screen, as far as the HUD's columns reach, and only then nearer the ship along the same way.
    const auto covered = [](Vec2 at) { return ui::TouchRouter::IsOverWidget(FromPixels(at)); };
    const float inward = point.x < kScreenWidth / 2.f ? 1.f : -1.f;
    for (float shift = 20; shift <= kScreenHeadroom && covered(point); shift += 20) {
      const Vec2 beside{point.x + inward * shift, point.y};
      if (!covered(beside)) point = beside;
    }
    for (float share = 0.8f; share > 0.1f && covered(point); share -= 0.1f)
      point = near + (point - near) * share;
    Touch(static_cast<int>(TouchEvent::Kind::Down), FromPixels(point));
    StepFor(kTapSeconds);
    Touch(static_cast<int>(TouchEvent::Kind::Up), FromPixels(point));
    steps += StepsIn(kTapSeconds) + 1;
    for (int leg = StepsIn(kSailLeg); leg > 0; --leg, ++steps) {
      Step();
      if (PortInReach(island)) return;
    }
  }
}

void Runner::Port(const Command& command) {
  const int island = IslandOf(command);
  StepFor(kAnswerPause);
  Tap(Command{.file = command.file, .line = command.line, .verb = "tap", .targets = {PortButton(island)}});
  const Target yes{.kind = Target::Kind::Name, .text = "PopupManager/popup/card/yes"};
  StepUntil(yes, false, kLandPatience);
  StepFor(kAnswerPause);
  Tap(Command{.file = command.file, .line = command.line, .verb = "tap", .targets = {yes}});
  // The offer of the voyage's CP, if the pirates left any: taken.
  for (int steps = StepsIn(kLandPatience); OceanManager::_this; --steps) {
    if (steps <= 0) throw std::runtime_error(fmt::format("the ship did not put in at island {}", island));
    const Target take{.kind = Target::Kind::Name, .text = "ad_bonus_popup_00/card/yes"};
    if (OceanManager::_this->IsOffering() && Locate(take)) {
      StepFor(kAnswerPause);
      Tap(Command{.file = command.file, .line = command.line, .verb = "tap", .targets = {take}});
    }
    Step();
  }
  // Landed once the loading screen has lifted off the island and its arrival has been saved.
  const Target top{.kind = Target::Kind::Name, .text = "hud/top"};
  StepUntil(top, false, kLandPatience);
  for (int steps = StepsIn(kLandPatience); LoadingManager::_this || Scenes::Find("loading"); --steps) {
    if (steps <= 0) throw std::runtime_error("the loading screen stays over the island");
    Step();
  }
  WaitForTheServer("the arrival");
}

}  // namespace squeeze::playtest
