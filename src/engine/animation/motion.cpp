/*
 * Moves, turns, scales or fades an object once, as a component that removes itself on arrival. The
 * static starters pair a target value with a channel, which knows how to read and write one
 * property. OnAnimate counts down the delay, calls Begin to take the starting value, then writes
 * the eased mix at each step.
 */
#include "engine/animation/motion.h"

#include "engine/scene/time.h"
#include "engine/scene/tinted.h"

namespace squeeze {

struct Motion::Channel {
  // Motions of equal kind displace each other, so a world move ends a local one and the reverse.
  enum class Kind { Place, Rotation, Scale, Alpha };

  Kind kind;
  Vec4 (*read)(const Object&);
  void (*write)(Object&, const Vec4&);
};

namespace {

using Channel = Motion::Channel;

// The accessors are template arguments so that the lambdas capture nothing and can become plain
// function pointers.
template <auto kGet, void (Object::*kSet)(const Vec3&)>
constexpr Channel TransformChannel(Channel::Kind kind) {
  return {kind, [](const Object& object) { return Vec4((object.*kGet)(), 0); },
          [](Object& object, const Vec4& value) { (object.*kSet)(value); }};
}

// Each Motion keeps a reference to its channel, so these must be constants that outlive it, not
// temporaries.
constexpr auto kPlace = TransformChannel<&Object::Position, &Object::SetPosition>(Channel::Kind::Place);
constexpr auto kLocalPlace =
    TransformChannel<&Object::LocalPosition, &Object::SetLocalPosition>(Channel::Kind::Place);
constexpr auto kAngles = TransformChannel<&Object::Angles, &Object::SetAngles>(Channel::Kind::Rotation);
constexpr auto kLocalAngles =
    TransformChannel<&Object::LocalAngles, &Object::SetLocalAngles>(Channel::Kind::Rotation);
constexpr auto kScale = TransformChannel<&Object::LocalScale, &Object::SetLocalScale>(Channel::Kind::Scale);
constexpr Channel kAlpha{Channel::Kind::Alpha,
                         [](const Object& object) { return Vec4(object.Get<Tinted>().Alpha()); },
                         [](Object& object, const Vec4& value) { object.Get<Tinted>().SetAlpha(value.x); }};

}  // namespace

Motion& Motion::Move(Object& object, const Vec3& to, float seconds, Ease ease) {
  return object.Add<Motion>(kPlace, Vec4(to, 0), seconds, ease);
}

Motion& Motion::LocalMove(Object& object, const Vec3& to, float seconds, Ease ease) {
  return object.Add<Motion>(kLocalPlace, Vec4(to, 0), seconds, ease);
}

Motion& Motion::Turn(Object& object, const Vec3& angles, float seconds, Ease ease) {
  return object.Add<Motion>(kAngles, Vec4(angles, 0), seconds, ease);
}

Motion& Motion::LocalTurn(Object& object, const Vec3& angles, float seconds, Ease ease) {
  return object.Add<Motion>(kLocalAngles, Vec4(angles, 0), seconds, ease);
}

Motion& Motion::Scale(Object& object, const Vec3& to, float seconds, Ease ease) {
  return object.Add<Motion>(kScale, Vec4(to, 0), seconds, ease);
}

Motion& Motion::Scale(Object& object, float to, float seconds, Ease ease) {
  return Scale(object, Vec3(to), seconds, ease);
}

Motion& Motion::Fade(Object& object, float alpha, float seconds, Ease ease) {
  return object.Add<Motion>(kAlpha, Vec4(alpha), seconds, ease);
}

void Motion::StopAll(Object& object) {
  for (const Ref<Motion>& motion : object.FindAll<Motion>()) {
    if (motion) motion->RemoveFromObject();
  }
}

Motion& Motion::After(float delay) {
  // Overwrites the time counted so far, so it belongs right after the motion is made.
  _elapsed = -delay;
  return *this;
}

Motion& Motion::Then(Action<> action) {
  _then = std::move(action);
  return *this;
}

void Motion::OnAnimate() {
  if (Time::Delta() == 0) return;
  _elapsed += Time::Delta();
  if (_elapsed < Time::kTolerance) return;
  if (!_begun) Begin();

  // Checked before dividing: a motion of zero seconds arrives at once and never divides by zero.
  // Arrival writes the target itself, so no rounding is left over.
  const bool arrived = _elapsed >= _seconds - Time::kTolerance;
  _channel.write(Self(), arrived ? _to : Mix(_from, _to, Eased(_ease, _elapsed / _seconds)));
  if (!arrived) return;
  // Leaves the object first, so a callback that looks for motions or starts one does not compete
  // with this one.
  RemoveFromObject();
  _then();
}

void Motion::Begin() {
  for (const Ref<Motion>& other : Self().FindAll<Motion>()) {
    // This motion's own flag is still false, so it passes over itself, and those still waiting out
    // a delay are spared until their turn.
    if (other->_begun && other->_channel.kind == _channel.kind) other->RemoveFromObject();
  }
  _begun = true;
  // Read now and not at creation, so a delayed motion continues from wherever the object has got
  // to.
  _from = _channel.read(Self());
  // Shifts the start by whole turns until each axis is at most 180 degrees from the target. From
  // 350 to 10, the rounded quotient is -1, so the start becomes -10 and the object turns 20
  // degrees forward, not 340 back.
  if (_channel.kind == Channel::Kind::Rotation) _from += 360.f * glm::round((_to - _from) / 360.f);
}

}  // namespace squeeze
