#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// The story's screen effects: delays, fades, the mosaic, shakes and the days-left picture.
// TODO: play each effect and finish it when it is over; until then each finishes at once.
class EventScreenEffectManager : public Component {
 public:
  static inline Ref<EventScreenEffectManager> _this;

  void Delay(float fSeconds, Action<> action) { (void)fSeconds, action(); }
  void FadeIn(int iColor, int iType, Action<> action, bool bSmooth) {
    (void)iColor, (void)iType, (void)bSmooth, action();
  }
  void FadeOut(int iColor, int iType, Action<> action, bool bSmooth) {
    (void)iColor, (void)iType, (void)bSmooth, action();
  }
  void VibrateCamera(Action<> action) { action(); }
  void VibrateDevice(Action<> action) { action(); }
  void DdayAnimation(int iDay, Action<> action) { (void)iDay, action(); }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
