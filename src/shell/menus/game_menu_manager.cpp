#include "shell/menus/game_menu_manager.h"

#include "engine/scene/object.h"
#include "shell/hud/main_00.h"
#include "shell/scene/game_field_manager.h"

namespace squeeze {
namespace {

void Show(const Ref<Object>& object, bool bShow) {
  if (object) object->SetActive(bShow);
}

}  // namespace

void GameMenuInventory::Enable() {
  Show(_goGameMenu, true);
  // TODO: show the inventory screen in the frame, once the bag's screen exists.
}

void GameMenuInventory::Disable() { Show(_goGameMenu, false); }

void GameMenuQuest::Enable() {
  Show(_goGameMenu, true);
  // TODO: show the quest screen in the frame, once the quests' screens exist.
}

void GameMenuQuest::Disable() { Show(_goGameMenu, false); }

void GameMenuManager::SetCallback(Action<> actionMainUIEnable, Action<> actionMainUIDisable,
                                  Action<> actionGameUIEnable, Action<> actionGameUIDisable) {
  _actionMainUIEnable = std::move(actionMainUIEnable);
  _actionMainUIDisable = std::move(actionMainUIDisable);
  _actionGameUIEnable = std::move(actionGameUIEnable);
  _actionGameUIDisable = std::move(actionGameUIDisable);
  _bCallback = true;
}

void GameMenuManager::AskForCallbacks() {
  if (!_bCallback && main_00::_this) main_00::_this->GameMenuManagerSetCallback();
}

void GameMenuManager::SetJoystick(bool bEnable) {
  if (!GameFieldManager::_this) return;
  if (bEnable) {
    GameFieldManager::_this->EnableJoystick();
  } else {
    GameFieldManager::_this->DisableJoystick();
  }
}

void GameMenuManager::Enable() {
  AskForCallbacks();
  DisableMenu(true);
  _actionMainUIEnable();
}

void GameMenuManager::Disable() {
  AskForCallbacks();
  DisableMenu(true);
  _actionMainUIDisable();
}

void GameMenuManager::EnableGameUI() {
  AskForCallbacks();
  DisableMenu(true);
  _actionGameUIEnable();
  _bEnableGameUI = true;
}

void GameMenuManager::DisableGameUI() {
  AskForCallbacks();
  DisableMenu(true);
  _actionGameUIDisable();
  _bEnableGameUI = false;
}

void GameMenuManager::EnableMenu(int iIndex) {
  DisableMenu(true);
  const Ref<GameMenuBase>& menu = _listGameMenuBase[CheckedIndex(iIndex, _listGameMenuBase.size())];
  if (!menu) return;
  _GameMenuBase = menu;
  menu->Enable();
  SetJoystick(false);
}

void GameMenuManager::DisableMenu(bool bEnableJoystick) {
  if (!_GameMenuBase) return;
  const Ref<GameMenuBase> menu = _GameMenuBase;
  _GameMenuBase = {};
  menu->Disable();
  if (bEnableJoystick) SetJoystick(true);
}

void GameMenuManager::CutIn() {
  if (_bEnableGameUI) _actionGameUIDisable();
}

void GameMenuManager::PutBack() {
  if (_bEnableGameUI) _actionGameUIEnable();
}

GameMenuManager& AddGameMenus(Object& parent) {
  Object& menus = parent.AddChild("GameMenuManager");
  GameMenuManager& manager = menus.Add<GameMenuManager>();
  manager._listGameMenuBase.resize(3);
  const auto frame = [&](const char* name) -> Object& {
    Object& object = menus.AddChild(name);
    object.SetActive(false);
    return object;
  };
  GameMenuInventory& inventory = menus.AddChild("inventory_menu").Add<GameMenuInventory>();
  inventory._goGameMenu = frame("inventory");
  manager._listGameMenuBase[GameMenuManager::kInventory] = inventory;
  GameMenuQuest& quests = menus.AddChild("quest_menu").Add<GameMenuQuest>();
  quests._goGameMenu = frame("quests");
  manager._listGameMenuBase[GameMenuManager::kQuest] = quests;
  return manager;
}

}  // namespace squeeze
