#pragma once

#include "engine/ui/sprite.h"

namespace squeeze::ui {

// A value from 0 to 1 that a finger sets along the widget's width: volume, a juice's sweetness. Touching
// anywhere on it moves the thumb there.
class Slider : public Widget {
 public:
  // Exactly 0 at the left end and 1 at the right.
  float Value() const { return _value; }
  // Clamped; tells the change action if the value changed.
  void SetValue(float value);
  // Snaps to this many steps between the ends; 0 is smooth.
  int steps = 0;

  // Optional: the thumb slides along, the fill shows the value.
  Ref<Widget> thumb;
  Ref<Sprite> fill;

  template <class... Binding>
  Slider& OnChange(Binding&&... binding) {
    _onChange = Action<float>(std::forward<Binding>(binding)...);
    SetTouchable(true);
    return *this;
  }
  // The thumb is taken and let go.
  template <class... Binding>
  Slider& OnThumbPress(Binding&&... binding) {
    _onThumbPress = Action<>(std::forward<Binding>(binding)...);
    return *this;
  }
  template <class... Binding>
  Slider& OnThumbRelease(Binding&&... binding) {
    _onThumbRelease = Action<>(std::forward<Binding>(binding)...);
    return *this;
  }

 private:
  void Pressed(Vec2 point) override;
  void Dragged(Vec2 point, Vec2 delta) override;
  void Released() override;
  bool TakesDrags() const override { return true; }
  void OnStart() override { Show(); }

  void Follow(Vec2 point);
  void Show();

  float _value = 0;
  Action<float> _onChange;
  Action<> _onThumbPress;
  Action<> _onThumbRelease;
};

}  // namespace squeeze::ui
