#include "field/walker.h"

#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"

namespace squeeze {
namespace {

// How quickly the camera catches up: the share of the gap it closes in a second.
constexpr float kCameraCatchUp = 4;
// The ring that marks where the avatar goes: its size in canvas pixels, and its height over the sand.
constexpr float kMarkerPixels = 140;
constexpr float kMarkerLift = 0.05f;
// The parrot keeps to this place beside its leader, in the leader's own space, and perches within reach.
const Vec3 kCompanionPlace{0.8f, 1.5f, -0.5f};
constexpr float kCompanionSettles = 0.25f;
constexpr float kCompanionCatchUp = 3;
constexpr float kCompanionTurn = 540;

}  // namespace

void Walker::OnStart() {
  _agent = Self().Find<NavAgent>();
  _animator = Self().Find<Animator>();
}

void Walker::WalkTo(const Vec3& point) { Self().Get<NavAgent>().SetDestination(point); }

bool Walker::IsOnTheWay() const {
  return _agent && (_agent->IsPathPending() || (_agent->HasPath() && _agent->RemainingDistance() > kArrived));
}

bool Walker::IsWalking() const {
  return _agent && glm::length(_agent->Velocity()) > _agent->speed * kWalkingShare;
}

void Walker::OnLateUpdate() {
  if (_animator) _animator->SetInt("iState", IsWalking() ? 1 : 0);
}

void TapToWalk::OnStart() {
  Object& marker = Self().Parent()->AddChild("marker");
  // Lying on the sand, a metre across.
  marker.SetAngles({90, 0, 0});
  ui::Canvas& canvas = marker.Add<ui::Canvas>(ui::Canvas::Space::World);
  canvas.facesCamera = false;
  marker.AddChild("ring").Add<ui::Sprite>("field/marker").SetSize({kMarkerPixels, kMarkerPixels});
  marker.SetActive(false);
  _marker = marker;
}

void TapToWalk::Mark(const Vec3& point) {
  _marker->SetActive(true);
  _marker->SetPosition(point + Vec3(0, kMarkerLift, 0));
  _marker->SetLocalScale(0.5f);
  Motion::Scale(*_marker, 1, 0.25f, Ease::OutBack);
}

void TapToWalk::OnUpdate() {
  if (_marker->IsActive() && !Self().Get<Walker>().IsOnTheWay()) _marker->SetActive(false);

  if (Input::WasPressed()) {
    _pressedAt = Input::Pointer();
    _pressOnGround = !ui::TouchRouter::IsOverWidget(_pressedAt);
  }
  if (!Input::WasReleased() || !std::exchange(_pressOnGround, false)) return;
  if (glm::distance(Input::Pointer(), _pressedAt) > ui::TouchRouter::kDragThreshold) return;

  const Ref<Camera> camera = Camera::Main();
  const auto islands = IslandView::AllLive();
  if (!camera || islands.empty()) return;
  if (const std::optional<Vec3> ground = islands.back()->Pick(camera->RayThrough(_pressedAt))) {
    Self().Get<Walker>().WalkTo(*ground);
    Mark(*ground);
  }
}

void Stroller::OnStart() {
  _home = Self().Position();
  Run(IE_Stroll());
}

Routine Stroller::IE_Stroll() {
  for (;;) {
    const float rest = Random::Range(2.f, 6.f);
    co_await Seconds(rest);
    const Vec3 next = _home + Vec3(Random::Range(-_range, _range), 0, Random::Range(-_range, _range));
    Self().Get<Walker>().WalkTo(next);
  }
}

void Companion::OnLateUpdate() {
  if (!_leader) return;
  const Vec3 perch = _leader->Position() + _leader->Rotation() * kCompanionPlace;
  const Vec3 gap = perch - Self().Position();
  const bool flying = glm::length(gap) > kCompanionSettles;
  Self().SetPosition(Self().Position() + gap * Clamp01(kCompanionCatchUp * Time::Delta()));
  if (flying)
    Self().SetHeading(TurnTowards(Self().Heading(), HeadingOf(gap), kCompanionTurn * Time::Delta()));
  for (const Ref<Animator>& animator : Self().FindAll<Animator>())
    animator->SetInt("iState", flying ? 21 : 0);
}

void FollowCamera::OnStart() {
  if (_target) _looking = _target->Position();
  IslandView::Frame(Self().Get<Camera>(), _looking);
}

void FollowCamera::OnLateUpdate() {
  if (!_target) return;
  _looking = Mix(_looking, _target->Position(), Clamp01(kCameraCatchUp * Time::Delta()));
  IslandView::Frame(Self().Get<Camera>(), _looking);
}

}  // namespace squeeze
