/*
 * Plays waffle games against hand-written tables and checks how orders are adapted to what the
 * stand can make and how a served waffle is judged. Start builds a new stand, gives it the tables
 * and options, rewinds the shared order cursor and starts the score and then the customers, which
 * brings the first one in. Sell serves the front of the queue, and the score's result info shows
 * the outcome.
 */
#include "stands/customers/waffle_game_customer_manager.h"

#include <fmt/format.h>

#include "core/save/save_test.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/waffle/waffle_game_machine.h"

namespace squeeze {
namespace {

// One difficulty row, and an order list of one pattern: the given orders, then plain round waffles.
std::string Difficulty() {
  return R"({"TradeDifficulty":[{"popularity":100,"customerConstant":5,"customerCoefficient":0,"waitTimeConstant":30,"waitTimeCoefficient":0,"wafflePatternNo":1}]})";
}
// The topping code has five digits, 2 for a topping that is wanted and 1 for one that is not.
// Shapes count from 1 here but from 0 in the stand, so 2 in the table is the square waffle sold as
// 1.
struct Entry {
  int topping, shape, attribute;
};
std::string Orders(const std::vector<Entry>& first) {
  std::string rows;
  for (int k = 0; k < CustomerLine::kOrderColumns; ++k) {
    const Entry e = k < static_cast<int>(first.size()) ? first[k] : Entry{11111, 1, 0};
    rows += fmt::format(
        R"({}{{"patternNum":1,"index":{},"toppingNum":{},"waffleShape":"{}","CustomerAttribute":{}}})",
        k ? "," : "", k, e.topping, e.shape, e.attribute);
  }
  return R"({"WaffleCustomerInfo":[)" + rows + "]}";
}

// A waffle stand's customers and score over a new game, with no island queue, the mould changer on.
class WaffleCustomersTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    score = &Root().AddChild("score").Add<MainGameInfoManager>();
    machine = &Root().AddChild("machine").Add<WaffleGameMachine>();
    Step();
    machine->_bShapeChange = true;
    games->GetMainGameData()._bArrSpecialCustomer.fill(true);
  }

  // A stand of its own for each game, its cursor at the first order.
  void Start(const std::vector<Entry>& first, bool bFruit = true, int count = 3) {
    if (customers) customers->Self().Destroy();
    customers = &Root().AddChild("customers").Add<WaffleGameCustomerManager>();
    Step();
    customers->_textTradeLevel = Difficulty();
    customers->_textWaffleOrder = Orders(first);
    customers->_bFruit = bFruit;
    customers->_iPossibleCustomerCount = count;
    // The cursor is static and outlives a stand; without this a new game would begin wherever the
    // last one left it.
    WaffleGameCustomerManager::_iWaffleOrderIndex = 0;
    score->StartGame(MainGameInfoManager::GAMETYPE::WAFFLE);
    customers->StartGame();
  }

  MainGameInfoManager* score = nullptr;
  WaffleGameMachine* machine = nullptr;
  WaffleGameCustomerManager* customers = nullptr;
};

