/*
 * Opens the bag and quest menus over the field, one at a time, and passes requests to show or hide
 * the HUD to actions that main_00 supplies. EnableMenu closes the open menu, opens the new one and
 * turns the joystick off; the cross and the back key lead through ButtonClose to DisableMenu,
 * which can turn it on again. The calls that show or hide a HUD part first make sure the actions
 * were asked for, then close any open menu. _bEnableGameUI remembers whether the game part is
 * wanted, so that a cut-in can restore it.
 */
#include "shell/menus/game_menu_manager.h"

#include "core/tables/excel_data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/inventory/inven_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/scene/game_field_manager.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_screens.h"

namespace squeeze {
namespace {

// Over the HUD and the main menu, which stays open beneath.
constexpr int kMenuCanvas = 8;
constexpr int kMenuLayer = 1;

}  // namespace

void GameMenuBase::ShowFrame() {
  // Without a tween the frame appears at once, and EnableEnd is not hooked up.
  if (!_tween) return Show(_goGameMenu, true);
  _tween->_actionEnableEnd = {this, &GameMenuBase::EnableEnd};
  _tween->Show();
}

void GameMenuBase::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &GameMenuBase::ButtonClose});
}

// Switches the frame off directly, with no closing animation, so one menu can replace another
// within a single call.
void GameMenuBase::HideFrame() { Show(_goGameMenu, false); }

void GameMenuBase::ButtonClose() {
  // The cross and the back key may both ask; once the frame is off, the second call does nothing.
  if (!_goGameMenu || !_goGameMenu->IsActive()) return;
  if (_tween) {
    _tween->Close();
  } else {
    // Played here only when there is no tween to do the closing.
    AudioManager::This().PlaySound(GameSound::MenuSelect);
  }
  // A main menu it opened from is still open beneath, and keeps the joystick off.
  const bool menuBeneath = main_00::_this && main_00::_this->IsGameUI();
  if (GameMenuManager::_this) GameMenuManager::_this->DisableMenu(!menuBeneath);
}

void GameMenuInventory::Enable() {
  ShowFrame();
  if (_scrinven_00) _scrinven_00->Self().SetActive(true);
}

void GameMenuInventory::Disable() {
  HideFrame();
  if (_scrinven_00) _scrinven_00->Self().SetActive(false);
}

void GameMenuQuest::Enable() {
  ShowFrame();
  if (_scrquest_00) _scrquest_00->Enable({});
}

void GameMenuQuest::Disable() {
  HideFrame();
  if (_scrquest_00) _scrquest_00->ButtonClose();
}

void GameMenuManager::SetCallback(Action<> actionMainUIEnable, Action<> actionMainUIDisable,
                                  Action<> actionGameUIEnable, Action<> actionGameUIDisable) {
  _actionMainUIEnable = std::move(actionMainUIEnable);
  _actionMainUIDisable = std::move(actionMainUIDisable);
  _actionGameUIEnable = std::move(actionGameUIEnable);
  _actionGameUIDisable = std::move(actionGameUIDisable);
  _bCallback = true;
}

void GameMenuManager::AskForCallbacks() {
  // While main_00 does not exist the flag stays false, so the next call asks again; once
  // SetCallback has run, the asking stops.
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
  // Does nothing when no menu is open, so the joystick is then left as it was.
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
  // Unlike CutIn and PutBack, which run the same actions, EnableGameUI and DisableGameUI also
  // change what is remembered.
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
  // The old menu is closed before the index is looked up, so an empty slot, such as 0, closes the
  // open menu and opens none.
  const Ref<GameMenuBase>& menu = _listGameMenuBase[CheckedIndex(iIndex, _listGameMenuBase.size())];
  if (!menu) return;
  _GameMenuBase = menu;
  menu->Enable();
  // Comes last, since closing the previous menu above has turned the joystick on.
  SetJoystick(false);
}

void GameMenuManager::DisableMenu(bool bEnableJoystick) {
  if (!_GameMenuBase) return;
  const Ref<GameMenuBase> menu = _GameMenuBase;
  // Cleared before Disable runs, so a call that comes back here while the menu is closing finds
  // none open and returns. The local ref keeps hold of the menu meanwhile.
  _GameMenuBase = {};
  menu->Disable();
  if (bEnableJoystick) SetJoystick(true);
}

void GameMenuManager::CutIn() {
  // If the game part was hidden before the cut-in, neither this nor PutBack does anything, and it
  // stays hidden.
  if (_bEnableGameUI) _actionGameUIDisable();
}

void GameMenuManager::PutBack() {
  if (_bEnableGameUI) _actionGameUIEnable();
}

namespace {

// A menu's frame over the island: a veil and a card with its title and a cross, hidden.
void BuildFrame(Object& parent, GameMenuBase& menu, const char* name, const std::string& title) {
  Object& frame = theme::Layer(parent, name, kMenuLayer).Self();
  theme::Veil(frame, "veil");
  ui::Sprite& card = theme::Card(frame, "card", {660, 1000});
  menu._goGameMenu = frame;
  menu._goGameMenuPopup = card.Self();
  menu._labelTitle = theme::Heading(card, "title", {0, 450}, title);
  theme::IconButton(card, "close", {300, 470}, "ui/icon_close", 76).OnClick(menu, &GameMenuBase::ButtonClose);
  PopupTween& tween = frame.Add<PopupTween>();
  tween._tsPopup = card.Self().Find<theme::PopIn>();
  menu._tween = tween;
  // Hidden only once it is fully built; ShowFrame brings it up later.
  frame.SetActive(false);
}

}  // namespace

GameMenuManager& AddGameMenus(Object& parent) {
  const ExcelDataManager& texts = ExcelDataManager::Get();
  Object& menus = parent.AddChild("GameMenuManager");
  menus.Add<ui::Canvas>().order = kMenuCanvas;
  GameMenuManager& manager = menus.Add<GameMenuManager>();
  // The menu constants are used as indices 1 and 2, so three slots are needed and slot 0 stays
  // empty.
  manager._listGameMenuBase.resize(3);
  // The component gets an object of its own beside its frame, so hiding the frame does not
  // deactivate it.
  GameMenuInventory& inventory = menus.AddChild("inventory_menu").Add<GameMenuInventory>();
  BuildFrame(menus, inventory, "inventory", texts.GetGameText("menu_inventory"));
  // BuildFrame has to run first, because it sets the card that this line dereferences; the quest
  // menu below keeps the same order.
  inventory._scrinven_00 = AddInventoryScreen(*inventory._goGameMenuPopup);
  manager._listGameMenuBase[GameMenuManager::kInventory] = inventory;
  GameMenuQuest& quests = menus.AddChild("quest_menu").Add<GameMenuQuest>();
  BuildFrame(menus, quests, "quests", texts.GetGameText("menu_quest"));
  quests._scrquest_00 = BuildQuestList(*quests._goGameMenuPopup);
  manager._listGameMenuBase[GameMenuManager::kQuest] = quests;
  return manager;
}

}  // namespace squeeze
