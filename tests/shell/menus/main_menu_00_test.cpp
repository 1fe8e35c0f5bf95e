/*
 * Drives the HUD's main menu through its buttons and the back key, then checks what each press
 * leaves behind: the menu's state and lock, the joystick, the stack of back actions and the HUD's
 * bottom column. One fixture sets the HUD beside a field with a PlayerControl; the other sets it
 * on a new saved game with the game clock fixed by hand, for the video offer. Waiting is part of
 * the checks, since a press made before Settle meets a menu that is still moving.
 */
#include "shell/menus/main_menu_00.h"

#include "core/save/save_test.h"
#include "core/tables/cash_shop_catalog.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/platform/clock.h"
#include "engine/platform/http.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/control/player_control.h"
#include "server/services/torvane_manager.h"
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
  // The state is kOpen from the press on, so the released lock is what tells that the opening has
  // ended.
  EXPECT_FALSE(menu->_bAnimationLock);
  EXPECT_EQ(back->Count(), 1);
  // The column has gone down by kSlide, give or take one unit for where the slide stops.
  EXPECT_LT(hud->_goGameUIBottom->LocalPosition().y, -main_00::kSlide + 1);

  // Pushed by hand and followed by a single step, so that kClosing is seen while the close is
  // still running.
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
  // Taken just after the first press. The slide changes y alone, so x and z serve for the
  // comparison below.
  const Vec3 sent = hud->_goGameUIBottom->LocalPosition();
  hud->ButtonMenu();  // while opening
  menu->ButtonDisable();
  EXPECT_EQ(menu->_iState, main_menu_00::kOpen);
  Settle();
  EXPECT_EQ(back->Count(), 1);

  // Opening turned the joystick off. It is turned on by hand here so that a press wrongly taken as
  // a new opening would show by turning it off again.
  control->EnableJoystick();
  hud->ButtonMenu();  // while open
  menu->ButtonMenu();
  EXPECT_TRUE(control->JoystickActive());
  EXPECT_EQ(back->Count(), 1);
  EXPECT_THAT(hud->_goGameUIBottom->LocalPosition(), IsWithin(1.f, Vec3(sent.x, -main_00::kSlide, sent.z)));

  menu->ButtonDisable();
  menu->ButtonDisable();  // while closing: pops nothing more
  // The back action goes when the close begins, not when its clip ends, so the second press finds
  // the count at 0 already.
  EXPECT_EQ(back->Count(), 0);
  // An end reported for kOpen must not release the lock that the closing clip now holds.
  menu->AnimationEnd(main_menu_00::kOpen);  // late, for a state that is gone
  EXPECT_TRUE(menu->_bAnimationLock);
  EXPECT_EQ(back->Count(), 0);
  Settle();
  // kClosing remains the state after the close is done; IsGameUI is what tells that the menu has
  // gone.
  EXPECT_EQ(menu->_iState, main_menu_00::kClosing);
  EXPECT_FALSE(hud->IsGameUI());
}

TEST_F(MainMenuTest, TheServersEntriesSaySoWhenItCannotBeReached) {
  ExcelDataManager& texts = ExcelDataManager::Get();
  menu->ButtonMail();  // no server client: nothing at all
  EXPECT_FALSE(PopupManager::_this->IsEnable());
  Root().AddChild("server").Add<TorvaneManager>();
  Http::SetReachable(false);
  // ASSERT_TRUE leaves this lambda only: if no popup came up, the text checks are skipped and the
  // test goes on with the next button.
  const auto expectRefused = [&](const char* text) {
    ASSERT_TRUE(PopupManager::_this->IsEnable()) << text;
    EXPECT_EQ(PopupManager::_this->_card._labelTitle->Text(), texts.GetGameText("server_connect_fail_title"));
    EXPECT_EQ(PopupManager::_this->_card._labelText->Text(), texts.GetGameText(text));
    // Shut before the next button, so that the popup found then is that button's own.
    PopupManager::_this->ButtonPopupOk();
    Settle();
  };
  menu->ButtonMail();
  expectRefused("server_connect_fail_text_2");
  menu->ButtonManagerCode();
  expectRefused("server_connect_fail_text_3");
}

// A new game with its cash-shop record, the game clock two seconds before ten, and the HUD with its menu.
class FreeCpTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    FunctionManager::TimerStart("2026-05-01 09:59:58");
    Clock::SetUnixTime(0);
    menu = AddHud(Root()).GetMainMenu().Get();
    Step();
  }

  std::vector<LimitTime>& Offers() { return cash->GetCashData()->_listLimitTime; }
  bool Ready() const {
    return menu->_sprBtnAd->Tint() == main_menu_00::kColorBtnAdEnable && !menu->_goTimeAd->IsActive();
  }

  // Both tables are members, so they are built before SetUp runs and are there when it builds the
  // HUD.
  ExcelDataManager texts{Language::English};
  CashShopCatalog shop{Language::English};
  main_menu_00* menu = nullptr;
};

TEST_F(FreeCpTest, TheVideoShowsWithItsOfferAndWaitsOutItsCoolDown) {
  menu->AdButtonOpen();
  EXPECT_FALSE(menu->_goBtnAd->IsActive());
  Offers().push_back({main_menu_00::kAdOffer, 3, 1, "2026-05-01 09:00:00", "2026-05-02 09:00:00"});
  menu->AdButtonOpen();
  EXPECT_TRUE(menu->_goBtnAd->IsActive());
  EXPECT_TRUE(Ready());

  // The clock stands at 09:59:58 and this entry ends at 10:00:00, which leaves the two seconds the
  // label shows.
  Offers().push_back({main_menu_00::kAdCoolDown, 4, 1, "2026-05-01 06:00:00", "2026-05-01 10:00:00"});
  menu->AdButtonOpen();
  EXPECT_FALSE(Ready());
  Step();
  EXPECT_EQ(menu->_labelTimeAd->Text(), "00:00:02");
  Wait(2.1f);
  // The button comes back by itself once the end has passed, with no further AdButtonOpen.
  EXPECT_TRUE(Ready());

  // Each reward starts a cool-down of the product's own length, in place of the one before.
  const CashShopProduct& product = *shop.GetCashShopProduct(main_menu_00::kAdCoolDown);
  // The second round finds the cool-down of the first in the list and has to replace it, so one
  // entry is left.
  for (int i = 0; i < 2; ++i) menu->CashDataInsertAfterAd();
  EXPECT_EQ(std::ranges::count(Offers(), main_menu_00::kAdCoolDown, &LimitTime::_iProductNum), 1);
  const LimitTime& cooling = Offers().back();
  EXPECT_EQ(cooling._iProductNum, main_menu_00::kAdCoolDown);
  // The product's length is in hours: with a length of 4, a start at 10:00:00 gives an end at
  // 14:00:00.
  EXPECT_EQ(cooling._strEndTime,
            (*DateTime::Parse(cooling._strStartTime) + std::chrono::hours(product._iLimitTime)).Text());
  EXPECT_FALSE(Ready());
}

}  // namespace
}  // namespace squeeze
