#pragma once

#include <string>

#include "shell/popups/modal_popup.h"

namespace squeeze {

// The game scene's modal popup: a refusal or an error with one OK, or a question answered yes (1) or no (0).
// It hides the joystick while open, and the back key answers it: close first, then OK, then no.
class PopupManager : public ModalPopup {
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
  void PopupFor3D();
  void ButtonPopupItemNew() { ButtonPopupOk(); }
  void PopupClose() override;

 private:
  // Every popup of the game scene takes the field joystick away while it is up.
  void Open(const std::string& strTitle, const std::string& strText, bool bFront);
  void OnCreated() override { _this = this; }
};

// Builds the game scene's popup under `parent` and returns its manager.
PopupManager& AddPopupManager(Object& parent);

}  // namespace squeeze
