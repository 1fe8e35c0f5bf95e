/*
 * Plays juice games against small hand-written tables and checks the queue of customers, its
 * timing and the score it reports. Start builds a fresh stand, hands it the difficulty and order
 * texts, and starts the score and then the customers; StartGame brings the first customer in at
 * once, so whatever shapes an order must be set before it. After that the cases move time with
 * Wait, serve with Sell or a skill, and compare the score's result info.
 */
#include "stands/customers/juice_game_customer_manager.h"

#include <fmt/format.h>

#include "core/save/save_test.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/sell/sell_game_manager.h"

namespace squeeze {
namespace {

// A difficulty table of two rows, and an order list of one pattern whose entries all ask for the given
// colour code with the given attribute.
std::string Difficulty() {
  // Some numbers are quoted and some are not, so the parser has to take both. A popularity of 30
  // uses the first row and 80 the second.
  return R"({"TradeDifficulty":[
    {"popularity":50,"customerConstant":"4","customerCoefficient":0.02,"waitTimeConstant":20,"waitTimeCoefficient":0.1,"juicePatternNo":1},
    {"popularity":100,"customerConstant":3,"customerCoefficient":0.01,"waitTimeConstant":"12","waitTimeCoefficient":0.05,"juicePatternNo":1}]})";
}
// The digit 2 marks the juice by its place: 211 is type 0, 121 type 1 and 112 type 2, as the cases
// below serve them.
std::string Orders(int colour, int attribute) {
  std::string rows;
  for (int k = 0; k < CustomerLine::kOrderColumns; ++k)
    rows += fmt::format(
        R"({}{{"Index":{},"PatternNum":1,"PatternIndex":{},"SingleJuiceColor":"{}","MultiJuiceColor":{},"CustomerAttribute":{}}})",
        k ? "," : "", k, k, colour, colour, attribute);
  return R"({"JuiceOrder":[)" + rows + "]}";
}

// A juice stand's customers and score over a new game, with no island queue: the waits are started by hand.
class JuiceCustomersTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    sell = &Root().AddChild("sell").Add<SellGameManager>();
    score = &Root().AddChild("score").Add<MainGameInfoManager>();
    Step();
    games->GetMainGameData()._bArrSpecialCustomer.fill(true);
  }

  // A stand of its own for each game: the tables are read once a stand.
  void Start(int colour, int attribute, int count, int popularity = 0) {
    if (customers) customers->Self().Destroy();
    customers = &Root().AddChild("customers").Add<JuiceGameCustomerManager>();
    Step();
    customers->_textTradeLevel = Difficulty();
    customers->_textJuiceOrder = Orders(colour, attribute);
    score->StartGame(MainGameInfoManager::GAMETYPE::JUICE);
    score->_iGamePopularity = popularity;
    customers->_iPossibleCustomerCount = count;
    customers->StartGame();
  }

  SellGameManager* sell = nullptr;
  MainGameInfoManager* score = nullptr;
  JuiceGameCustomerManager* customers = nullptr;
};

TEST_F(JuiceCustomersTest, EachKindOfCustomerJudgesTheCupByItsOwnRule) {
  // With type 0 ordered, kinds 0, 1, 4 and 6 are pleased by that juice made exactly, and 4 adds a
  // gold bonus and 6 a CP one. Kind 2 wants a different juice, still exact. Kind 5 takes the right
  // juice when exact, but also type 6 when inexact, which earns the CP bonus.
  struct Case {
    int attribute, served;
    bool exact, cool;
    int specialGold, specialCp;
  } cases[] = {
      {0, 0, true, true, 0, 0},   {0, 0, false, false, 0, 0}, {0, 1, true, false, 0, 0},
      {1, 0, true, true, 0, 0},   {2, 0, true, false, 0, 0},  {2, 2, true, true, 1, 0},
      {2, 2, false, false, 0, 0}, {4, 0, true, true, 1, 0},   {5, 6, false, true, 0, 1},
      {5, 0, true, true, 0, 0},   {5, 0, false, false, 0, 0}, {6, 0, true, true, 0, 1},
  };
  for (const Case& c : cases) {
    // Red juice (211) for everyone.
    Start(211, c.attribute, 3);
    const MainGameInfoManager::ResultUIInfo before = score->GetResultInfo();
    // Starts as the opposite of the expected answer, so a Sell that left it untouched would fail.
    // The return value says just that someone was there to serve.
    bool sold = !c.cool;
    EXPECT_TRUE(customers->Sell(c.served, c.exact, sold));
    EXPECT_EQ(sold, c.cool) << c.attribute << " served " << c.served;
    const MainGameInfoManager::ResultUIInfo after = score->GetResultInfo();
    EXPECT_EQ(after._iCool - before._iCool, c.cool ? 1 : 0);
    EXPECT_EQ(after._iGoldSpecialCustomerCount - before._iGoldSpecialCustomerCount, c.specialGold)
        << c.attribute;
    EXPECT_EQ(after._iCpSpecialCustomerCount - before._iCpSpecialCustomerCount, c.specialCp) << c.attribute;
  }
  customers->_listCustomerOrder.clear();
  bool sold = true;
  EXPECT_FALSE(customers->Sell(0, true, sold)) << "nobody waits";
}

