/*
 * Gives the game scene its popup and ties it to the joystick and the game UI. Each kind of popup
 * goes through Open, which turns the joystick off, and then has ModalPopup set the buttons and
 * keep the action. Every button leads to PopupClose, which undoes this. The field and menu
 * managers are looked up at each call and passed over when absent.
 */
#include "shell/popups/popup_manager.h"

#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/scene/game_field_manager.h"

namespace squeeze {
namespace {

// Nearer the viewer, over the 3D content.
constexpr Vec3 kFor3D{0, 0, -784};

}  // namespace

PopupManager& AddPopupManager(Object& parent) {
  Object& object = parent.AddChild("PopupManager");
  // Over the scene's own screens.
  object.Add<ui::Canvas>().order = 30;
  PopupManager& manager = object.Add<PopupManager>();
  // Must come before the manager starts, since OnStart reads the position of the card's panel.
  manager.BuildCard("popup");
  return manager;
}

// Hides ModalPopup::Open, which is not virtual, so the joystick is handled only for calls made
// through this class.
void PopupManager::Open(const std::string& strTitle, const std::string& strText, bool bFront) {
  if (GameFieldManager::_this) GameFieldManager::_this->DisableJoystick();
  ModalPopup::Open(strTitle, strText, bFront);
}

void PopupManager::PopupOk(const std::string& strTitle, const std::string& strText, Action<> action,
                           bool bFront, bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  ShowOk(std::move(action), bUseButtonClose);
}

void PopupManager::PopupOkAddedImage(const std::string& strTitle, const std::string& strText, Action<> action,
                                     const std::string& strButtonSprite, const std::string& strButtonText,
                                     bool bFront, bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  ShowOk(std::move(action), bUseButtonClose);
  const bool bPicture = !strButtonSprite.empty();
  // Replaces the buttons that ShowOk has just set: "ui/coin" as the sprite shows the picture OK
  // alone, "" the plain one alone.
  _card.ShowButtons(false, !bPicture, bPicture, bUseButtonClose);
  if (bPicture) _card._sprButtonOk->SetPicture(strButtonSprite);
  _card._labelButtonOKAddedSprite->SetText(
      strButtonText.empty() ? ExcelDataManager::Get().GetGameText("btn_ok") : strButtonText);
}

void PopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText, Action<int> action,
                              const std::string& strButtonYes, const std::string& strButtonNo, bool bFront,
                              bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  ShowYesNo(std::move(action), strButtonYes, strButtonNo, bUseButtonClose);
}

// The index comes back with the answer, so one handler can serve many questions: index 7 answered
// with yes calls action(7, 1).
void PopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText, int iEventPopupIndex,
                              Action<int, int> action, bool bFront, bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  ShowYesNo(iEventPopupIndex, std::move(action), bUseButtonClose);
}

// Without a cross the back key presses OK too, so the action runs however the player closes it.
void PopupManager::PopupItemNew(const std::string& strTitle, const std::string& strText, Action<> action) {
  Open(strTitle, strText, false);
  ShowOk(std::move(action), false);
}

// Call it after an opening with bFront, whose shift would otherwise replace this one. PopupClose
// puts the panel back.
void PopupManager::PopupFor3D() { _card._goPopup->SetLocalPosition(kFor3D); }

// The joystick comes back whatever it was before; a reserved game UI comes back once.
void PopupManager::PopupClose() {
  // Read first, because ModalPopup::PopupClose clears the flag.
  const bool reserved = _bReserveGameUI;
  ModalPopup::PopupClose();
  // The answer runs only after this returns, so a popup that it opens can turn the joystick off
  // again.
  if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
  if (reserved && GameMenuManager::_this) GameMenuManager::_this->EnableGameUI();
}

}  // namespace squeeze
