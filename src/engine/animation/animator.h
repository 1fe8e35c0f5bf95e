#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace squeeze {

// Plays one clip at a time, chosen by its parameters. The first clip is the default: it plays at the start,
// and for a value that no clip names.
//
// Disabling it freezes the pose. Deactivating its object puts the pose back, clears the parameters, and so
// starts over.
class Animator : public Component {
 public:
  Animator& Add(Clip clip);
  // All of the resource "Clips/<name>".
  Animator& AddClips(const std::string& name);
  // What an event of a content clip does. An interrupted clip fires no more events.
  Animator& On(const std::string& event, Action<> action);

  // A change takes effect when the clips next move on. An unchanged value restarts nothing.
  void SetInt(const std::string& parameter, int value) { _parameters[parameter].value = value; }
  int GetInt(const std::string& parameter) const;
  void SetBool(const std::string& parameter, bool value) { SetInt(parameter, value); }
  bool GetBool(const std::string& parameter) const { return GetInt(parameter) != 0; }
  void SetTrigger(const std::string& parameter) { _parameters[parameter].triggered = true; }
  bool IsTriggered(const std::string& parameter) const;

  // Starts a clip by name, whatever the parameters say.
  void Play(const std::string& clip, float fromSecond = 0);
  // Empty before the first step.
  std::string CurrentClip() const { return _clip ? _clip->name : ""; }

  float speed = 1;

 private:
  struct Parameter {
    int value = 0;
    int actedOn = 0;
    bool triggered = false;
  };

  // One property of one object, for as long as clips drive it.
  struct Channel {
    Ref<Object> object;
    Clip::Property property;
    Vec4 rest;
    Vec4 shown;
    Vec4 blendFrom;
    const Clip::Track* track = nullptr;  // none while it glides back to rest
  };

  void OnAnimate() override;
  void OnDeactivated() override;

  void FollowParameters();
  const Clip* ClipFor(const std::string& parameter, const Parameter& state) const;
  void Begin(const Clip& clip, float fromSecond = 0);
  void Drive(const Clip::Track& track);
  void Advance(float seconds);
  void Pose();
  // False if a handler has stopped or replaced the clip.
  bool FireEvents();

  std::vector<std::shared_ptr<const Clip>> _clips;
  std::map<std::string, Parameter> _parameters;
  std::map<std::string, Action<>> _handlers;
  std::vector<Channel> _channels;

  const Clip* _clip = nullptr;
  float _time = 0;
  float _blended = 0;  // seconds since the clip began
  size_t _nextEvent = 0;
  bool _ended = false;
  int _run = 0;  // counts beginnings, so that a handler's restart is noticed
};

}  // namespace squeeze
