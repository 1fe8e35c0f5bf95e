#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class PopupTween;
namespace ui {
class Label;
}

// What hiring a manager means, and how a friend becomes one.
class manager_help_00 : public Component {
 public:
  Ref<PopupTween> _tween;

  void Enable();
  void Disable();
  void ButtonClose();

 private:
  void EnableEnd();
};

// A branch of the player's own can take a manager: the head office's, bought at once for CP, or a friend,
// who enters this stand's invitation code in their own game.
class manager_take_on_00 : public Component {
 public:
  static constexpr int kComputerManagerCp = 200;

  Ref<manager_help_00> _scr_manager_help_00;
  Ref<Object> _goPopup;
  Ref<PopupTween> _tween;
  Ref<ui::Label> _labelCp;
  Ref<ui::Label> _labelManagerCode;
  Ref<Object> _goManagerCode;
  Ref<Object> _goBtnRequestToFriend;

  // `action` hears 1 when the head office's manager is chosen; `close` runs when the panel closes unchosen.
  void Enable(Action<int> action, Action<> close);
  // The server's answer to the code request.
  void SetManagerCodeAndUrl(const std::string& strManagerCode, const std::string& strUrl);
  void ButtonManagerRequest();
  void ButtonAi();
  void ButtonKakao();
  void ButtonClose();
  void Disable();

  Action<int> _action;
  Action<> _close;
  std::string _strManagerCode;
  std::string _strUrl;

 private:
  void EnableEnd();
};

// The frame that the manager-hiring panel opens in.
class PopupManagerManager : public Component {
 public:
  static inline Ref<PopupManagerManager> _this;

  Ref<Object> _goPopupManager;
  Ref<manager_take_on_00> _scr_manager_take_on_00;

  void Enable(Action<int> action, Action<> close);
  void Disable();

 private:
  void OnCreated() override { _this = this; }
};

// Builds the frame with its panel and the help, hidden, under `parent`.
PopupManagerManager& AddManagerHiring(Object& parent);

}  // namespace squeeze
