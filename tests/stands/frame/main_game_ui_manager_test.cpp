/*
 * Drives the heads-up display of a juice stand through pausing, its menu, serve feedback, skills
 * and the way out. SetUp builds the frame beside a sell manager, counts the pause and play
 * callbacks and adds one touchable board area for the pause to block. The pause state is a static
 * flag, which several tests read to see what the menu, the result or a destroyed stand did to it.
 * Animated steps are tested by waiting part of their time and then past the end.
 */
#include "stands/frame/main_game_ui_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_tables.h"
#include "engine/ui/canvas.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/theme/unavailable.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_menu.h"
#include "stands/frame/skill_icon.h"
#include "stands/frame/stand_layout.h"
#include "stands/result/main_game_result.h"
#include "stands/sell/sell_game_manager.h"

namespace squeeze {
namespace {

class StandHudTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    sell = &Root().AddChild("sell").Add<SellGameManager>();
    Object& stand = Root().Spawn("stand", [this](Object& root) { frame = BuildStandFrame(root, kJuice); });
    ui = frame.ui;
    ui->_actionPause = {this, [this] { ++pauses; }};
    ui->_actionPlay = {this, [this] { ++plays; }};
    board = &frame.board->AddChild("slot").Add<ui::Widget>();
    board->SetTouchable(true);
    // Being in _listBoxCol is what makes GamePause and GamePlay switch this area off and on.
    ui->_listBoxCol.push_back(board);
    standObject = &stand;
    Step();
  }

  bool Touchable(const std::vector<Ref<ui::Widget>>& areas) {
    for (const Ref<ui::Widget>& area : areas)
      if (!area->IsTouchable()) return false;
    return true;
  }

  static constexpr MainGameUIManager::GAMETYPE kJuice = MainGameUIManager::GAMETYPE::JUICE;
  StandFrame frame;
  MainGameUIManager* ui = nullptr;
  SellGameManager* sell = nullptr;
  ui::Widget* board = nullptr;
  Object* standObject = nullptr;
  int pauses = 0, plays = 0;
};

TEST_F(StandHudTest, PauseFreezesTheBoardAndTheHpDrainAndPlayUndoesIt) {
  sell->Enable(false, 0, 0);
  ui->GamePause();
  EXPECT_TRUE(MainGameUIManager::_bPause);
  EXPECT_EQ(pauses, 1);
  EXPECT_FALSE(board->IsTouchable());
  EXPECT_FALSE(theme::IsAvailable(*ui->_listBoxColMenu[0]));
  EXPECT_FALSE(sell->_bEnable);
  ui->GamePlay();
  EXPECT_FALSE(MainGameUIManager::_bPause);
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(Touchable(ui->_listBoxCol) && theme::IsAvailable(*ui->_listBoxColMenu[0]) &&
              Touchable(ui->_listBoxColSkill));
  EXPECT_TRUE(sell->_bEnable);
  // A stand that goes while paused leaves nothing paused behind.
  ui->GamePause();
  // The static flag would stay set after the stand is gone, so destruction has to clear it; the
  // step lets the destruction take effect.
  standObject->Destroy();
  Step();
  EXPECT_FALSE(MainGameUIManager::_bPause);
}

TEST_F(StandHudTest, TheMenuPausesTheStandAndItsButtonsWaitForTheSlide) {
  // Before the start the pause button is grey, and pauses nothing.
  ui::Sprite& pause = *ui->_listBoxColMenu[0];
  EXPECT_EQ(pause.Picture(), "ui/button_grey");
  ui->ClickMenu();
  EXPECT_FALSE(ui->_goMainMenu->IsActive());
  EXPECT_FALSE(MainGameUIManager::_bPause);
  // From here a click counts: the same ClickMenu that did nothing above now pauses the stand and
  // opens the menu.
  ui->MenuBoxColUse(true);
  EXPECT_EQ(pause.Picture(), "ui/button_orange");
  ui->ClickMenu();
  EXPECT_TRUE(MainGameUIManager::_bPause);
  EXPECT_TRUE(ui->_goMainMenu->IsActive());
  EXPECT_TRUE(ui->_scrMainMenu->_bButtonEnable);
  // _bButtonEnable is already true here, yet the close is ignored until the slide has ended and
  // _bMainButton is true, which takes less than half a second.
  ui->_scrMainMenu->ButtonDisable();  // still sliding
  EXPECT_TRUE(ui->_goMainMenu->IsActive());
  Wait(0.5f);
  EXPECT_TRUE(ui->_bMainButton);
  ui->_scrMainMenu->ButtonDisable();
  EXPECT_FALSE(ui->_goMainMenu->IsActive());
  EXPECT_FALSE(MainGameUIManager::_bPause);
  // It slides in again the next time.
  ui->ClickMenu();
  Wait(0.5f);
  EXPECT_TRUE(ui->_bMainButton);
}

