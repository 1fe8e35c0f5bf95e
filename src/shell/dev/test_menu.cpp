/*
 * Puts a hidden panel of cheat buttons on its own canvas and carries out what they ask.
 * BuildTestMenu binds each caption to a TestMenu method, and these reach the game's managers
 * through their _this references, doing nothing where a manager is absent. IETestMenu waits on
 * _bDown and shows the panel when the hold has lasted.
 */
#include "shell/dev/test_menu.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "minigames/frame/mini_game_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {

void TestMenu::Play(int iMiniGame) {
  if (MiniGameManager::_this) MiniGameManager::_this->Enable(iMiniGame);
}

// The save is asked for before the mini-game is enabled; without a GameDataManager the game still
// starts.
void TestMenu::SaveAndPlay(int iMiniGame) {
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
  Play(iMiniGame);
}

void TestMenu::Insert(int iItemId) {
  if (GameDataManager::_this) GameDataManager::_this->InventoryInsert(iItemId, 1, 0);
}

// Both managers are checked first, so that the money is not changed without the save that follows.
void TestMenu::BtnGold100000() {
  if (!InventoryManager::_this || !GameDataManager::_this) return;
  InventoryManager::_this->UseGold(kGold);
  GameDataManager::_this->SaveData(false);
}

void TestMenu::BtnCash1000() {
  if (!InventoryManager::_this || !GameDataManager::_this) return;
  InventoryManager::_this->UseCp(kCp);
  GameDataManager::_this->SaveData(false);
}

// Counts kHoldSeconds down by frame time: with steps of 0.25 s, left goes 0.75, 0.5, 0.25, 0 and
// the fourth pass opens the panel. _bDown is read again after each wait, so BtnTestMenu_Up ends
// the routine with nothing shown.
Routine TestMenu::IETestMenu() {
  float left = kHoldSeconds;
  while (_bDown) {
    left -= Time::Delta();
    if (left <= 0) {
      _bDown = false;
      if (_goTestMenu) _goTestMenu->SetActive(true);
      if (BackManager::_this) {
        BackManager::_this->SetTouch(false);
        BackManager::_this->AddAction({this, &TestMenu::BtnExit});
      }
      co_return;
    }
    co_await NextStep();
  }
}

void BuildTestMenu(Object& root) {
  Object& object = root.AddChild("TestMenu");
  object.Add<ui::Canvas>();
  TestMenu& menu = object.Add<TestMenu>();
  Object& panel = theme::Card(object, "panel", {640, 1120}).Self();
  menu._goTestMenu = &panel;
  const struct {
    const char* caption;
    void (TestMenu::*method)();
  } buttons[] = {{"Delivery", &TestMenu::BtnMiniGame_Delivery},
                 {"Juice", &TestMenu::BtnMiniGame_Juice},
                 {"Sphinx", &TestMenu::BtnMiniGame_Sphinx},
                 {"Baseball", &TestMenu::BtnMiniGame_Baseball},
                 {"Poun", &TestMenu::BtnMiniGame_Poun},
                 {"Gold 100000", &TestMenu::BtnGold100000},
                 {"CP 1000", &TestMenu::BtnCash1000},
                 {"107001028", &TestMenu::BtnItem_107001028},
                 {"107001024", &TestMenu::BtnItem_107001024},
                 {"107001052", &TestMenu::BtnItem_107001052},
                 {"107001041", &TestMenu::BtnItem_107001041},
                 {"107001042", &TestMenu::BtnItem_107001042},
                 {"Exit", &TestMenu::BtnExit}};
  int row = 0;
  for (const auto& [caption, method] : buttons) {
    // Rows stand 82 apart and are 76 high; the thirteenth is centred at 500 - 984 = -484, still
    // inside the card's lower edge at -560.
    theme::Button(panel, fmt::format("button{}", row), {0, 500 - 82.f * static_cast<float>(row)}, caption,
                  theme::Tone::Orange, {520, 76})
        .OnClick(menu, method);
    ++row;
  }
  panel.SetActive(false);
}

}  // namespace squeeze
