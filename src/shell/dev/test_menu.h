#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// The island's cheat panel: mini-games at a touch, money and a few items. It is hidden, and nothing in the
// game opens it: no press sets the hold, so the hold step never runs.
class TestMenu : public Component {
 public:
  static constexpr float kHoldSeconds = 1;
  static constexpr int kGold = 100000;
  static constexpr int kCp = 1000;

  void BtnMiniGame_Delivery() { SaveAndPlay(0); }
  // The juice contest starts without a save.
  void BtnMiniGame_Juice() { Play(1); }
  void BtnMiniGame_Sphinx() { SaveAndPlay(2); }
  void BtnMiniGame_Baseball() { SaveAndPlay(3); }
  void BtnMiniGame_Poun() { SaveAndPlay(4); }
  void BtnGold100000();
  void BtnCash1000();
  void BtnItem_107001028() { Insert(107001028); }
  void BtnItem_107001024() { Insert(107001024); }
  void BtnItem_107001052() { Insert(107001052); }
  void BtnItem_107001041() { Insert(107001041); }
  void BtnItem_107001042() { Insert(107001042); }
  void BtnTestMenu_Down() {}
  void BtnTestMenu_Up() { _bDown = false; }
  void BtnExit() {}

  // Held for a second, the panel shows, with the back key closing it.
  Routine IETestMenu();

  Ref<Object> _goTestMenu;
  bool _bDown = false;

 private:
  void OnStart() override {
    if (_goTestMenu) _goTestMenu->SetActive(false);
  }
  static void Play(int iMiniGame);
  static void SaveAndPlay(int iMiniGame);
  static void Insert(int iItemId);
};

// The hidden panel, on its own canvas over the island.
void BuildTestMenu(Object& root);

}  // namespace squeeze
