#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace squeeze {

// Walks its object over the navigation surface to a destination. It moves in the physics phase, so that
// triggers see where it went in the same step.
class NavAgent final : public Rostered<NavAgent> {
 public:
  static constexpr float kUnknown = std::numeric_limits<float>::infinity();

  // ---- How it moves. Speed in units a second, acceleration in units a second squared, turn rate in
  // degrees a second. A walker steps aside from any agent closer than their two radii; the baked surface
  // keeps it a walker's radius from walls and obstacles.
  float speed = 3.5f;
  float acceleration = 8;
  float turnRate = 360;
  float radius = 0.3f;
  // It has arrived when this close to the destination, along the path.
  float stoppingDistance = 0;
  // Slows down so as to stop at the end, rather than arriving at full speed.
  bool braking = true;
  // Turns its object to face where it goes, at the turn rate. Heading 0 faces +Z.
  bool turns = true;
  // The layers of the ground that its feet stand on, if any. The surface's polygons know the heights of
  // their corners alone, and may span a ledge or a slope: where they do, the agent stands where a ray down
  // meets that ground instead.
  LayerMask ground = 0;

  // ---- Where it goes. The path is found in the next step: until then it is pending. An unreachable
  // destination is replaced by the reachable point nearest to it.
  void SetDestination(const Vec3& destination);
  const Vec3& Destination() const { return _destination; }
  void ResetPath();
  bool IsPathPending() const { return _pending; }
  bool HasPath() const { return _hasPath; }
  // Along the path. kUnknown while it is pending: a destination just set never reads as reached.
  float RemainingDistance() const;
  // Exactly zero when it has arrived, and while it stands.
  const Vec3& Velocity() const { return _velocity; }

  // A stopped agent stands where it is and keeps its path, to go on when let go.
  bool IsStopped() const { return _stopped; }
  void SetStopped(bool stopped);

  // Puts it at the walkable point nearest to this one, and drops its path. False if there is none near.
  bool Warp(const Vec3& point);
  // Whether it stands on the surface.
  bool IsOnSurface() const { return _onSurface; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Navigation;

  // The point on the ground under or over `at`, or `at` itself without ground.
  Vec3 OnGround(const Vec3& at) const;
  // One scaled step of walking.
  void Walk(float seconds);
  bool Snap(const Vec3& point);
  void Plan();
  void Move(float seconds);
  // How far to go this step, at most `allowance`.
  float Steer(const Vec3& from, float allowance, float seconds) const;
  // The point that far along the path, dropping the corners passed.
  Vec3 Advance(const Vec3& from, float distance);
  // As far towards the point as the surface allows.
  Vec3 Slide(const Vec3& from, const Vec3& to);
  void Arrive(float remaining);
  // Under way, and moving.
  bool IsWalking() const { return _onSurface && _hasPath && !_pending && !_stopped && _velocity != Vec3(); }
  // Moves it along the surface without changing its path.
  void Nudge(const Vec3& offset);
  float CornersLeft(const Vec3& from) const;

  Vec3 _destination;
  std::vector<Vec3> _corners;  // of the path, the next first
  Vec3 _velocity;
  Vec3 _placed;  // where it last put its object, to notice when something else moves it
  uint32_t _poly = 0;
  uint64_t _surfaceVersion = 0;
  float _left = 0;  // what was left of the last path on arrival
  bool _pending = false;
  bool _hasPath = false;
  bool _partial = false;  // the path ends short of the goal only because it grew too long
  bool _stopped = false;
  bool _onSurface = false;
};

}  // namespace squeeze
