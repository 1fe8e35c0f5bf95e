#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Animator;
namespace ui {
class Sprite;
}

// One row of the mosaic: its tiles all take the same scale.
class ScreenEffectMosaicRow : public Component {
 public:
  void Progress(float p);

  std::vector<Ref<ui::Sprite>> _listBox;
};

// A grid of square tiles over the screen that grow from nothing to cover it, or shrink away.
class ScreenEffectMosaic : public Component {
 public:
  static constexpr int kRows = 20;
  static constexpr int kColumns = 12;
  static constexpr float kTile = 64;

  void Progress(float p);
  void Enable();
  void Disable();

  std::vector<Ref<ScreenEffectMosaicRow>> _listRow;
};

// The island scene's full-screen transitions and the timed effects that the events wait on: fades to and
// from black or white (instant, smooth, or through the mosaic), a plain delay, a vibration, the camera's
// pause, and the next day's rest with the island's lights.
class EventScreenEffectManager : public Component {
 public:
  static inline Ref<EventScreenEffectManager> _this;

  enum FadeType { Mosaic = 0, Instant = 1, Smooth = 2 };
  // A delay's time counts in these.
  static constexpr float kDelayUnit = 0.002f;
  static constexpr float kCameraSeconds = 0.5f;
  static constexpr float kRestSeconds = 3.5f;

  void FadeIn(int iColor, int iType, Action<> action, bool bSmooth = false);
  void FadeOut(int iColor, int iType, Action<> action, bool bSmooth = false);
  void FadeInit();
  bool IsFade() const;
  // The time counts in units of kDelayUnit, as the scripts write it: 500 is a second.
  void Delay(int iTime, Action<> action);
  // Seconds would be read as units: a caller converts nothing.
  void Delay(float, Action<>) = delete;
  void VibrateDevice(int iTime, Action<> action);
  void VibrateCamera(Action<> action);
  void NextDay(Action<> actionUpdate, Action<> actionEnd);
  // Plays the picture of the days left; the action runs at its end.
  void DdayAnimation(int iDays, Action<> actionFinish);
  void SetAreaLightAnim();
  void PlayRestLightAnim(bool bState);

  // The opacity of the fade layer, and whether the mosaic is up.
  float FadeAlpha() const;
  bool IsMosaic() const;

  Ref<ui::Sprite> _sprFade;
  Ref<ScreenEffectMosaic> _scrScreenEffectMosaic;
  // Played while the day turns: the rest picture; the tutorial's cut-ins lay theirs over it.
  Ref<Object> _goRest;

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override;
  Routine FadeInRoutine(int iColor, int iType, Action<> action);
  Routine FadeOutRoutine(int iColor, int iType, Action<> action, bool bSmooth);
  Routine Wait(float seconds, Action<> action);
  Routine NextDayRoutine(Action<> actionUpdate, Action<> actionEnd);
  void ApplyColor(int iColor);
  void SetAlpha(float alpha);
  void ShowMosaic(bool bShow);
  void Block(bool bBlock);

  RoutineHandle _coFade;
  std::vector<Ref<Animator>> _listRestLightAnimator;
  bool _bLightsCollected = false;
};

// Builds the fade layer, the mosaic and the rest picture on their own canvas, over the interface.
EventScreenEffectManager& AddEventScreenEffectManager(Object& parent);

}  // namespace squeeze
