#pragma once

#include "core/save/save_test.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"

namespace squeeze {

// A new game, the back key's manager, and a screen with the modal popup to build on.
class NewGameScreenTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    back = &Scenes::Kept().AddChild("BackManager").Add<BackManager>();
    screen = &Root().AddChild("screen");
    screen->Add<ui::Canvas>();
    popup = &AddPopupManager(*screen);
  }

  BackManager* back = nullptr;
  Object* screen = nullptr;
  PopupManager* popup = nullptr;
};

}  // namespace squeeze