TEST_F(WaffleCustomersTest, EachKindOfCustomerJudgesTheWaffleByItsOwnRule) {
  // Kind 0 wants shape and toppings as ordered, and kind 1 is pleased by that too. Kind 2 is
  // displeased by exactly that and brings a gold bonus for another shape. Kind 6 accepts the order
  // as given, and brings a CP bonus for all five toppings, 22222, as long as the shape is right.
  struct Case {
    int attribute, shape, topping;
    bool cool;
    int specialGold, specialCp;
  } cases[] = {
      // Everyone ordered a square waffle with cream and chocolate.
      {0, 1, 21112, true, 0, 0}, {0, 0, 21112, false, 0, 0}, {0, 1, 21111, false, 0, 0},
      {1, 1, 21112, true, 0, 0}, {2, 1, 21112, false, 0, 0}, {2, 0, 21112, true, 1, 0},
      {6, 1, 22222, true, 0, 1}, {6, 1, 21112, true, 0, 0},  {6, 0, 22222, false, 0, 0},
  };
  for (const Case& c : cases) {
    // The first customer is ordinary: the case's customer comes second.
    Start({{21112, 2, 0}, {21112, 2, c.attribute}});
    Wait(customers->_fCreateTime + 0.05f);
    ASSERT_TRUE(customers->Sell(1, 21112));
    // Taken after the first sale, so that customer's good serve stays out of the differences.
    const MainGameInfoManager::ResultUIInfo before = score->GetResultInfo();
    EXPECT_EQ(customers->Sell(c.shape, c.topping), c.cool)
        << c.attribute << " " << c.shape << " " << c.topping;
    const MainGameInfoManager::ResultUIInfo after = score->GetResultInfo();
    EXPECT_EQ(after._iCool - before._iCool, c.cool ? 1 : 0);
    EXPECT_EQ(after._iBad - before._iBad, c.cool ? 0 : 1);
    EXPECT_EQ(after._iGoldSpecialCustomerCount - before._iGoldSpecialCustomerCount, c.specialGold);
    EXPECT_EQ(after._iCpSpecialCustomerCount - before._iCpSpecialCustomerCount, c.specialCp);
  }
}

TEST_F(WaffleCustomersTest, OrdersLeaveOutWhatTheStandCannotMakeAndARepeaterAsksForTheOrderBefore) {
  // Without fruit the three middle digits drop to 1, so 22222 becomes 21112. The second entry's
  // own 11121 is ignored, since kind 4 takes over the previous order after that change.
  Start({{22222, 3, 0}, {11121, 2, 4}}, false);
  customers->CustomerRecruit();  // no street: nobody joins
  ASSERT_EQ(customers->GetCustomerCount(), 1);
  EXPECT_EQ(customers->GetCustomerWaffleInfo()[0]._iWaffleTopping, 21112) << "no fruit toppings";
  EXPECT_EQ(customers->GetCustomerWaffleInfo()[0]._iWaffleShape, 2);
  Wait(customers->_fCreateTime + 0.05f);
  ASSERT_EQ(customers->GetCustomerCount(), 2);
  const WaffleGameCustomerManager::tagWaffle repeat = customers->GetCustomerWaffleInfo()[1];
  EXPECT_EQ(repeat._iAttribute, 4);
  EXPECT_EQ(repeat._iWaffleTopping, 21112);
  EXPECT_EQ(repeat._iWaffleShape, 2);

  // Without the mould changer every waffle is round, and a game never begins with a repeater.
  machine->_bShapeChange = false;
  Start({{11111, 1, 4}, {12121, 3, 0}});
  ASSERT_EQ(customers->GetCustomerCount(), 1);
  EXPECT_EQ(customers->GetCustomerWaffleInfo()[0]._iAttribute, 0);
  EXPECT_EQ(customers->GetCustomerWaffleInfo()[0]._iWaffleShape, 0);
}

TEST_F(WaffleCustomersTest, TheLessonsCustomerLeavesOnlyWithTheRightWaffle) {
  Start({});
  // Empties the queue that Start began, so the lesson's customer is the one counted below.
  customers->ExitGame();
  customers->_bTutorial = true;
  customers->CreateCustomerTutorial();
  // A wrong waffle returns false and the customer stays, so the lesson can be tried again.
  EXPECT_FALSE(customers->Sell(0, 21111));
  EXPECT_EQ(customers->GetCustomerCount(), 1);
  EXPECT_TRUE(customers->Sell(0, WaffleGameCustomerManager::kTutorialTopping));
  EXPECT_EQ(customers->GetCustomerCount(), 0);
  EXPECT_EQ(score->GetResultInfo()._iCool, 0) << "lessons are not scored";
}

}  // namespace
}  // namespace squeeze
