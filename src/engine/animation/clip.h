#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/scene/action.h"

namespace squeeze {

class Object;

// A value at a time. `ease` shapes the way to it from the key before.
template <class Value>
struct Keyframe {
  float time;
  Value value;
  Ease ease = Ease::Smooth;
};

template <class Value>
using Keys = std::vector<Keyframe<Value>>;

// Keys and events over time, and the parameter values at which an Animator plays them. Models get theirs from
// content files; a screen's layout makes its own:
//
//   animator.Add(Clip("open", 0.3f)
//                    .When("iState", 2)
//                    .Move(bar, {{0, {0, -200, 0}}, {0.3f, {}, Ease::OutBack}})
//                    .AtEnd({menu, &Menu::AnimationEnd, 2}));
struct Clip {
  // The first three change the pose that the object has without the clip: an offset, a turn, a factor.
  enum class Property : int32_t { Position, Angles, Scale, Tint, Alpha, Active };

  struct Track {
    static constexpr std::string_view kSelf = "self";

    Vec4 Sample(float time) const;
    void Fields(auto& field) { field(part, property, keys); }

    // An object below the animator's, by name, or kSelf for the animator's own. One that is missing is
    // skipped, so that one clip serves models with and without a tail.
    std::string part;
    Property property;
    Keys<Vec4> keys;     // in time order
    Ref<Object> target;  // in place of `part`, for clips made in code
  };

  struct Event {
    void Fields(auto& field) { field(time, name); }

    float time;
    std::string name;  // see Animator::On
    Action<> action;   // in place of `name`, for clips made in code
  };

  // A bool is 0 or 1. A trigger has no value.
  struct Condition {
    void Fields(auto& field) { field(parameter, value, isTrigger); }

    std::string parameter;
    int value = 0;
    bool isTrigger = false;
  };

  Clip() = default;
  Clip(std::string clipName, float seconds) : name(std::move(clipName)), length(seconds) {}

  Clip& When(std::string parameter, int value);
  Clip& WhenTriggered(std::string trigger);
  Clip& Loop();
  Clip& Then(std::string nextClip);

  Clip& Move(Object& object, const Keys<Vec3>& offsets);
  Clip& Turn(Object& object, const Keys<Vec3>& angles);
  Clip& Stretch(Object& object, const Keys<Vec3>& factors);
  Clip& Scale(Object& object, const Keys<float>& factors);
  Clip& Tint(Object& object, const Keys<Color>& colors);
  Clip& Fade(Object& object, const Keys<float>& alphas);
  Clip& Show(Object& object, const Keys<bool>& active);
  Clip& At(float time, Action<> action);
  Clip& AtEnd(Action<> action) { return At(length, std::move(action)); }

  void Fields(auto& field) { field(name, length, loops, blend, next, conditions, tracks, events); }

  std::string name;
  float length = 0;
  bool loops = false;
  float blend = 0;                    // seconds to glide in from the pose before
  std::string next;                   // plays after the end; without one, the last pose holds
  std::vector<Condition> conditions;  // any of them starts the clip
  std::vector<Track> tracks;
  std::vector<Event> events;  // in time order
};

// The resource "Clips/<name>".
using ClipSet = std::vector<Clip>;

}  // namespace squeeze
