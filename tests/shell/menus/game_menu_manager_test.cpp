#include "shell/menus/game_menu_manager.h"

#include "field/control/player_control.h"
#include "shell/hud/main_00.h"
#include "shell/menus/main_menu_00.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/shell_test.h"
#include "shell/scene/game_field_manager.h"

namespace squeeze {
namespace {

// The HUD, the field's touch switch and the game menus.
class GameMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    control = &Root().AddChild("control").Add<PlayerControl>(kAllLayers, nullptr, [](Object&) {});
    Root().AddChild("field").Add<GameFieldManager>(nullptr, *control);
    popup = &AddPopupManager(Root());  // the game scene answers the back key
    hud = &AddHud(Root());
    menus = &AddGameMenus(Root());
    Step();
  }

  bool Open(int index) const { return menus->_listGameMenuBase[index]->_goGameMenu->IsActive(); }

  PlayerControl* control = nullptr;
  PopupManager* popup = nullptr;
  main_00* hud = nullptr;
  GameMenuManager* menus = nullptr;
};

TEST_F(GameMenuTest, APopupHoldsTheJoystickAndBringsAReservedGameUIBackOnce) {
  menus->DisableGameUI();
  popup->ReserveGameUI();
  popup->PopupOk("", "First", {});
  EXPECT_FALSE(control->JoystickActive());
  Settle();
  popup->ButtonPopupOk();
  EXPECT_TRUE(control->JoystickActive());
  EXPECT_TRUE(menus->IsGameUI());
  // The reservation was spent: the next popup leaves the game UI as it is.
  menus->DisableGameUI();
  popup->PopupOk("", "Second", {});
  Settle();
  popup->ButtonPopupOk();
  EXPECT_FALSE(menus->IsGameUI());
}

TEST_F(GameMenuTest, OneMenuIsOpenAtATimeAndTheJoystickWaitsForItsClose) {
  menus->EnableMenu(GameMenuManager::kInventory);
  EXPECT_TRUE(Open(GameMenuManager::kInventory));
  EXPECT_FALSE(control->JoystickActive());
  menus->EnableMenu(GameMenuManager::kInventory);  // closes and opens again
  EXPECT_TRUE(Open(GameMenuManager::kInventory));
  EXPECT_FALSE(control->JoystickActive());
  menus->EnableMenu(GameMenuManager::kQuest);
  EXPECT_FALSE(Open(GameMenuManager::kInventory));
  EXPECT_TRUE(Open(GameMenuManager::kQuest));

  menus->DisableMenu(false);  // as the bag's own close button does
  EXPECT_FALSE(Open(GameMenuManager::kQuest));
  EXPECT_FALSE(control->JoystickActive());
  menus->DisableMenu(true);  // nothing open: nothing changes
  EXPECT_FALSE(control->JoystickActive());
  menus->EnableMenu(GameMenuManager::kQuest);
  menus->DisableMenu(true);
  EXPECT_TRUE(control->JoystickActive());
}

TEST_F(GameMenuTest, TheBagOpensFromTheMainMenuAndTheBackKeyClosesItFirst) {
  Settle();
  hud->ButtonMenu();
  Settle();
  hud->GetMainMenu()->ButtonItemInventory();
  Settle();
  ASSERT_TRUE(Open(GameMenuManager::kInventory));
  EXPECT_EQ(back->Count(), 2);
  PressBack();
  EXPECT_FALSE(Open(GameMenuManager::kInventory));
  EXPECT_TRUE(hud->IsGameUI());  // the main menu is still there
  EXPECT_FALSE(control->JoystickActive());
  Settle();
  PressBack();
  Settle();
  EXPECT_FALSE(hud->IsGameUI());
  EXPECT_TRUE(control->JoystickActive());
  EXPECT_EQ(back->Count(), 0);
}

TEST_F(GameMenuTest, TheHudRegistersOnFirstUseAndTheGameUiSwitchesItsColumns) {
  ASSERT_FALSE(menus->_bCallback);
  menus->DisableGameUI();
  EXPECT_TRUE(menus->_bCallback);
  EXPECT_FALSE(menus->IsGameUI());
  Wait(main_00::kSlideSeconds + 0.05f);
  EXPECT_THAT(hud->_goGameUILeft->LocalPosition(), IsNear(Vec3(-main_00::kSlide, 0, 0)));

  // A cut-in takes the columns and gives them back without changing what is remembered.
  menus->EnableGameUI();
  menus->CutIn();
  Wait(main_00::kSlideSeconds + 0.05f);
  EXPECT_TRUE(menus->IsGameUI());
  EXPECT_THAT(hud->_goGameUIRight->LocalPosition(), IsNear(Vec3(main_00::kSlide, 0, 0)));
  menus->PutBack();
  Wait(main_00::kSlideSeconds + 0.05f);
  EXPECT_THAT(hud->_goGameUIRight->LocalPosition(), IsNear(Vec3{}));

  menus->EnableMenu(GameMenuManager::kInventory);
  menus->Disable();  // the whole HUD goes, and the open menu with it
  EXPECT_FALSE(Open(GameMenuManager::kInventory));
  EXPECT_FALSE(hud->_goUserInfo->IsActive());
  menus->Enable();
  EXPECT_TRUE(hud->_goUserInfo->IsActive());
}

}  // namespace
}  // namespace squeeze
