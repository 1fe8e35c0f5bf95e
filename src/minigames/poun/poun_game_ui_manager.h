#pragma once

#include "engine/scene/component.h"

namespace squeeze {

class Animator;
class AnimationFunction;

// The temple paper's motions and its question: it opens, fails a figure seen before and comes back, and
// closes at the end; a finished stroke asks whether it is the player's figure.
class PounGameUIManager : public Component {
 public:
  static inline Ref<PounGameUIManager> _this;

  Ref<Animator> _anim;
  Ref<AnimationFunction> _scrAnimationFunction;

  void InitGame();
  void EnableConfirmPopup(bool bEnable);
  void PopupResult(int iResult);
  void PlayEndAnimation();
  void PlayFailAnimation();
  void PlayInitAnimation();
  // The paper has opened: the first play once, then drawing.
  void PaperOpened();
  // The paper has closed: the game's result, and back to the island.
  void PaperClosed();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

}  // namespace squeeze
