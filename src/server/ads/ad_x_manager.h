#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The rewarded video: the game's own short clip, which the player may close at any moment. Watched to its
// end it earns its reward. It is shown over everything, takes every touch and the back key while it plays,
// and tells the offers of the scene loaded last how it went, always from its own step: rewarded, closed
// before the reward, or not shown at all. It is made on first use and outlives the scenes.
class AdXManager : public Component {
 public:
  // How long the clip plays before it earns its reward.
  static constexpr float kClipSeconds = 5;

  // The live one; made, kept across scenes, when there is none.
  static AdXManager& _this();
  static bool Exists() { return static_cast<bool>(__this); }

  // The outcomes, replacing those set before. The message of a failure is for the log.
  void SetAction(Action<> onVideoAdRewarded, Action<std::string> onVideoShowFail, Action<> onVideoClosed);
  void DeleteAction();
  // Makes the next clip ready; it is ready in the next step.
  void LoadRV();
  // Plays the ready clip, or answers at once that none is ready.
  void ShowRV();
  bool IsShowing() const { return _goClip && _goClip->IsActiveInScene(); }
  // The clip's cross: it stops, earned or not.
  void ButtonClose();

  Ref<Object> _goClip;
  Ref<ui::Sprite> _sprProgress;
  Ref<ui::Label> _labelWait;
  Ref<Object> _goPicture;

 private:
  static inline Ref<AdXManager> __this;

  void OnUpdate() override;
  void Play(float fStep);
  void Closed();

  Action<> OnVideoAdRewarded;
  Action<std::string> OnVideoShowFail;
  Action<> OnVideoClosed;
  std::string _strLoadFailMsg;
  bool _bLoading = false;
  bool _bLoaded = false;
  float _fPlayed = 0;
  // Set as the clip goes, handled in the next step.
  bool _bRewardedAdEarned = false;
  bool _bRewardedAdClosed = false;
  bool _bEarnedThisClip = false;
};

}  // namespace squeeze