TEST_F(StandHudTest, AToastAtTheStandLiesClearOfItsRowAndItsReadyPanel) {
  const GameTables tables{Language::English};
  Object& screen = Root().AddChild("screen");
  screen.Add<ui::Canvas>();
  ToastManager& toasts = AddToastManager(screen);
  GameLoader& loader = Root().AddChild("GameLoader").Add<GameLoader>();
  loader._goGame = standObject;
  // The ready panel and the guest count are turned on so that the parts the toast could cover are
  // on screen when the rectangles are compared.
  frame.ready->SetActive(true);
  frame.ui->GuestCount(true);
  Step();
  toasts.Toast(0, {"Served: 3/5"});
  Wait(1);
  const Rect toast = toasts._scr_toast_pop_00->Self().FindChild("plate")->Get<ui::Sprite>().ScreenRect();
  const Object& hud = ui->Self();
  for (const Ref<Object>& part :
       {hud.FindChild("guests"), hud.FindChild("end"), hud.FindChild("menu"), frame.ready->FindChild("card")})
    EXPECT_TRUE(toast.Overlap(part->Get<ui::Sprite>().ScreenRect()).IsEmpty()) << part->Name();
}

TEST_F(StandHudTest, EndingWithNobodyWaitingOpensTheResultOnceAndPausesTheStand) {
  ui->ClickExitGame();
  EXPECT_TRUE(ui->_bReservation);
  EXPECT_TRUE(frame.exit->_bCreateCheck);
  EXPECT_TRUE(frame.exit->_goResult->IsActive());
  EXPECT_TRUE(MainGameUIManager::_bPause);
  // Hiding the result by hand makes a second opening visible: ResultView is asked again, and with
  // _bCreateCheck already set the panel must stay hidden.
  frame.exit->_goResult->SetActive(false);
  frame.exit->ResultView();
  EXPECT_FALSE(frame.exit->_goResult->IsActive());
}

TEST_F(StandHudTest, TheResultRevealsItsLinesThenStampsAndOnlyThenCloses) {
  ui->ClickExitGame();
  MainGameResult& result = *frame.exit->_scrResult;
  result.ClickClose();  // not before the reveal is over
  EXPECT_TRUE(result.Self().IsActive());
  // The lines come one after another: at 0.6 seconds some are still missing, and at 3.6 they are
  // all shown and _bSkip is true, after which ClickClose works.
  Wait(0.6f);
  EXPECT_LT(result._iLineNum, static_cast<int>(result._goLIne.size()));
  Wait(3);
  EXPECT_TRUE(result._bSkip);
  for (const Ref<Object>& line : result._goLIne) EXPECT_TRUE(line->IsActive());
  int exits = 0;
  result._actionExitGame = {this, [&] { ++exits; }};
  result.ClickClose();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(result.Self().IsActive());
  // However often the way out is taken, the stand's save runs once.
  int saves = 0;
  frame.exit->SetAction({this, [&] { ++saves; }});
  frame.exit->ExitGame();
  frame.exit->ExitGame();
  EXPECT_EQ(saves, 1);
}

