/*
 * Moves characters on foot through a navigation agent and a companion by easing its position
 * directly, and sets the "iState" animation of each. A Stroller drives the Walker on its own
 * object, sending it to random points from an endless routine. Walker and Companion choose their
 * animation in the late update, from the agent's speed or the distance left.
 */
#include "field/walker.h"

#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/random.h"
#include "engine/scene/time.h"

namespace squeeze {
namespace {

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

void Stroller::OnStart() {
  _home = Self().Position();
  Run(IE_Stroll());
}

Routine Stroller::IE_Stroll() {
  for (;;) {
    const float rest = Random::Range(2.f, 6.f);
    co_await Seconds(rest);
    // Measured from the starting place, not the current one, so strolls never drift away: with a
    // range of 3, both offsets stay within -3 to 3.
    const Vec3 next = _home + Vec3(Random::Range(-_range, _range), 0, Random::Range(-_range, _range));
    Self().Get<Walker>().WalkTo(next);
  }
}

void Companion::OnLateUpdate() {
  if (!_leader) return;
  const Vec3 perch = _leader->Position() + _leader->Rotation() * kCompanionPlace;
  const Vec3 gap = perch - Self().Position();
  const bool flying = glm::length(gap) > kCompanionSettles;
  // Closes a share of the gap each frame, 3 * 0.02 = 0.06 at 50 frames a second. The clamp stops a
  // frame longer than a third of a second from overshooting the perch.
  Self().SetPosition(Self().Position() + gap * Clamp01(kCompanionCatchUp * Time::Delta()));
  if (flying)
    Self().SetHeading(TurnTowards(Self().Heading(), HeadingOf(gap), kCompanionTurn * Time::Delta()));
  for (const Ref<Animator>& animator : Self().FindAll<Animator>())
    animator->SetInt("iState", flying ? 21 : 0);
}

}  // namespace squeeze
