#include "shell/popups/popup_manager.h"

#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"

namespace squeeze {
namespace {

// The body text of the OK kinds.
constexpr Color kOkText = Color::Bytes(55, 53, 49);
// Nearer the viewer, over the 3D content.
constexpr Vec3 kFor3D{0, 0, -784};
constexpr float kFront = 80;

}  // namespace

PopupManager& AddPopupManager(Object& parent) {
  Object& object = parent.AddChild("PopupManager");
  // Over the scene's own screens.
  object.Add<ui::Canvas>().order = 30;
  PopupManager& manager = object.Add<PopupManager>();
  manager._card = PopupCard::Build(object, "popup");
  const PopupCard& card = manager._card;
  card._goButtonYes->Get<ui::Sprite>().OnClick(manager, &PopupManager::ButtonPopupYes);
  card._goButtonNo->Get<ui::Sprite>().OnClick(manager, &PopupManager::ButtonPopupNo);
  card._goButtonOk->Get<ui::Sprite>().OnClick(manager, &PopupManager::ButtonPopupOk);
  card._goButtonOkAddedSprite->Get<ui::Sprite>().OnClick(manager, &PopupManager::ButtonPopupOk);
  card._goButtonClose->Get<ui::Sprite>().OnClick(manager, &PopupManager::ButtonClose);
  card._tween->_actionEnableEnd = {manager, &PopupManager::SetTweenEndAction};
  return manager;
}

void PopupManager::OnCreated() {
  _this = this;
  _bEnablePopup = false;
  _bReserveGameUI = false;
}

void PopupManager::OnStart() { _vec3Ori = _card._goPopup->LocalPosition(); }

void PopupManager::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

void PopupManager::Open(const std::string& strTitle, const std::string& strText, bool bFront) {
  // TODO: hide the field joystick, once the field manager exists.
  _bEnablePopup = true;
  _card._goPopup->SetActive(true);
  _card.SetTexts(strTitle, strText);
  if (bFront) _card._goPopup->SetLocalPosition(_vec3Ori - Vec3(0, 0, kFront));
}

void PopupManager::PopupOk(const std::string& strTitle, const std::string& strText, Action<> action,
                           bool bFront, bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  _card.ShowButtons(false, true, false, bUseButtonClose);
  _card._labelText->SetTint(kOkText);
  _action = std::move(action);
}

void PopupManager::PopupOkAddedImage(const std::string& strTitle, const std::string& strText, Action<> action,
                                     const std::string& strButtonSprite, const std::string& strButtonText,
                                     bool bFront, bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  const bool bPicture = !strButtonSprite.empty();
  _card.ShowButtons(false, !bPicture, bPicture, bUseButtonClose);
  if (bPicture) _card._sprButtonOk->SetPicture(strButtonSprite);
  _card._labelButtonOKAddedSprite->SetText(
      strButtonText.empty() ? ExcelDataManager::Get().GetGameText("btn_ok") : strButtonText);
  _card._labelText->SetTint(kOkText);
  _action = std::move(action);
}

void PopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText, Action<int> action,
                              const std::string& strButtonYes, const std::string& strButtonNo, bool bFront,
                              bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  _card.ShowButtons(true, false, false, bUseButtonClose);
  const ExcelDataManager& texts = ExcelDataManager::Get();
  _card._labelButtonYes->SetText(strButtonYes.empty() ? texts.GetGameText("button_conform") : strButtonYes);
  _card._labelButtonNo->SetText(strButtonNo.empty() ? texts.GetGameText("button_cancle") : strButtonNo);
  _actionPopup = std::move(action);
  _actionPopupEvent = nullptr;
}

void PopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText, int iEventPopupIndex,
                              Action<int, int> action, bool bFront, bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  _card.ShowButtons(true, false, false, bUseButtonClose);
  _iEventPopupIndex = iEventPopupIndex;
  _actionPopupEvent = std::move(action);
  _actionPopup = nullptr;
}

void PopupManager::PopupItemNew(const std::string& strTitle, const std::string& strText, Action<> action) {
  Open(strTitle, strText, false);
  _card.ShowButtons(false, true, false, false);
  _action = std::move(action);
}

void PopupManager::PopupFor3D() { _card._goPopup->SetLocalPosition(kFor3D); }

void PopupManager::SetTweenEndAction() {
  if (!BackManager::_this) return;
  if (_card._goButtonClose->IsActive()) {
    BackManager::_this->AddAction({this, &PopupManager::ButtonClose});
  } else if (_card._goButtonOk->IsActive() || _card._goButtonOkAddedSprite->IsActive()) {
    BackManager::_this->AddAction({this, &PopupManager::ButtonPopupOk});
  } else if (_card._goButtonNo->IsActive()) {
    BackManager::_this->AddAction({this, &PopupManager::ButtonPopupNo});
  }
}

void PopupManager::PopupClose() {
  _bEnablePopup = false;
  _card.ShowButtons(false, false, false, false);
  _card._goPopup->SetActive(false);
  // TODO: show the field joystick again, and bring the game UI back when it was reserved, once both exist.
  _bReserveGameUI = false;
  _card._goPopup->SetLocalPosition(_vec3Ori);
}

// Each button pops its back action and sounds (the panel's close), closes, and only then answers, so that
// the answer may open the next popup at once.
void PopupManager::ButtonPopupOk() {
  _card._tween->Close();
  PopupClose();
  const Action<> action = _action;
  action();
}

void PopupManager::ButtonPopupItemNew() { ButtonPopupOk(); }

void PopupManager::ButtonPopupYes() { Answer(1); }

void PopupManager::ButtonPopupNo() { Answer(0); }

void PopupManager::Answer(int iAnswer) {
  _card._tween->Close();
  PopupClose();
  const Action<int> popup = _actionPopup;
  const Action<int, int> event = _actionPopupEvent;
  popup(iAnswer);
  event(_iEventPopupIndex, iAnswer);
}

void PopupManager::ButtonClose() {
  _card._tween->Close();
  PopupClose();
}

}  // namespace squeeze
