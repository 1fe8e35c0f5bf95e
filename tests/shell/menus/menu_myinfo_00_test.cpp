/*
 * Opens the player's profile screen on a new game and checks the figures it shows, the widths of
 * its bars and the order in which the back key closes what lies over it. The name input belongs to
 * EventInputManager and the stamp book to the screen itself, so the tests look at all three to see
 * which one a press has closed.
 */
#include "shell/menus/menu_myinfo_00.h"

#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/menus/menu_stamp_00.h"
#include "shell/popups/new_game_screen_test.h"
#include "story/stage/event_input_manager.h"

namespace squeeze {
namespace {

class PlayerInfoTest : public NewGameScreenTest {
 protected:
  void SetUp() override {
    NewGameScreenTest::SetUp();
    AddEventInputManager(*screen);
    profile = &Root().AddChild("rules").Add<UserInfoManager>();
    info = &AddPlayerInfo(*screen);
    Step();
  }

  // The wait outlasts the 0.2 s for which the back key rests after a press, so calls in a row each
  // count.
  void PressBack() {
    Input::Push(Key::Back);
    Step();
    Wait(0.3f);
  }

  ExcelDataManager texts{Language::English};
  UserInfoManager* profile = nullptr;
  menu_myinfo_00* info = nullptr;
  int closed = 0;
};

TEST_F(PlayerInfoTest, ShowsTheProfileAndItsBarsFromEmptyToFull) {
  profile->SetHp(37);
  data->GetEndingData()._iOpenedBoxCount = 4;
  info->Enable();
  EXPECT_EQ(info->_labelHp->Text(), fmt::format("37/{}", profile->GetHpMax()));
  EXPECT_EQ(info->_labelOpenBox->Text(), "4");
  EXPECT_EQ(info->_labelLevel->Text(), std::to_string(profile->GetLevel()));
  // A bar is a fixed stub plus the filled share of kBarSpan, so it keeps the stub's width at 0.
  // HpBarWidth takes points and their maximum, XpBarWidth a share up to 1.
  EXPECT_EQ(menu_myinfo_00::HpBarWidth(0, 150), menu_myinfo_00::kBarStub);
  EXPECT_EQ(menu_myinfo_00::HpBarWidth(150, 150), menu_myinfo_00::kBarStub + menu_myinfo_00::kBarSpan);
  EXPECT_EQ(menu_myinfo_00::XpBarWidth(1), menu_myinfo_00::kBarStub + menu_myinfo_00::kBarSpan);
  // Less than a pixel's share is cut off, not rounded up.
  EXPECT_EQ(menu_myinfo_00::HpBarWidth(1, menu_myinfo_00::kBarSpan + 1), menu_myinfo_00::kBarStub);
}

// The back key closes what is on top first: the name input, then the stamp book, then the screen.
TEST_F(PlayerInfoTest, TheBackKeyClosesInOrderAndTheCloseActionRunsOnce) {
  info->Enable({this, [this] { ++closed; }});
  Wait(0.6f);
  info->ButtonName();
  Wait(0.6f);
  EXPECT_FALSE(info->_goPlayer->IsActive());
  PressBack();
  EXPECT_TRUE(info->_goPlayer->IsActive());
  EXPECT_FALSE(EventInputManager::_this->_goInput->IsActive());
  EXPECT_TRUE(info->IsOpen());

  info->ButtonStamp();
  Wait(0.6f);
  EXPECT_TRUE(info->_scr_menu_stamp_00->IsOpen());
  PressBack();
  EXPECT_FALSE(info->_scr_menu_stamp_00->IsOpen());
  EXPECT_TRUE(info->IsOpen());
  PressBack();
  EXPECT_FALSE(info->IsOpen());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(back->Count(), 0);

  // Closing the screen under an open book takes the book too.
  info->Enable();
  Wait(0.6f);
  info->ButtonStamp();
  Wait(0.6f);
  info->ButtonClose();
  EXPECT_FALSE(info->_scr_menu_stamp_00->IsOpen());
  EXPECT_EQ(back->Count(), 0);
  // The second opening was given no close action, and the one from the first is not run again.
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace squeeze