TEST_F(StandHudTest, AComboHidesTheCoolThatMadeIt) {
  ui->Cool();
  EXPECT_TRUE(ui->_goCool->IsActive());
  ui->Combo(3);
  EXPECT_FALSE(ui->_goCool->IsActive());
  EXPECT_TRUE(ui->_goCombo->IsActive());
  EXPECT_EQ(ui->_labelCombo->Text(), "3x");
  Wait(1);
  EXPECT_FALSE(ui->_goCombo->IsActive());  // it ends hidden
}

TEST_F(StandHudTest, AGoodServesGoldFliesToTheTopBarAndABadServeSaysWhy) {
  // The target lies above the coin's start, which is why a growing y proves the flight. At 0.6
  // seconds the coin is still moving, and at 1.1 it has landed and is hidden.
  ui::Widget& gold = Root().AddChild("gold", {-46, 590, 0}).Add<ui::Widget>();
  gold.SetSize({100, 50});
  ui->_uiGoldTarget = &gold;
  ui->Cool();
  ui->FlyGold(30);
  Object& coin = *ui->_goFlyingGold;
  EXPECT_TRUE(coin.IsActive());
  EXPECT_EQ(ui->_labelFlyingGold->Text(), "+30");
  const Vec3 from = coin.LocalPosition();
  Wait(0.6f);
  EXPECT_GT(coin.LocalPosition().y, from.y);  // on its way up
  Wait(0.5f);
  EXPECT_FALSE(coin.IsActive());  // it has landed

  // A cup stopped short, the wrong juice and a customer gone each say their own reason under BAD.
  for (const auto& [fault, key] : {std::pair{ServeFault::NotFull, "maingame_bad_not_full"},
                                   {ServeFault::WrongJuice, "maingame_bad_wrong_juice"},
                                   {ServeFault::TooLate, "maingame_bad_too_late"}}) {
    // The loop does not hide the BAD sign between faults, so each pass also shows that a new
    // reason replaces the one before.
    ui->Bad(fault);
    EXPECT_TRUE(ui->_goBad->IsActive());
    EXPECT_EQ(ui->_eBadFault, fault);
    EXPECT_EQ(ui->_labelBadFault->Text(), ExcelDataManager::GameText(key));
  }
}

TEST_F(StandHudTest, OwnedSkillsFillTheColumnFromTheTopAndCoolDownOnlyInPlay) {
  // Company support alone: its own button, at the column's first place.
  items.reset();
  items.emplace(List<ItemInfo>{Item(107001029, 31, 1, 0, 1, 1)});
  Root().AddChild("bag").Add<InventoryManager>();
  data->GetInventoryData().emplace_back(107001029, 2, 0, 0);
  // GetItem needs three entries under 107001029 to answer: the item definition, the two owned
  // pieces and this table row, put in directly instead of through a table text.
  frame.items->_listItemData = {{107001029, 1, 1.5f}};
  Step();
  ASSERT_TRUE(frame.items->GetItem(StandItem::CompanySupport));
  ui->SetSkillIcon();
  SkillIcon& support = *ui->_scrSkillIcon[1];
  EXPECT_FALSE(ui->_scrSkillIcon[0]->Self().IsActive());
  EXPECT_FALSE(ui->_scrSkillIcon[2]->Self().IsActive());
  ASSERT_TRUE(support.Self().IsActive());
  // Company support is icon 1, but with icon 0 hidden it takes that icon's place, so the column
  // starts without a gap.
  EXPECT_EQ(support.Self().LocalPosition(), ui->_scrSkillIcon[0]->Self().LocalPosition());
  EXPECT_EQ(support.GetSkillIconFunc(), SkillIcon::COMPANY_SUPPORT);

  // Before play a click does nothing; with nobody waiting it uses nothing either.
  support.ClickSkill();
  ui->SkillIconStart();
  ui->GamePlay();
  // Play is now running, so what holds the skill back is the lack of a customer: the count stays
  // at 2 and no cooldown starts.
  support.ClickSkill();
  EXPECT_EQ(support._iSKillCount, 2);
  EXPECT_FALSE(support.IsCooling());
}

}  // namespace
}  // namespace squeeze
