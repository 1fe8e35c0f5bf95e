#pragma once

#include "engine/ui/sprite.h"

namespace squeeze::theme {

// An on/off switch: the knob slides across and the track turns green.
class Toggle : public ui::Sprite {
 public:
  bool IsOn() const { return _on; }
  // Tells the change action, as a tap does.
  void SetOn(bool on);

  template <class... Binding>
  Toggle& OnChange(Binding&&... binding) {
    _onChange = Action<bool>(std::forward<Binding>(binding)...);
    return *this;
  }

 private:
  void Clicked() override { SetOn(!_on); }
  void OnStart() override { Show(false); }
  void Show(bool animated);

  bool _on = false;
  Action<bool> _onChange;
};

}  // namespace squeeze::theme
