#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/object.h"

namespace squeeze {

// A tween for one use, from wherever the object is when it begins:
//
//   Motion::LocalMove(*_goBar, {0, -200, 0}, 0.2f).Then({this, &Menu::DisableEnd});
//   Motion::Scale(tag, 1.1f, 0.5f, Ease::OutBack).After(0.1f);
//
// It waits while its object is inactive. When it begins, it ends the object's earlier motion of the same
// kind, whose callback then never runs.
class Motion : public Component {
 public:
  static Motion& Move(Object& object, const Vec3& to, float seconds, Ease ease = Ease::Linear);
  static Motion& LocalMove(Object& object, const Vec3& to, float seconds, Ease ease = Ease::Linear);
  // These take the shorter way round.
  static Motion& Turn(Object& object, const Vec3& angles, float seconds, Ease ease = Ease::Linear);
  static Motion& LocalTurn(Object& object, const Vec3& angles, float seconds, Ease ease = Ease::Linear);
  static Motion& Scale(Object& object, const Vec3& to, float seconds, Ease ease = Ease::Linear);
  static Motion& Scale(Object& object, float to, float seconds, Ease ease = Ease::Linear);
  // The alpha of the widget, panel or model on the object.
  static Motion& Fade(Object& object, float alpha, float seconds, Ease ease = Ease::Linear);
  // Leaves the object where it is, and runs no callbacks.
  static void StopAll(Object& object);

  Motion& After(float delay);
  Motion& Then(Action<> action);

  // How one kind of motion reads and writes its object.
  struct Channel;
  Motion(const Channel& channel, const Vec4& to, float seconds, Ease ease)
      : _channel(channel), _to(to), _seconds(seconds), _ease(ease) {}

 private:
  void OnAnimate() override;
  void Begin();

  const Channel& _channel;
  Vec4 _from;
  Vec4 _to;
  float _seconds;
  Ease _ease;
  float _elapsed = 0;  // negative during the delay
  bool _begun = false;
  Action<> _then;
};

}  // namespace squeeze
