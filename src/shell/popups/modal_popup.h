#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "shell/popups/popup_card.h"

namespace squeeze {

// What the game scene's popup and the loading screen's popup share: one card, one answer at a time. An OK
// kind answers with its action, a question with yes (1) or no (0); the back key answers close first, then
// OK, then no. A second opening while one is up replaces its texts and actions.
class ModalPopup : public Component {
 public:
  bool IsEnable() const { return _bEnablePopup; }
  void ReserveGameUI() { _bReserveGameUI = true; }
  Ref<Object> GetPopup() const { return _card._goPopup; }

  void ButtonPopupOk();
  void ButtonPopupYes();
  void ButtonPopupNo();
  void ButtonClose();
  // Once the panel is up: pushes the back action.
  void SetTweenEndAction();
  virtual void PopupClose();
  void PopupMoveFront();
  void PopupMoveBeforePosition();

  // Builds the card, hidden, under the popup's own object, with its buttons answering here.
  void BuildCard(const std::string& name);

  PopupCard _card;
  Action<> _action;
  Action<int> _actionPopup;
  Action<int, int> _actionPopupEvent;
  Vec3 _vec3Ori{};
  int _iEventPopupIndex = 0;
  bool _bEnablePopup = false;
  bool _bReserveGameUI = false;

 protected:
  void OnStart() override { _vec3Ori = _card._goPopup->LocalPosition(); }

  void Open(const std::string& strTitle, const std::string& strText, bool bFront);
  void ShowOk(Action<> action, bool bUseButtonClose);
  void ShowYesNo(Action<int> action, const std::string& strButtonYes, const std::string& strButtonNo,
                 bool bUseButtonClose);
  void ShowYesNo(int iEventPopupIndex, Action<int, int> action, bool bUseButtonClose);

 private:
  void Answer(int iAnswer);
};

}  // namespace squeeze
