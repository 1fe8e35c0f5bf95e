#include "shell/menus/main_menu_00.h"

#include "field/control/player_control.h"
#include "shell/hud/main_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/shell_test.h"
#include "shell/scene/game_field_manager.h"

namespace squeeze {
namespace {

// The HUD with its menu, the back key's manager and the field's touch switch.
class MainMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    AddPopupManager(Root());  // the game scene answers the back key
    control = &Root().AddChild("control").Add<PlayerControl>(kAllLayers, nullptr, [](Object&) {});
    Root().AddChild("field").Add<GameFieldManager>(nullptr, *control);
    hud = &AddHud(Root());
    menu = hud->GetMainMenu().Get();
    Step();
  }

  // Past any clip and slide.
  void Settle() { Wait(0.5f); }

  PlayerControl* control = nullptr;
  main_00* hud = nullptr;
  main_menu_00* menu = nullptr;
};

TEST_F(MainMenuTest, OpensOverTheCoverAndTheBackKeyShutsIt) {
  EXPECT_FALSE(hud->IsGameUI());
  Settle();
  hud->ButtonMenu();
  EXPECT_TRUE(hud->IsGameUI());
  EXPECT_FALSE(control->JoystickActive());
  Settle();
  EXPECT_EQ(menu->_iState, main_menu_00::kOpen);
  EXPECT_FALSE(menu->_bAnimationLock);
  EXPECT_EQ(back->Count(), 1);
  EXPECT_LT(hud->_goGameUIBottom->LocalPosition().y, -main_00::kSlide + 1);

  Input::Push(Key::Back);
  Step();
  EXPECT_EQ(menu->_iState, main_menu_00::kClosing);
  Settle();
  EXPECT_FALSE(hud->IsGameUI());
  EXPECT_TRUE(control->JoystickActive());
  EXPECT_EQ(back->Count(), 0);
  EXPECT_THAT(hud->_goGameUIBottom->LocalPosition(), IsNear(Vec3{}));
}

TEST_F(MainMenuTest, PressesWhileItMovesOrIsOpenChangeNothing) {
  hud->ButtonMenu();
  const Vec3 sent = hud->_goGameUIBottom->LocalPosition();
  hud->ButtonMenu();  // while opening
  menu->ButtonDisable();
  EXPECT_EQ(menu->_iState, main_menu_00::kOpen);
  Settle();
  EXPECT_EQ(back->Count(), 1);

  control->EnableJoystick();
  hud->ButtonMenu();  // while open
  menu->ButtonMenu();
  EXPECT_TRUE(control->JoystickActive());
  EXPECT_EQ(back->Count(), 1);
  EXPECT_THAT(hud->_goGameUIBottom->LocalPosition(), IsWithin(1.f, Vec3(sent.x, -main_00::kSlide, sent.z)));

  menu->ButtonDisable();
  menu->ButtonDisable();  // while closing: pops nothing more
  EXPECT_EQ(back->Count(), 0);
  menu->AnimationEnd(main_menu_00::kOpen);  // late, for a state that is gone
  EXPECT_TRUE(menu->_bAnimationLock);
  EXPECT_EQ(back->Count(), 0);
  Settle();
  EXPECT_EQ(menu->_iState, main_menu_00::kClosing);
  EXPECT_FALSE(hud->IsGameUI());
}

}  // namespace
}  // namespace squeeze
