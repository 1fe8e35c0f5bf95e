#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/object.h"
#include "engine/scene/tinted.h"

namespace squeeze {

// A change from one value to another that stays on its object, to be paused and played again. Enabled means
// running, and disabling keeps the progress. At its end it disables itself.
class Tween : public Component {
 public:
  enum class Loop { Once, Repeat, BackAndForth };

  // From 0 to 1, before easing.
  float Progress() const;
  // Goes back to the start and shows it. It runs on if it was running.
  void Reset();
  void Restart();

  float duration = 1;  // a change in mid-run changes only the rate
  float delay = 0;
  Ease ease = Ease::Linear;
  Loop loop = Loop::Once;
  // May restart the tween. A finished tween that is merely enabled does not finish again.
  Action<> onFinished;

 protected:
  virtual void Show(float eased) = 0;

 private:
  void OnAnimate() override;

  double _cycles = 0;
  float _waited = 0;
  bool _finished = false;
};

template <class Value>
class ValueTween : public Tween {
 public:
  ValueTween(Value fromValue, Value toValue, float seconds, Ease curve = Ease::Linear)
      : from(fromValue), to(toValue) {
    duration = seconds;
    ease = curve;
  }

  Value from;
  Value to;
};

// The local position, angles and scale: `card.Add<ScaleTween>(Vec3(0), Vec3(1), 0.4f, Ease::OutBack)`.
template <void (Object::*kSet)(const Vec3&)>
class TransformTween : public ValueTween<Vec3> {
 public:
  using ValueTween::ValueTween;

 private:
  void Show(float eased) override { (Self().*kSet)(Mix(from, to, eased)); }
};
using PositionTween = TransformTween<&Object::SetLocalPosition>;
using RotationTween = TransformTween<&Object::SetLocalAngles>;
using ScaleTween = TransformTween<&Object::SetLocalScale>;

// The tint of the widget, panel or model on the same object.
class ColorTween : public ValueTween<Color> {
 public:
  using ValueTween::ValueTween;

 private:
  void Show(float eased) override { Self().Get<Tinted>().SetTint(Mix(from, to, eased)); }
};

class AlphaTween : public ValueTween<float> {
 public:
  using ValueTween::ValueTween;

 private:
  void Show(float eased) override { Self().Get<Tinted>().SetAlpha(Mix(from, to, eased)); }
};

// From the place, rotation and scale of one object to those of another.
class PoseTween : public ValueTween<Ref<Object>> {
 public:
  using ValueTween::ValueTween;

 private:
  void Show(float eased) override;
};

}  // namespace squeeze
