/*
 * Turns a panel's activation into a timed lock on the back key: OnEnabled locks it and schedules
 * EnableEnd and TweenEnd, and OnDisabled cancels what is still pending.
 */
#include "shell/popups/popup_tween.h"

#include "core/tables/game_data_define.h"
#include "engine/scene/object.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"

namespace squeeze {

float PopupTween::OpenSeconds() { return GameDataDefine::_gPopupTween + GameDataDefine::_gPopupTweenDelay; }

void PopupTween::Show() { Self().SetActive(true); }

bool PopupTween::IsShown() const { return Self().IsActiveInScene(); }

void PopupTween::Close(bool bSound) {
  // This pops the newest action, whoever pushed it, so stacked panels must close in the reverse
  // order of their opening.
  if (BackManager::_this) BackManager::_this->DeleteAction();
  if (bSound) AudioManager::This().PlaySound(GameSound::MenuSelect);
  Self().SetActive(false);
}

void PopupTween::OnEnabled() {
  _bOpening = true;
  if (BackManager::_this) BackManager::_this->_bTouch = true;
  CallAfter(kEnableEndDelay, &PopupTween::EnableEnd);
  if (_bUnlockAtEnd) CallAfter(OpenSeconds(), &PopupTween::TweenEnd);
}

void PopupTween::OnDisabled() {
  // Otherwise a pending EnableEnd could still push a back action for a panel that is already
  // hidden.
  CancelCalls();
  // A panel that goes before its opening is over frees the key itself, or the key stays dead.
  if (_bOpening && _bUnlockAtEnd && BackManager::_this) BackManager::_this->_bTouch = false;
  _bOpening = false;
}

void PopupTween::EnableEnd() { _actionEnableEnd(); }

void PopupTween::TweenEnd() {
  _bOpening = false;
  if (BackManager::_this) BackManager::_this->_bTouch = false;
}

}  // namespace squeeze
