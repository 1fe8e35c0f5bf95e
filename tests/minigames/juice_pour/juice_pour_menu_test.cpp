#include <gmock/gmock.h>

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/juice_pour/juice_pour_game_data_manager.h"
#include "minigames/juice_pour/juice_pour_game_round_menu.h"
#include "minigames/juice_pour/juice_pour_scene.h"
#include "shell/popups/back_manager.h"

namespace squeeze {
namespace {

constexpr int kTicket = 107001004;

// A new game on the island with the contest's menu as its template: the bag, the back key and the games.
class JuicePourMenuTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The ticket goes back to the bag by its name.
    ItemInfo ticket = Item(kTicket, 1, 4, 0, 0, 8);
    ticket._strItemName = JuicePourGameRoundMenu::kTicketName;
    items.reset();
    items.emplace(List<ItemInfo>{ticket, Item(107002001, 2, 1, 0, 1, 1), Item(107029001, 29, 1, 0, 0, 30),
                                 Item(107029002, 29, 2, 0, 0, 31), Item(107029008, 29, 8, 0, 0, 37)});
    Scenes::Register(kJuicePourScene, [](Object&) {});
    data->InitGameData();
    data->SetCp(0);
    Object& field = Root().AddChild("field");
    back = &field.Add<BackManager>();
    bag = &field.Add<InventoryManager>();
    games = &field.Add<MiniGameManager>();
    games->_goTemplate1 = BuildJuicePourGameRoundMenu;
    Step();
  }

  // The menu up, as the script's entry leaves it, and taking taps.
  JuicePourGameRoundMenu& OpenMenu(int iUseItemType) {
    games->SetUseItemType(iUseItemType);
    games->Enable(MiniGameManager::kJuicePour);
    Wait(0.1f);
    EXPECT_TRUE(JuicePourGameRoundMenu::_this);
    return *JuicePourGameRoundMenu::_this;
  }
  int Tickets() { return bag->CountItemID(kTicket); }

  BackManager* back = nullptr;
  InventoryManager* bag = nullptr;
  MiniGameManager* games = nullptr;
};

TEST_F(JuicePourMenuTest, LeavingTheMenuGivesTheEntryBackOnce) {
  struct Case {
    int paid;
    int cp, tickets;
  };
  const Case cases[] = {{2, 100, 0}, {1, 0, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    data->SetCp(0);
    if (Tickets()) bag->Delete(kTicket, Tickets());
    OpenMenu(c.paid).ClickExit();
    Step();
    EXPECT_EQ(bag->GetCp(), c.cp) << "paid by " << c.paid;
    EXPECT_EQ(Tickets(), c.tickets) << "paid by " << c.paid;
    EXPECT_FALSE(MiniGameManager::IsEnable());
    EXPECT_FALSE(JuicePourGameRoundMenu::_this);
    // A visit that paid nothing, as a script's other road may open it, gives nothing back.
    games->Enable(MiniGameManager::kJuicePour);
    Wait(0.1f);
    JuicePourGameRoundMenu::_this->ClickExit();
    Step();
    EXPECT_EQ(bag->GetCp(), c.cp) << "paid by " << c.paid;
    EXPECT_EQ(Tickets(), c.tickets) << "paid by " << c.paid;
  }
}

TEST_F(JuicePourMenuTest, TheBackKeyLeavesTheMenuButNotARoundOnceChosen) {
  OpenMenu(2);
  back->PlayAction();
  Step();
  EXPECT_EQ(bag->GetCp(), 100);
  EXPECT_FALSE(JuicePourGameRoundMenu::_this);

  JuicePourGameRoundMenu& menu = OpenMenu(2);
  menu.StartGame(1);
  // Chosen, the round owes nothing back, and the key no longer leaves the menu.
  EXPECT_EQ(games->GetUseItemType(), 0);
  EXPECT_EQ(back->Count(), 0);
  ASSERT_NE(menu.GetData(), nullptr);
  EXPECT_EQ(menu.GetData()->_iRound, 1);
  menu.ClickExit();
  EXPECT_EQ(bag->GetCp(), 100);
}

TEST_F(JuicePourMenuTest, CardsOpenByTheSavedLevelKeptWithinTheRounds) {
  struct Case {
    int saved;
    int open;  // rounds open by level alone: 1 and 2 have a single line
  };
  const Case cases[] = {{1, 1}, {2, 2}, {0, 1}, {-4, 1}, {99, 2}};
  for (const Case& c : cases) {
    minigames->GetJuicePourData()._iLevel = c.saved;
    JuicePourGameRoundMenu& menu = OpenMenu(0);
    ASSERT_EQ(menu._listJuicePourGameRound.size(), 8u);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(menu._listJuicePourGameRound[i]->IsLocked(), i >= c.open)
          << "round " << i + 1 << " at " << c.saved;
    menu.ClickExit();
    Step();
  }
  EXPECT_EQ(JuicePourGameRoundMenu::Level(), 8);
}

TEST_F(JuicePourMenuTest, AResultPressedTwicePaysAndLevelsOnce) {
  struct Case {
    int level, round, score, rival;
    bool firstChallenge;
    bool paid, perfect;
    int cups, levelAfter;
  };
  // Round 1's first win, flawless: prize and margin, the perfect bonus, the cup, the next level. A win below
  // the level, its bonus taken, pays the prize alone; a tie pays nothing.
  const Case cases[] = {{1, 1, 30, 16, true, true, true, 1, 2},
                        {3, 1, 20, 16, false, true, false, 0, 3},
                        {2, 2, 16, 16, true, false, false, 0, 2},
                        // A saved level out of range is read as the nearest round's.
                        {0, 1, 30, 16, true, true, true, 1, 2},
                        {99, 8, 60, 16, true, true, true, 1, 8}};
  for (const Case& c : cases) {
    minigames->InitDataCheck();
    minigames->GetJuicePourData()._iLevel = c.level;
    if (c.paid && !c.perfect) minigames->SetJuicePourPerfect(c.round - 1, true);
    data->SetGold(0);
    data->SetCp(0);
    Object& stage = Root().AddChild("stage");
    JuicePourGameDataManager& round = stage.Add<JuicePourGameDataManager>();
    Object& result = stage.AddChild("result");
    JuicePourGameResultManager& results = result.Add<JuicePourGameResultManager>();
    result.SetActive(false);
    Step();
    JuicePourGameRoundMenu::PourGame game = JuicePourGameRoundMenu::LoadTable().at(c.round - 1);
    game._bFirstChallenge = c.firstChallenge;
    const int cups = bag->CountItemID(game._iFirstWinReward);
    round.InitGame(game);
    round._clGameInfo._iScore = c.score;
    round._clGameInfo._iNpcScore = c.rival;
    result.SetActive(true);
    Step();
    results.ClickResult();
    results.ClickResult();
    results.ExitGame();
    results.ExitGame(true, true);
    const int prize = game._iNormalPrize + (c.score - c.rival) * game._iOnePrize;
    EXPECT_EQ(bag->GetGold(), c.paid ? prize : 0) << "round " << c.round;
    EXPECT_EQ(bag->GetCp(), c.perfect ? game._iPerfectBonus : 0) << "round " << c.round;
    EXPECT_EQ(bag->CountItemID(game._iFirstWinReward) - cups, c.cups) << "round " << c.round;
    EXPECT_EQ(minigames->GetJuicePourData()._iLevel, c.levelAfter) << "round " << c.round;
    stage.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace squeeze
