#include "engine/navigation/nav_agent.h"

#include "engine/navigation/detour.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace squeeze {
namespace {

// Closer than this to the end counts as there: float sums along a path miss by a hair.
constexpr float kThere = 1e-4f;
// Falling this far short of a step's goal means that the way is blocked.
constexpr float kBlocked = 0.01f;
// How far above the surface the ground is looked for: more than any polygon strays from it.
constexpr float kGroundProbe = 1.5f;

}  // namespace

void NavAgent::OnEnabled() {
  Rostered::OnEnabled();
  _surfaceVersion = Navigation::Get()._version;
  _onSurface = false;
  Snap(Self().Position());
}

void NavAgent::OnDisabled() {
  Rostered::OnDisabled();
  ResetPath();
}

void NavAgent::SetDestination(const Vec3& destination) {
  _destination = destination;
  _pending = true;
}

void NavAgent::ResetPath() {
  _pending = false;
  _hasPath = false;
  _partial = false;
  _corners.clear();
  _velocity = {};
  _left = 0;
}

float NavAgent::RemainingDistance() const {
  if (_pending) return kUnknown;
  return _hasPath ? CornersLeft(Self().Position()) : _left;
}

void NavAgent::SetStopped(bool stopped) {
  _stopped = stopped;
  if (stopped) _velocity = {};
}

bool NavAgent::Warp(const Vec3& point) {
  ResetPath();
  return Snap(point);
}

bool NavAgent::Snap(const Vec3& point) {
  const Navigation& navigation = Navigation::Get();
  const auto found = navigation._mesh ? navigation._mesh->Nearest(point, kSnapRange) : std::nullopt;
  _onSurface = found.has_value();
  if (!found) return false;
  _poly = found->first;
  Self().SetPosition(OnGround(found->second - Vec3(0, navigation._mesh->data->lift, 0)));
  _placed = Self().Position();
  return true;
}

void NavAgent::Walk(float seconds) {
  const Navigation& navigation = Navigation::Get();
  if (!navigation.HasSurface()) {
    _onSurface = false;
    _velocity = {};
    return;
  }
  // A changed surface, or a move by someone else, puts it back on the ground and sends it along a new path.
  if (_surfaceVersion != navigation._version || !_onSurface || Self().Position() != _placed) {
    _surfaceVersion = navigation._version;
    if (!Snap(Self().Position())) {
      _velocity = {};
      return;
    }
    if (_hasPath) _pending = true;
  }
  if (_pending) Plan();
  if (_stopped || !_hasPath) {
    _velocity = {};
    return;
  }
  Move(seconds);
}

void NavAgent::Plan() {
  Navigation::Mesh::Route route = Navigation::Get()._mesh->Plan(Self().Position(), _destination);
  _pending = false;
  if (route.corners.empty()) {
    ResetPath();
    return;
  }
  _corners = std::move(route.corners);
  _partial = route.cut;
  _hasPath = true;
}

void NavAgent::Move(float seconds) {
  Object& object = Self();
  const Vec3 start = object.Position();
  const float allowance = CornersLeft(start) - stoppingDistance;
  if (allowance <= kThere) {
    Arrive(CornersLeft(start));
    return;
  }
  const Vec3 goal = Advance(start, Steer(start, allowance, seconds));
  const Vec3 reached = Slide(start, goal);

  _velocity = seconds > 0 ? AtHeight((XZ(reached) - XZ(start)) / seconds, 0) : Vec3();
  if (turns && _velocity != Vec3()) {
    object.SetHeading(TurnTowards(object.Heading(), HeadingOf(_velocity), turnRate * seconds));
  }
  object.SetPosition(reached);
  _placed = object.Position();

  if (glm::distance(XZ(reached), XZ(goal)) > kBlocked) {
    // Something on the surface stopped it short of where the path said: look for a new way next step.
    _pending = true;
  } else if (_corners.empty() && _partial) {
    _pending = true;
  } else if (_corners.empty() || CornersLeft(reached) - stoppingDistance <= kThere) {
    Arrive(CornersLeft(reached));
  }
}

float NavAgent::Steer(const Vec3& from, float allowance, float seconds) const {
  const Vec2 ahead = Normalized(XZ(_corners.front()) - XZ(from));
  float wanted = speed;
  if (braking && acceleration > 0) wanted = std::min(wanted, std::sqrt(2 * acceleration * allowance));
  const Vec3 steered = MoveTowards(_velocity, AtHeight(ahead * wanted, 0), acceleration * seconds);
  return std::min(glm::length(steered) * seconds, allowance);
}

Vec3 NavAgent::Advance(const Vec3& from, float distance) {
  // Along the corners, so that a quick walker never cuts one.
  Vec3 goal = from;
  float moved = 0;
  while (moved < distance && !_corners.empty()) {
    const Vec3 corner = _corners.front();
    const float toCorner = glm::length(XZ(corner) - XZ(goal));
    if (toCorner <= distance - moved) {
      goal = corner;
      moved += toCorner;
      _corners.erase(_corners.begin());
    } else {
      goal += AtHeight(Normalized(XZ(corner) - XZ(goal)) * (distance - moved), 0);
      moved = distance;
    }
  }
  return goal;
}

Vec3 NavAgent::Slide(const Vec3& from, const Vec3& to) {
  const Navigation::Mesh& mesh = *Navigation::Get()._mesh;
  Vec3 reached = to;
  dtPolyRef visited[16];
  int visitedCount = 0;
  const dtStatus status = mesh.query->moveAlongSurface(_poly, Floats(from), Floats(to), &mesh.filter,
                                                       &reached.x, visited, &visitedCount, 16);
  if (dtStatusFailed(status) || visitedCount == 0) return from;
  _poly = visited[visitedCount - 1];
  float height = reached.y;
  if (dtStatusSucceed(mesh.query->getPolyHeight(_poly, Floats(reached), &height))) {
    reached.y = height - mesh.data->lift;
  }
  return OnGround(reached);
}

Vec3 NavAgent::OnGround(const Vec3& at) const {
  if (ground == 0) return at;
  const std::optional<RayHit> hit = Physics::Raycast({at + Vec3(0, kGroundProbe, 0), {0, -1, 0}}, ground);
  return hit && hit->point.y > at.y - kGroundProbe ? Vec3(at.x, hit->point.y, at.z) : at;
}

void NavAgent::Nudge(const Vec3& offset) {
  const Vec3 from = Self().Position();
  Self().SetPosition(Slide(from, from + offset));
  _placed = Self().Position();
}

void NavAgent::Arrive(float remaining) {
  ResetPath();
  // Within a hair counts as there, and reads as there.
  _left = std::min(remaining, stoppingDistance);
}

float NavAgent::CornersLeft(const Vec3& from) const {
  float length = 0;
  Vec2 at = XZ(from);
  for (const Vec3& corner : _corners) {
    length += glm::length(XZ(corner) - at);
    at = XZ(corner);
  }
  return length;
}

}  // namespace squeeze
