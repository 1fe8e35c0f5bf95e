#pragma once

#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "engine/ui/canvas.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/toast_manager.h"

namespace squeeze {

// A new game with its profile, the English texts and names, the back key and the toasts, and a screen to
// build the stage on.
class StageTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    back = &Scenes::Kept().AddChild("BackManager").Add<BackManager>();
    user = &Root().AddChild("user").Add<UserInfoManager>();
    screen = &Root().AddChild("screen");
    screen->Add<ui::Canvas>();
    toasts = &AddToastManager(*screen);
    Step();
  }

  ExcelDataManager texts{Language::English};
  MyLocalizationManager names;
  BackManager* back = nullptr;
  UserInfoManager* user = nullptr;
  ToastManager* toasts = nullptr;
  Object* screen = nullptr;
};

}  // namespace squeeze
