/*
 * Plays keyed clips onto the position, rotation, scale, tint, alpha and active state of objects.
 * On each OnAnimate changed parameters may choose a clip, Begin points the channels at its tracks,
 * and Advance moves the time, poses, fires due events and handles the end. Channels outlast a clip
 * change: they keep the rest value from when they were first driven and the last value shown, from
 * which the next clip blends. Callbacks may start or stop clips midway, so _run goes up at each
 * start and stop, and a step that finds it changed gives up.
 */
#include "engine/animation/animator.h"

#include "engine/platform/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/tinted.h"

namespace squeeze {
namespace {

using Property = Clip::Property;

Vec4 ReadRest(const Object& object, Property property) {
  const Quat& rotation = object.LocalRotation();
  // clang-format off
  switch (property) {
    case Property::Position: return {object.LocalPosition(), 0};
    case Property::Angles:   return {rotation.x, rotation.y, rotation.z, rotation.w};
    case Property::Scale:    return {object.LocalScale(), 0};
    case Property::Tint:     return object.Get<Tinted>().Tint().ToVec4();
    case Property::Alpha:    return Vec4(object.Get<Tinted>().Alpha());
    default:                 return Vec4(object.IsActive());
  }
  // clang-format on
}

// The value of a key that leaves the object at rest.
Vec4 Neutral(Property property, const Vec4& rest) {
  // Position and angle keys are offsets and scale keys are factors, so their neutral values are 0
  // and 1. The other properties are absolute, which makes the rest value itself neutral.
  if (property == Property::Position || property == Property::Angles) return {};
  return property == Property::Scale ? Vec4(1) : rest;
}

void Write(Object& object, Property property, const Vec4& rest, const Vec4& value) {
  // clang-format off
  switch (property) {
    // Keys are relative to rest: a rest x of 5 with a key of 2 gives 7.
    case Property::Position: return object.SetLocalPosition(rest + value);
    // The quaternion travels in the Vec4 as x, y, z, w, but the constructor takes w first. With
    // the rest on the left, the key turns the object about its own rest axes.
    case Property::Angles:   return object.SetLocalRotation(Quat(rest.w, rest) * FromAngles(value));
    case Property::Scale:    return object.SetLocalScale(rest * value);
    case Property::Tint:     return object.Get<Tinted>().SetTint(Color::From(value));
    case Property::Alpha:    return object.Get<Tinted>().SetAlpha(value.x);
    // Blending can leave a value between 0 and 1; above one half counts as shown.
    case Property::Active:   return object.SetActive(value.x > .5f);
  }
  // clang-format on
}

}  // namespace

Animator& Animator::Add(Clip clip) {
  // Each clip has its own allocation, so _clip and the channels' track pointers stay valid when
  // _clips grows.
  _clips.push_back(std::make_shared<const Clip>(std::move(clip)));
  return *this;
}

Animator& Animator::AddClips(const std::string& name) {
  const auto set = Resources::Load<ClipSet>("Clips/" + name);
  // Each pointer names one clip but shares ownership of the whole set, so nothing is copied and
  // the set lives as long as one of its clips is held.
  for (const Clip& clip : *set) _clips.emplace_back(set, &clip);
  return *this;
}

Animator& Animator::On(const std::string& event, Action<> action) {
  _handlers[event] = std::move(action);
  return *this;
}

int Animator::GetInt(const std::string& parameter) const {
  return _parameters.contains(parameter) ? _parameters.at(parameter).value : 0;
}

bool Animator::IsTriggered(const std::string& parameter) const {
  return _parameters.contains(parameter) && _parameters.at(parameter).triggered;
}

void Animator::Play(const std::string& name, float fromSecond) {
  const auto clip = std::ranges::find(_clips, name, &Clip::name);
  if (clip == _clips.end()) throw Fault("{} has no clip \"{}\"", Self().Path(), name);
  Begin(**clip, fromSecond);
}

void Animator::OnAnimate() {
  if (_clips.empty()) return;
  FollowParameters();
  // A negative speed counts as 0, which still poses the clip but fires no events and reaches no
  // end.
  Advance(Time::Delta() * std::max(speed, 0.f));
}

void Animator::OnDeactivated() {
  _clip = nullptr;
  // Tells a Pose or FireEvents still on the call stack that its clip is gone.
  ++_run;
  _parameters.clear();
  // The list is emptied before the writes, so a callback that reaches this animator cannot alter
  // the list being walked.
  for (const Channel& channel : std::exchange(_channels, {})) {
    // A clip that ends by hiding its own object leaves it hidden.
    if (!channel.object || (channel.property == Property::Active && channel.object == Self())) continue;
    Write(*channel.object, channel.property, channel.rest, Neutral(channel.property, channel.rest));
  }
}

void Animator::FollowParameters() {
  const Clip* chosen = nullptr;
  bool restarts = false;
  for (auto& [name, parameter] : _parameters) {
    // Setting a parameter to the value already acted on does nothing; a trigger counts each time
    // it is raised.
    if (!parameter.triggered && parameter.value == parameter.actedOn) continue;
    if (const Clip* clip = ClipFor(name, parameter)) {
      chosen = clip;
      restarts = parameter.triggered;
    }
    // Marked as handled even if no clip was found or a later parameter wins, so the change is not
    // looked at again next time.
    parameter.actedOn = parameter.value;
    parameter.triggered = false;
  }
  if (!chosen && !_clip) chosen = _clips.front().get();
  // A changed value that leads to the running clip lets it run on; a trigger starts it over.
  if (chosen && (chosen != _clip || restarts)) Begin(*chosen);
}

// The first clip with one matching condition wins. If clips mention the parameter but none
// matches, the first clip of all is the fallback; if none mentions it, null leaves the current
// clip alone. With a second clip asking for value 1, the value 1 picks it and 0 returns to the
// first.
const Clip* Animator::ClipFor(const std::string& parameter, const Parameter& state) const {
  const Clip* fallback = nullptr;
  for (const auto& clip : _clips) {
    for (const Clip::Condition& condition : clip->conditions) {
      if (condition.parameter != parameter) continue;
      if (condition.isTrigger ? state.triggered : condition.value == state.value) return clip.get();
      fallback = _clips.front().get();
    }
  }
  return fallback;
}

void Animator::Begin(const Clip& clip, float fromSecond) {
  // Must come before _clip is set: with no clip running the blend counts as finished, so the first
  // pose shows at once.
  _blended = _clip ? 0 : clip.blend;
  _clip = &clip;
  _time = fromSecond;
  // Events before the starting second are skipped, one exactly on it still fires. The search needs
  // the events sorted by time.
  _nextEvent =
      std::ranges::lower_bound(clip.events, fromSecond, {}, &Clip::Event::time) - clip.events.begin();
  _ended = false;
  ++_run;
  for (Channel& channel : _channels) {
    // Every channel lets go of its track here. Drive hands one back to those the new clip uses;
    // the others blend to neutral.
    channel.blendFrom = channel.shown;
    channel.track = nullptr;
  }
  for (const Clip::Track& track : clip.tracks) Drive(track);
}

void Animator::Drive(const Clip::Track& track) {
  Ref<Object> object = track.target;
  if (!track.part.empty()) object = track.part == Clip::Track::kSelf ? Self() : Self().FindChild(track.part);
  if (!object) return;

  for (Channel& channel : _channels) {
    // An existing channel is reused with its old rest value. Reading rest anew would take a pose
    // in mid-animation for the object's own.
    if (channel.object != object || channel.property != track.property) continue;
    channel.track = &track;
    return;
  }
  const Vec4 rest = ReadRest(*object, track.property);
  const Vec4 neutral = Neutral(track.property, rest);
  _channels.push_back({object, track.property, rest, neutral, neutral, &track});
}

void Animator::Advance(float seconds) {
  // Once the clip has ended and its blend is done nothing more is written, so other code may move
  // the object.
  if (_ended && _blended >= _clip->blend) return;
  _time += seconds;
  _blended += seconds;
  const bool reachedEnd = !_ended && seconds > 0 && _time >= _clip->length - Time::kTolerance;
  // With a length of 1.0 and a time of 1.25, a looping clip resumes at 0.25. The time is first
  // held at the end so that the last pose and the events there are not missed.
  const float overshoot = std::clamp(_time - _clip->length, 0.f, _clip->length);
  if (reachedEnd) _time = _clip->length;

  const int run = _run;
  Pose();
  // A clip started or stopped during the pose or by an event has already set its own time, so the
  // end handling below must not touch it.
  if (run != _run || seconds == 0 || !FireEvents() || !reachedEnd) return;

  if (_clip->loops) {
    _time = overshoot;
    _nextEvent = 0;
  } else if (!_clip->next.empty()) {
    Play(_clip->next);
  } else {
    _ended = true;
  }
}

void Animator::Pose() {
  // A blend length of 0 takes the first branch, so the division never sees it.
  const float weight = _blended >= _clip->blend ? 1 : Eased(Ease::Smooth, _blended / _clip->blend);
  // By index: showing an object runs its callbacks, which may reach this animator.
  for (size_t i = 0; i < _channels.size(); ++i) {
    Channel& channel = _channels[i];
    if (!channel.object) continue;
    const Vec4 wanted =
        channel.track ? channel.track->Sample(_time) : Neutral(channel.property, channel.rest);
    channel.shown = Mix(channel.blendFrom, wanted, weight);
    // The write comes last because its callbacks may change _channels, after which `channel` must
    // not be used.
    Write(*channel.object, channel.property, channel.rest, channel.shown);
  }
  // What is back at rest belongs to the rules again.
  if (weight == 1) std::erase_if(_channels, [](const Channel& channel) { return !channel.track; });
}

bool Animator::FireEvents() {
  const int run = _run;
  while (_nextEvent < _clip->events.size() && _clip->events[_nextEvent].time <= _time + Time::kTolerance) {
    // The index moves on before the action runs, so an event is not fired again if its action
    // reaches this animator.
    const Clip::Event& event = _clip->events[_nextEvent++];
    const auto handler = _handlers.find(event.name);
    // A handler set through On replaces the event's own action.
    Guarded(handler == _handlers.end() ? event.action : handler->second);
    if (run != _run || !IsAlive()) return false;
  }
  return true;
}

}  // namespace squeeze
