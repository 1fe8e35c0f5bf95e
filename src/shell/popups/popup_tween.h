#pragma once

#include "engine/scene/component.h"

namespace squeeze {

namespace theme {
class PopIn;
}

// The protocol that every screen, popup and panel keeps with the back key, on the panel's object. Showing
// the panel locks the key, pops the body in, and a moment later asks the owner for its back action
// (`_actionEnableEnd`, which pushes it); the key is free again once the pop-in is over, or when the panel
// goes before that. `Close` is the other half: pop the back action, play the button sound, hide.
class PopupTween : public Component {
 public:
  // The opening lasts this long: the tween and its delay.
  static float OpenSeconds();
  static constexpr float kEnableEndDelay = 0.01f;

  // The body's pop-in, restarted at every showing; may be empty.
  Ref<theme::PopIn> _tsPopup;
  // Runs 0.01 s after the panel shows: the owner pushes its close handler.
  Action<> _actionEnableEnd;
  // When false the panel only locks the key while it opens, and its owner frees it (the reward panels, at
  // the end of their own animation).
  bool _bUnlockAtEnd = true;

  // Shows the panel. Showing it again while it is up starts nothing anew.
  void Show();
  // Pops the newest back action, plays the button sound (unless told not to) and hides the panel.
  void Close(bool bSound = true);
  bool IsShown() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void EnableEnd();
  void TweenEnd();

  bool _bOpening = false;
};

}  // namespace squeeze
