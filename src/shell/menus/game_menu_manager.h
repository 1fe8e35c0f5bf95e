#pragma once

#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class PopupTween;
class inven_00;
class quest_00;
namespace ui {
class Label;
}

// A menu of the field that opens over the island, one at a time, in a frame with its own close button; the
// back key closes it too.
class GameMenuBase : public Component {
 public:
  Ref<Object> _goGameMenu;
  Ref<Object> _goGameMenuPopup;
  Ref<ui::Label> _labelTitle;
  Ref<ui::Label> _labelText;
  Ref<PopupTween> _tween;
  int _iDepth = 0;

  virtual void Enable() {}
  virtual void Disable() {}
  // The frame's cross and the back key: the menu closes and the field is the player's again.
  void ButtonClose();

 protected:
  void ShowFrame();
  void HideFrame();

 private:
  void EnableEnd();
};

// The bag: its frame and the inventory screen in it.
class GameMenuInventory : public GameMenuBase {
 public:
  void Enable() override;
  void Disable() override;

  Ref<inven_00> _scrinven_00;
};

// The quests: its frame and the quest screen in it.
class GameMenuQuest : public GameMenuBase {
 public:
  void Enable() override;
  void Disable() override;

  Ref<quest_00> _scrquest_00;
};

// Shows and hides the HUD's parts through the actions it registers, and opens and closes the field's
// menus: at most one is open, and opening another closes the first.
class GameMenuManager : public Component {
 public:
  static inline Ref<GameMenuManager> _this;
  static constexpr int kInventory = 1;
  static constexpr int kQuest = 2;

  void SetCallback(Action<> actionMainUIEnable, Action<> actionMainUIDisable, Action<> actionGameUIEnable,
                   Action<> actionGameUIDisable);
  // The HUD's main part: the top panel and the columns.
  void Enable();
  void Disable();
  // The HUD's game part: the columns slide in or out.
  void EnableGameUI();
  void DisableGameUI();
  bool IsGameUI() const { return _bEnableGameUI; }
  void EnableMenu(int iIndex);
  void DisableMenu(bool bEnableJoystick);
  // For a cut-in: the game part goes and comes back without changing what is remembered.
  void CutIn();
  void PutBack();

  std::vector<Ref<GameMenuBase>> _listGameMenuBase;
  Ref<GameMenuBase> _GameMenuBase;
  Action<> _actionMainUIEnable;
  Action<> _actionMainUIDisable;
  Action<> _actionGameUIEnable;
  Action<> _actionGameUIDisable;
  bool _bCallback = false;
  bool _bEnableGameUI = true;

 private:
  void OnCreated() override { _this = this; }
  // The HUD hands its actions over before the first use.
  void AskForCallbacks();
  void SetJoystick(bool bEnable);
};

// Builds the manager and its menus under the interface's root.
GameMenuManager& AddGameMenus(Object& parent);

}  // namespace squeeze
