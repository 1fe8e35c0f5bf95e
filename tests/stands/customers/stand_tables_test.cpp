/*
 * Reads the game's own stand tables through the stands' parsers and checks that they make sense as
 * a whole: harder patterns later on, times that stay positive, codes in range. Shares turns each
 * pattern into an average, ExpectRising wants these strictly increasing, and ExpectSound checks
 * the difficulty rows against the number of patterns. The last case compares the row order of the
 * rare-drop tables with the slots SetItemDay writes.
 */
#include <numeric>

#include "core/save/save_test.h"
#include "core/tables/table_reader.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"

namespace squeeze {
namespace {

using TradeLevel = CustomerLine::TradeLevel;

// The game's own stand tables, with every special customer met.
class StandTablesTest : public SaveTest {
 protected:
  // With a flag off, a special order can be turned into an ordinary one, which would flatten the
  // shares of specials measured here.
  static constexpr std::array<bool, 6> kAllMet = {true, true, true, true, true, true};

  template <class Row, class Measure>
  static std::vector<float> Shares(const std::vector<std::vector<Row>>& patterns, Measure measure) {
    std::vector<float> shares;
    for (const std::vector<Row>& row : patterns) {
      float sum = 0;
      for (const Row& order : row) sum += measure(order);
      // An empty pattern gives 0 / 0, a NaN, and comparing it with a neighbour fails EXPECT_GT.
      shares.push_back(sum / static_cast<float>(row.size()));
    }
    return shares;
  }
  static void ExpectRising(const std::vector<float>& shares, const char* what) {
    for (size_t i = 1; i < shares.size(); ++i)
      EXPECT_GT(shares[i], shares[i - 1]) << what << " in pattern " << i + 1;
  }
  static void ExpectSound(const std::vector<TradeLevel>& levels, size_t patterns) {
    // ASSERT returns from this helper alone; the calling case goes on.
    ASSERT_FALSE(levels.empty());
    for (size_t i = 0; i < levels.size(); ++i) {
      const TradeLevel& level = levels[i];
      if (i) {
        EXPECT_GT(level._iPopularity, levels[i - 1]._iPopularity);
      }
      // The row's own popularity is the highest it serves, and with a positive coefficient both
      // times shrink as popularity grows, so a positive result here holds for the lower values
      // too.
      const float p = static_cast<float>(level._iPopularity);
      EXPECT_GT(level._fCustomerConstant - level._fCustomerCoefficient * p, 0);
      EXPECT_GT(level._fWaitTimeConstant - level._fWaitTimeCoefficient * p, 0);
      EXPECT_GE(level._iPatternNo, 1);
      // Pattern numbers count from 1, so the size itself is a valid one.
      EXPECT_LE(level._iPatternNo, static_cast<int>(patterns));
    }
  }
};

TEST_F(StandTablesTest, LaterJuicePatternsBringMoreMixesAndMoreSpecialCustomers) {
  const auto orders =
      JuiceGameCustomerManager::ParseJuiceOrder(CustomerLine::TableText("Json/JuiceOrder"), kAllMet);
  ASSERT_FALSE(orders.empty());
  for (const auto& row : orders) EXPECT_EQ(row.size(), CustomerLine::kOrderColumns);
  ExpectSound(
      CustomerLine::ParseTradeLevel(CustomerLine::TableText("Json/JuiceTradeDifficulty"), "juicePatternNo"),
      orders.size());
  using Order = JuiceGameCustomerManager::JuiceOrder;
  ExpectRising(Shares(orders, [](const Order& o) { return o._iAttribute > 0 ? 1.0f : 0.0f; }), "specials");
  ExpectRising(Shares(orders,
                      [](const Order& o) {
                        // Types 0 to 2 are the single juices; anything higher is a mix.
                        return JuiceGameCustomerManager::MultiJuiceType(o._iMultiJuiceColor) > 2 ? 1.0f
                                                                                                 : 0.0f;
                      }),
               "mixes");
  for (const auto& row : orders)
    for (const Order& order : row) {
      EXPECT_GE(order._iSingleJuiceColor, 0);
      EXPECT_LE(order._iSingleJuiceColor, 2);
      EXPECT_NE(order._iAttribute, 4);
      EXPECT_NE(order._iAttribute, 6);
    }
}

TEST_F(StandTablesTest, LaterWafflePatternsBringMoreToppingsAndNeverBeginWithARepeat) {
  const auto orders = WaffleGameCustomerManager::ParseWaffleOrder(
      CustomerLine::TableText("Json/WaffleCustomerInfo"), kAllMet);
  ASSERT_FALSE(orders.empty());
  ExpectSound(
      CustomerLine::ParseTradeLevel(CustomerLine::TableText("Json/WaffleTradeDifficulty"), "wafflePatternNo"),
      orders.size());
  using Order = WaffleGameCustomerManager::WaffleOrder;
  const auto toppings = [](const Order& o) {
    float count = 0;
    // Reads the code from its last digit, where 2 means the topping is wanted and 1 that it is
    // not: 21112 counts 2.
    for (int code = o._iToppingNum; code > 0; code /= 10) count += code % 10 == 2 ? 1.0f : 0.0f;
    return count;
  };
  ExpectRising(Shares(orders, toppings), "toppings");
  ExpectRising(Shares(orders, [](const Order& o) { return o._iAttribute > 0 ? 1.0f : 0.0f; }), "specials");
  for (const auto& row : orders) {
    ASSERT_EQ(row.size(), CustomerLine::kOrderColumns);
    // Kind 4 repeats the order before it, and the first entry has none.
    EXPECT_NE(row.front()._iAttribute, 4);
    for (const Order& order : row) {
      EXPECT_GE(order._iWaffleShape, 1);
      EXPECT_LE(order._iWaffleShape, 3);
      EXPECT_NE(order._iAttribute, 3);
      EXPECT_NE(order._iAttribute, 5);
    }
  }
}

TEST_F(StandTablesTest, EachRareDropIsInTheRowOfItsOwnDaySlotInEveryLanguage) {
  for (const char* suffix : {"", "_en", "_jp", "_ch-simp", "_ch-trad"}) {
    int row = 0;
    ReadJsonTable(std::string("Json/NormalItemDrop") + suffix, "NormalItemDrop", [&](const JsonRow& drop) {
      // Wiped for each row, so a day left by an earlier row or language cannot pass for this
      // one's.
      games->GetMainGameData()._iGetItemDay.fill(-1);
      games->SetItemDay(drop.Int("ItemNum"));
      EXPECT_EQ(games->GetMainGameData()._iGetItemDay[row], data->GetDay()) << suffix << " row " << row;
      EXPECT_FALSE(drop.Text("ItemName").empty());
      ++row;
    });
    EXPECT_EQ(row, 5) << suffix;
  }
}

}  // namespace
}  // namespace squeeze
