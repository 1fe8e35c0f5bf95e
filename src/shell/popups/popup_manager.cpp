#include "shell/popups/popup_manager.h"

#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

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
  manager.BuildCard("popup");
  return manager;
}

// TODO: hide the field joystick while a popup is up, once the field manager exists.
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

void PopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText, int iEventPopupIndex,
                              Action<int, int> action, bool bFront, bool bUseButtonClose) {
  Open(strTitle, strText, bFront);
  ShowYesNo(iEventPopupIndex, std::move(action), bUseButtonClose);
}

void PopupManager::PopupItemNew(const std::string& strTitle, const std::string& strText, Action<> action) {
  Open(strTitle, strText, false);
  ShowOk(std::move(action), false);
}

void PopupManager::PopupFor3D() { _card._goPopup->SetLocalPosition(kFor3D); }

void PopupManager::PopupClose() {
  ModalPopup::PopupClose();
  // TODO: show the field joystick again, and bring the game UI back when it was reserved, once both exist.
}

}  // namespace squeeze
