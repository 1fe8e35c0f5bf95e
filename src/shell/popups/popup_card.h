#pragma once

#include <string>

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

}  // namespace squeeze
