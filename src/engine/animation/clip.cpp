/*
 * Builds clips by chained calls and reads a track's value at a given moment. Each track builder
 * widens its keys to Vec4 through AddTrack, so one Sample serves positions, colours, factors and
 * switches alike. Nothing here sorts the keys: Sample's binary search needs them handed over in
 * time order.
 */
#include "engine/animation/clip.h"

#include "engine/scene/object.h"

namespace squeeze {
namespace {

Vec4 Widen(const Vec3& value) { return {value, 0}; }
Vec4 Widen(const Color& value) { return value.ToVec4(); }
// A bool key converts to float and lands here, so true becomes 1 in all four components. A uniform
// factor fills x, y and z the same way.
Vec4 Widen(float value) { return Vec4(value); }

template <class Value>
Clip& AddTrack(Clip& clip, Object& object, Clip::Property property, const Keys<Value>& keys) {
  Clip::Track& track = clip.tracks.emplace_back(Clip::Track{.property = property, .target = object});
  for (const Keyframe<Value>& key : keys) track.keys.push_back({key.time, Widen(key.value), key.ease});
  return clip;
}

}  // namespace

Vec4 Clip::Track::Sample(float time) const {
  if (keys.empty()) throw Fault("a clip has a track without keys");
  // Finds the first key later than `time`, so the key before it is at or before `time` and the
  // division below never meets a zero span, even with two keys at one time. With keys at 0 and
  // 0.3, time 0.15 gives 0.5 before easing.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec4>::time);
  if (after == keys.begin()) return after->value;
  const auto before = after - 1;
  // Past the last key its value holds. Active has no halfway state, so it switches when a key's
  // time is reached.
  if (after == keys.end() || property == Property::Active) return before->value;
  return Mix(before->value, after->value,
             Eased(after->ease, (time - before->time) / (after->time - before->time)));
}

Clip& Clip::When(std::string parameter, int value) {
  conditions.push_back({std::move(parameter), value});
  return *this;
}

Clip& Clip::WhenTriggered(std::string trigger) {
  conditions.push_back({.parameter = std::move(trigger), .isTrigger = true});
  return *this;
}

Clip& Clip::Loop() {
  loops = true;
  return *this;
}

Clip& Clip::Then(std::string nextClip) {
  next = std::move(nextClip);
  return *this;
}

Clip& Clip::Move(Object& object, const Keys<Vec3>& offsets) {
  return AddTrack(*this, object, Property::Position, offsets);
}

Clip& Clip::Turn(Object& object, const Keys<Vec3>& angles) {
  return AddTrack(*this, object, Property::Angles, angles);
}

Clip& Clip::Stretch(Object& object, const Keys<Vec3>& factors) {
  return AddTrack(*this, object, Property::Scale, factors);
}

Clip& Clip::Scale(Object& object, const Keys<float>& factors) {
  return AddTrack(*this, object, Property::Scale, factors);
}

Clip& Clip::Tint(Object& object, const Keys<Color>& colors) {
  return AddTrack(*this, object, Property::Tint, colors);
}

Clip& Clip::Fade(Object& object, const Keys<float>& alphas) {
  return AddTrack(*this, object, Property::Alpha, alphas);
}

Clip& Clip::Show(Object& object, const Keys<bool>& active) {
  return AddTrack(*this, object, Property::Active, active);
}

Clip& Clip::At(float time, Action<> action) {
  // Inserting behind events of equal time keeps the list sorted and leaves simultaneous events in
  // the order they were added.
  events.insert(std::ranges::upper_bound(events, time, {}, &Event::time), {time, "", std::move(action)});
  return *this;
}

}  // namespace squeeze
