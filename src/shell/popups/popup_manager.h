#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class PopupTween;

// The one card that both modal popups and the title's popup are made of: a title bar, two lines of text and
// the buttons yes, no, ok, a picture ok and a close cross. Buttons are named "yes", "no", "ok", "ok_image"
// and "close"; the title bar "title".
struct PopupCard {
  Ref<Object> _goPopup;  // the panel: a veil and the card
  Ref<Object> _goCard;
  Ref<Object> _goTitle;
  Ref<ui::Label> _labelTitle;
  Ref<ui::Label> _labelText;
  Ref<ui::Label> _labelText2;
  Ref<Object> _goButtonYes;
  Ref<Object> _goButtonNo;
  Ref<Object> _goButtonOk;
  Ref<Object> _goButtonOkAddedSprite;
  Ref<Object> _goButtonClose;
  Ref<ui::Label> _labelButtonYes;
  Ref<ui::Label> _labelButtonNo;
  Ref<ui::Label> _labelButtonOk;
  Ref<ui::Label> _labelButtonOKAddedSprite;
  Ref<ui::Sprite> _sprButtonOk;
  Ref<PopupTween> _tween;

  // Builds it hidden under `parent`, its captions the game's own "btn_ok", "button_conform", "button_cancle".
  static PopupCard Build(Object& parent, std::string name);
  // Shows the title bar only for a title that is not "".
  void SetTexts(const std::string& strTitle, const std::string& strText) const;
  void ShowButtons(bool bYesNo, bool bOk, bool bOkImage, bool bClose) const;
};

// The game scene's modal popup: a refusal or an error with one OK, or a question answered yes (1) or no (0).
// It hides the joystick while open, and the back key answers it: close first, then OK, then no.
class PopupManager : public Component {
 public:
  static inline Ref<PopupManager> _this;

  void PopupOk(const std::string& strTitle, const std::string& strText, Action<> action, bool bFront = false,
               bool bUseButtonClose = false);
  void PopupOkAddedImage(const std::string& strTitle, const std::string& strText, Action<> action,
                         const std::string& strButtonSprite = "", const std::string& strButtonText = "",
                         bool bFront = false, bool bUseButtonClose = false);
  void PopupYesNo(const std::string& strTitle, const std::string& strText, Action<int> action,
                  const std::string& strButtonYes = "", const std::string& strButtonNo = "",
                  bool bFront = false, bool bUseButtonClose = false);
  // The event scripts' question: the answer comes with the script's popup index.
  void PopupYesNo(const std::string& strTitle, const std::string& strText, int iEventPopupIndex,
                  Action<int, int> action, bool bFront = false, bool bUseButtonClose = false);
  void PopupItemNew(const std::string& strTitle, const std::string& strText, Action<> action);

  bool IsEnable() const { return _bEnablePopup; }
  void ReserveGameUI() { _bReserveGameUI = true; }
  void PopupFor3D();
  Ref<Object> GetPopup() const { return _card._goPopup; }

  void ButtonPopupOk();
  void ButtonPopupItemNew();
  void ButtonPopupYes();
  void ButtonPopupNo();
  void ButtonClose();
  // Once the panel is up: pushes the back action.
  void SetTweenEndAction();
  void PopupClose();

  PopupCard _card;
  Action<> _action;
  Action<int> _actionPopup;
  Action<int, int> _actionPopupEvent;
  Vec3 _vec3Ori{};
  int _iEventPopupIndex = 0;
  bool _bEnablePopup = false;
  bool _bReserveGameUI = false;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  void Open(const std::string& strTitle, const std::string& strText, bool bFront);
  void Answer(int iAnswer);
};

// Builds the game scene's popup under `parent` and returns its manager.
PopupManager& AddPopupManager(Object& parent);

}  // namespace squeeze
