/*
 * Runs one popup card from opening to answer. Opening takes two steps: Open shows the panel with
 * its texts, then ShowOk or ShowYesNo picks the buttons and stores the action. When the panel's
 * tween has ended, SetTweenEndAction gives the back key the handler that fits the active buttons.
 * A button closes the panel first and then runs the stored action, so the popup is already free
 * when the answer arrives.
 */
#include "shell/popups/modal_popup.h"

#include "core/tables/excel_data_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"

namespace squeeze {
namespace {

// The body text of the OK kinds.
constexpr Color kOkText = Color::Bytes(55, 53, 49);
constexpr float kFront = 80;

}  // namespace

void ModalPopup::BuildCard(const std::string& name) {
  _card = PopupCard::Build(Self(), name);
  _card._goButtonYes->Get<ui::Sprite>().OnClick(*this, &ModalPopup::ButtonPopupYes);
  _card._goButtonNo->Get<ui::Sprite>().OnClick(*this, &ModalPopup::ButtonPopupNo);
  _card._goButtonOk->Get<ui::Sprite>().OnClick(*this, &ModalPopup::ButtonPopupOk);
  // The picture OK shares the plain one's handler, so the action stored by ShowOk serves both.
  _card._goButtonOkAddedSprite->Get<ui::Sprite>().OnClick(*this, &ModalPopup::ButtonPopupOk);
  _card._goButtonClose->Get<ui::Sprite>().OnClick(*this, &ModalPopup::ButtonClose);
  _card._tween->_actionEnableEnd = {*this, &ModalPopup::SetTweenEndAction};
}

void ModalPopup::Open(const std::string& strTitle, const std::string& strText, bool bFront) {
  _bEnablePopup = true;
  _card._goPopup->SetActive(true);
  _card.SetTexts(strTitle, strText);
  if (bFront) PopupMoveFront();
}

void ModalPopup::ShowOk(Action<> action, bool bUseButtonClose) {
  _card.ShowButtons(false, true, false, bUseButtonClose);
  _card._labelText->SetTint(kOkText);
  _action = std::move(action);
}

void ModalPopup::ShowYesNo(Action<int> action, const std::string& strButtonYes,
                           const std::string& strButtonNo, bool bUseButtonClose) {
  _card.ShowButtons(true, false, false, bUseButtonClose);
  const ExcelDataManager& texts = ExcelDataManager::Get();
  _card._labelButtonYes->SetText(strButtonYes.empty() ? texts.GetGameText("button_conform") : strButtonYes);
  _card._labelButtonNo->SetText(strButtonNo.empty() ? texts.GetGameText("button_cancle") : strButtonNo);
  _actionPopup = std::move(action);
  // Answer runs both actions, so the one of the other kind is cleared; otherwise the asker of an
  // earlier question would be answered again.
  _actionPopupEvent = nullptr;
}

void ModalPopup::ShowYesNo(int iEventPopupIndex, Action<int, int> action, bool bUseButtonClose) {
  _card.ShowButtons(true, false, false, bUseButtonClose);
  _iEventPopupIndex = iEventPopupIndex;
  _actionPopupEvent = std::move(action);
  _actionPopup = nullptr;
}

// Asks the buttons themselves, so ShowButtons must have run before the tween ends. A question with
// a cross puts ButtonClose on the back key, which gives no answer; without the cross the back key
// counts as no and answers 0.
void ModalPopup::SetTweenEndAction() {
  if (!BackManager::_this) return;
  if (_card._goButtonClose->IsActive()) {
    BackManager::_this->AddAction({this, &ModalPopup::ButtonClose});
  } else if (_card._goButtonOk->IsActive() || _card._goButtonOkAddedSprite->IsActive()) {
    BackManager::_this->AddAction({this, &ModalPopup::ButtonPopupOk});
  } else if (_card._goButtonNo->IsActive()) {
    BackManager::_this->AddAction({this, &ModalPopup::ButtonPopupNo});
  }
}

void ModalPopup::PopupClose() {
  _bEnablePopup = false;
  _card.ShowButtons(false, false, false, false);
  _card._goPopup->SetActive(false);
  _bReserveGameUI = false;
  PopupMoveBeforePosition();
}

// Counts from the stored position, not the current one, so a second call does not add up: from a z
// of 0 it gives -80 both times.
void ModalPopup::PopupMoveFront() { _card._goPopup->SetLocalPosition(_vec3Ori - Vec3(0, 0, kFront)); }

void ModalPopup::PopupMoveBeforePosition() { _card._goPopup->SetLocalPosition(_vec3Ori); }

// Each button pops its back action and sounds (the panel's close), closes, and only then answers, so that
// the answer may open the next popup at once.
void ModalPopup::ButtonPopupOk() {
  _card._tween->Close();
  PopupClose();
  // A copy, because the action may open another popup, and ShowOk would then overwrite _action
  // while it runs.
  const Action<> action = _action;
  action();
}

void ModalPopup::ButtonPopupYes() { Answer(1); }

void ModalPopup::ButtonPopupNo() { Answer(0); }

// Runs no action, so whoever opened the popup is not told.
void ModalPopup::ButtonClose() {
  _card._tween->Close();
  PopupClose();
}

void ModalPopup::Answer(int iAnswer) {
  _card._tween->Close();
  PopupClose();
  // Both are copied before either runs. If the first handler opens an event question,
  // _actionPopupEvent is set anew, and calling the member would answer that question unasked.
  const Action<int> popup = _actionPopup;
  const Action<int, int> event = _actionPopupEvent;
  popup(iAnswer);
  event(_iEventPopupIndex, iAnswer);
}

}  // namespace squeeze