TEST_F(JuiceCustomersTest, ALockedSpecialCustomerComesAsAnOrdinaryOne) {
  games->GetMainGameData()._bArrSpecialCustomer.fill(false);
  Start(121, 4, 2);
  ASSERT_EQ(customers->GetCustomerCount(), 1);
  EXPECT_EQ(customers->GetCustomerOrder().front()._iAttribute, 0);
  EXPECT_EQ(customers->GetCustomerOrder().front()._iJuiceType, 1);
}

TEST_F(JuiceCustomersTest, DifficultyFollowsThePopularityUpToTheLastRow) {
  // Both times fall in a line with popularity: at 30 the wait is 20 - 0.1 * 30 = 17 and the
  // interval 4 - 0.02 * 30 = 3.4. Past the last row popularity counts as 100, so 500 gives 12 -
  // 0.05 * 100 = 7 and 3 - 0.01 * 100 = 2.
  struct Case {
    int popularity;
    float wait, interval;
  } cases[] = {{0, 20, 4}, {30, 17, 3.4f}, {80, 8, 2.2f}, {500, 7, 2}};
  for (const Case& c : cases) {
    Start(211, 0, 1, c.popularity);
    EXPECT_FLOAT_EQ(customers->_fWaitTime, c.wait) << c.popularity;
    EXPECT_FLOAT_EQ(customers->_fCreateTime, c.interval) << c.popularity;
    EXPECT_FLOAT_EQ(customers->_fAngryTime, 0.7f * c.wait);
    EXPECT_EQ(customers->GetMaxPop(), 100);
  }
}

TEST_F(JuiceCustomersTest, CustomersComeAtTheIntervalAndLeaveCrossWhenNobodyServesThem) {
  Start(112, 0, 3);
  EXPECT_EQ(customers->GetCustomerCount(), 1) << "the first comes at once";
  Wait(customers->_fCreateTime + 0.05f);
  EXPECT_EQ(customers->GetCustomerCount(), 2);
  EXPECT_EQ(score->_iLeftCustomerCount, 1);
  customers->StartWait(0);
  // The wait of 20 outlasts the interval of 4, so the third customer arrives meanwhile; one leaves
  // cross and two remain to be served.
  Wait(customers->_fWaitTime + 0.05f);
  EXPECT_EQ(score->GetResultInfo()._iBad, 1);
  EXPECT_EQ(customers->GetAllCustomerCount(), 3);
  // Serve the rest: when the last has gone, selling stops.
  bool sold = false;
  sell->_bEnable = true;
  while (customers->GetCustomerCount() > 0) customers->Sell(2, true, sold);
  EXPECT_FALSE(sell->_bEnable);
  EXPECT_EQ(score->GetResultInfo()._iCool, 2);
}

TEST_F(JuiceCustomersTest, AGameEndedBeforeAnyoneCameLeavesEveryoneAtTheStand) {
  customers = &Root().AddChild("customers").Add<JuiceGameCustomerManager>();
  Step();
  customers->SetCustomerCount(4, 5);
  EXPECT_EQ(score->GetResultInfo()._iLeftCustomerCount, 4);
  customers->_textTradeLevel = Difficulty();
  customers->_textJuiceOrder = Orders(211, 0);
  customers->StartGame();
  EXPECT_EQ(score->GetResultInfo()._iLeftCustomerCount, 3) << "the first one came";
}

TEST_F(JuiceCustomersTest, TheSkillsServeTheWholeQueueAndTheSkipTheRestOfTheGameAsWell) {
  Start(211, 2, 7);
  // Arrivals fall at 0, 4 and 8, so two intervals make a queue of three; the 0.05 keeps the check
  // clear of the exact moment.
  Wait(2 * customers->_fCreateTime + 0.05f);
  ASSERT_EQ(customers->GetCustomerCount(), 3);
  // A wait is running when the skill empties the queue, which must not leave a customer counted as
  // angry.
  customers->StartWait(2);
  customers->CompanySupport();
  MainGameInfoManager::ResultUIInfo info = score->GetResultInfo();
  EXPECT_EQ(info._iCool, 3) << "whatever they ordered";
  EXPECT_EQ(info._iGoldSpecialCustomerCount, 3);
  EXPECT_EQ(customers->GetCustomerCount(), 0);
  EXPECT_EQ(customers->_iAngryCustomerCount, 0);

  Wait(customers->_fCreateTime + 0.05f);
  ASSERT_EQ(customers->GetCustomerCount(), 1);
  // Serves the one in the queue and the three still to come: 3 + 4 = 7.
  customers->CustomerSkip();
  info = score->GetResultInfo();
  EXPECT_EQ(info._iCool, 7);
  EXPECT_EQ(customers->GetAllCustomerCount(), 7);
  EXPECT_EQ(info._iLeftCustomerCount, 0);
  // The game is over: nobody else comes.
  Wait(3 * customers->_fCreateTime);
  EXPECT_EQ(customers->GetAllCustomerCount(), 7);
}

}  // namespace
}  // namespace squeeze
