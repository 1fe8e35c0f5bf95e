/*
 * Feeds good and bad serves to a juice stand's score and checks what they do to combos, gold,
 * popularity and special-customer bonuses. SetUp puts a bag and a profile beside the score and
 * starts a juice game. Cool and Bad then change the tallies as they are called, with gold going
 * into the bag and popularity into the saved game, while GetResultInfo reads the totals out.
 */
#include "stands/customers/main_game_info_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "stands/frame/main_game_ui_manager.h"

namespace squeeze {
namespace {

// A new game with its bag and profile, and a juice stand's score.
class ScoreTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    inventory = &Root().AddChild("inventory").Add<InventoryManager>();
    user = &Root().AddChild("user").Add<UserInfoManager>();
    score = &Root().AddChild("score").Add<MainGameInfoManager>();
    Step();
    score->StartGame(MainGameInfoManager::GAMETYPE::JUICE);
  }

  // Plays a run of judgements: 'c' a good serve, 'b' a bad one.
  void Judge(std::string_view run) {
    for (char judgement : run) judgement == 'c' ? score->Cool(false) : score->Bad(false, ServeFault::TooLate);
  }

  int& Popularity() { return games->GetMainGameData()._iJuicePopularity; }

  InventoryManager* inventory = nullptr;
  UserInfoManager* user = nullptr;
  MainGameInfoManager* score = nullptr;
};

TEST_F(ScoreTest, CombosCountFromTheSecondGoodServeInARowAndTheLongestRunIsKept) {
  // A good serve right after another adds one combo, worth one CP, and a bad one breaks the run.
  // In cccbcc the runs of three and two give 2 + 1 = 3 combos, the longest being 2.
  struct Case {
    std::string_view run;
    int combos, longest;
  } cases[] = {
      {"c", 0, 0}, {"cc", 1, 1}, {"cccbcc", 3, 2}, {"cbcbc", 0, 0}, {"ccccbccbcc", 5, 3}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    // Clears the tallies of the case before; the last row, with no serves, expects zeros after a
    // row that ended at 5.
    score->Open();
    Judge(c.run);
    const MainGameInfoManager::ResultUIInfo info = score->GetResultInfo();
    EXPECT_EQ(info._iCombo, c.combos) << c.run;
    EXPECT_EQ(info._iMostContinuousCombo, c.longest) << c.run;
    EXPECT_EQ(info._iAcquisitionCP, c.combos) << c.run;
  }
}

TEST_F(ScoreTest, GoodServesArePaidAtOnceAndThePerfectBonusAndBranchesAtTheEnd) {
  // A new game's profile has no price table here.
  score->_iSellingPrice = MainGameInfoManager::kSellingPrice;
  const int price = score->GetSellingPrice();
  const int gold = inventory->GetGold();
  // The manager's branch is among the three, leaving 3 - 1 = 2 general ones. General branches
  // bring 1% of the serve income apiece and the manager's 5%.
  score->_iNormalChainStoreCount = 3;
  score->_iManagerChainStoreCount = 1;
  Judge("cccccccccc");
  EXPECT_EQ(inventory->GetGold(), gold + 10 * price);
  MainGameInfoManager::ResultUIInfo info = score->GetResultInfo();
  EXPECT_EQ(info._iCool, 10);
  EXPECT_EQ(info._iExperiencePoint, 10);
  EXPECT_EQ(info._iPerfectBonus, 10 * MainGameInfoManager::kPerfectBonus);
  EXPECT_EQ(info._iGeneralBranchCount, 2);
  EXPECT_EQ(info._iGeneralBranch, std::lround(2 * 10 * price * 0.01));
  EXPECT_EQ(info._iManagerBranch, std::lround(10 * price * 0.05));
  EXPECT_EQ(info._iSales, 10 * price + info._iBranchRoyalty + info._iPerfectBonus);
  // One bad serve anywhere, and the game was not perfect.
  Judge("b");
  info = score->GetResultInfo();
  EXPECT_EQ(info._iPerfectBonus, 0);
  EXPECT_EQ(info._iBad, 1);
  // GetResultInfo has run twice by now, yet the bag has gained just the price of ten serves:
  // working out the bonus and branch income does not pay it.
  EXPECT_EQ(inventory->GetGold(), gold + 10 * price) << "a bad serve pays nothing";
}

TEST_F(ScoreTest, APopularityFallsByFiveOnABadServeAndNeverBelowNothing) {
  struct Case {
    int before, after;
  } cases[] = {{5, 0}, {6, 1}, {0, 0}, {40, 35}};
  for (const Case& c : cases) {
    Popularity() = c.before;
    score->Bad(false, ServeFault::TooLate);
    EXPECT_EQ(Popularity(), c.after) << c.before;
  }
  Popularity() = 7;
  score->Cool(false);
  EXPECT_EQ(Popularity(), 8);
}

TEST_F(ScoreTest, OnlyTheGoldAndCpKindsOfSpecialCustomerBringABonus) {
  score->_iSellingPrice = MainGameInfoManager::kSellingPrice;
  // Kinds 0 to 6 go in once each: three bring a gold bonus of one selling price, two a CP bonus,
  // and the other two nothing.
  for (int attribute = 0; attribute <= 6; ++attribute) score->CoolSpecialCustomer(attribute);
  const MainGameInfoManager::ResultUIInfo info = score->GetResultInfo();
  EXPECT_EQ(info._iGoldSpecialCustomerCount, 3);
  EXPECT_EQ(info._iIncreaseGoldSpecialCustomer, 3 * score->GetSellingPrice());
  EXPECT_EQ(info._iCpSpecialCustomerCount, 2);
  EXPECT_EQ(info._iIncreaseCpSpecialCustomer, 2 * MainGameInfoManager::kSpecialCp);
}

}  // namespace
}  // namespace squeeze
