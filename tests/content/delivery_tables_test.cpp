/*
 * Compiles a small delivery table and checks the JSON written for its levels and town, then breaks
 * the table in one place at a time and checks the mistake reported. SetUp writes the working
 * table, which the first test reads directly and the second restores before each break.
 */
#include "content/delivery_tables.h"

#include <nlohmann/json.hpp>

#include "content/content_folder.h"
#include "engine/base/json.h"
#include "support/engine_test.h"

namespace squeeze::content {
namespace {

// Nine levels on one small town: a road with a curve, two houses beside it and a tree on the lawn.
class DeliveryTableChecks : public testing::Test, protected ContentFolder {
 protected:
  void SetUp() override {
    Write("models/cottage.txt", "box 1,1,1\n");
    Write("models/tree.txt", "sphere 1\n");
    std::string table;
    for (int level = 1; level <= 9; ++level)
      table += fmt::format("level {} time=60 count=2 create=3 maintain=10 levelup=5 map=1 speed=4\n", level);
    table +=
        "town 1 camera=0,30,-20 start=-12,-8\n"
        "  road 8\n"
        "  house left model=cottage\n"
        "  road 6\n"
        "  house right model=cottage\n"
        "  road 3\n"
        "  turn left\n"
        "  road 8\n"
        "  end\n"
        "  prop tree at=-8,0\n";
    Write("tables/delivery.txt", table);
  }

  // Drops the products, as the checks for mistakes need only the error.
  static void Compile(const Path& folder) {
    CompileDeliveryTable(ReadSource(folder / "tables/delivery.txt"), folder);
  }
};

TEST_F(DeliveryTableChecks, TheTownIsWrittenOutNodeByNode) {
  const Products products =
      CompileDeliveryTable(ReadSource(folder.Get() / "tables/delivery.txt"), folder.Get());
  const Json levels = *ReadJson(products.at("Json/MiniGame/Delivery.json"));
  ASSERT_EQ(levels["Delivery"].size(), 9u);
  EXPECT_EQ(levels["Delivery"][8]["Level"], 9);
  EXPECT_EQ(levels["Delivery"][8]["MaintainTime"], 10.0);
  const Json town = *ReadJson(products.at("Json/MiniGame/DeliveryTown.json"));
  // Start, two gates, the curve's start, corner and end, and the road's end.
  std::vector<std::tuple<float, float, int>> nodes;
  for (const Json& node : town["DeliveryTrack"])
    nodes.emplace_back(node["X"].get<float>(), node["Z"].get<float>(), node["Direction"].get<int>());
  // From -12 the roads of 8, 6 and 3 lead to x = -4, 2 and 5. The left turn has its corner 2
  // further on, at x = 7, and ends 2 to the north at z = -6, from where the last road of 8 reaches
  // z = 2.
  const std::vector<std::tuple<float, float, int>> expected = {
      {-12, -8, 0}, {-4, -8, 4}, {2, -8, 4}, {5, -8, 1}, {7, -8, 0}, {7, -6, 0}, {7, 2, 3}};
  EXPECT_EQ(nodes, expected);
  // Left of a truck heading east is north; the gate stands between the road and the house.
  const Json& left = town["DeliveryHouse"][0];
  // The road runs along z = -8, so the distance is added for the house on the left and taken away
  // for the one on the right.
  EXPECT_FLOAT_EQ(left["Z"].get<float>(), -8 + DeliveryLayout::kHouseOut);
  EXPECT_FLOAT_EQ(left["GateZ"].get<float>(), -8 + DeliveryLayout::kGateOut);
  EXPECT_EQ(left["Side"], 0);
  EXPECT_EQ(town["DeliveryHouse"][1]["Side"], 1);
  EXPECT_FLOAT_EQ(town["DeliveryHouse"][1]["Z"].get<float>(), -8 - DeliveryLayout::kHouseOut);
}

TEST_F(DeliveryTableChecks, EachMistakeNamesItsFileAndLine) {
  // Replace changes every match in the file, so each text to find must be long enough to fit one
  // place. Most level rows end alike, for example, so the case of the missing town reaches over
  // the line break to "level 7" to pick out the row of level 6.
  const std::vector<Break> cases = {
      {"a level missing", "tables/delivery.txt", "level 9 ", "# level 9 ", "needs the levels 1 to 9"},
      {"levels out of order", "tables/delivery.txt", "level 2 ", "level 3 ",
       "tables/delivery.txt:2: this should be level 2"},
      {"more orders than houses", "tables/delivery.txt", "level 4 time=60 count=2", "level 4 time=60 count=3",
       "tables/delivery.txt:4: town 1 has 2 houses"},
      {"an order that cannot blink", "tables/delivery.txt", "level 5 time=60 count=2 create=3 maintain=10",
       "level 5 time=60 count=2 create=3 maintain=4",
       "tables/delivery.txt:5: an order waits 5 seconds or more"},
      {"a town that is not there", "tables/delivery.txt", "levelup=5 map=1 speed=4\nlevel 7",
       "levelup=5 map=2 speed=4\nlevel 7", "tables/delivery.txt:6: there is no town 2"},
      {"a road without an end", "tables/delivery.txt", "  end\n", "",
       "tables/delivery.txt:10: the town's road needs an `end`"},
      {"a house at a curve's end", "tables/delivery.txt", "  turn left\n  road 8\n",
       "  turn left\n  house left model=cottage\n  road 8\n",
       "tables/delivery.txt:17: a house comes after a `road`"},
      {"a house on the kerb", "tables/delivery.txt", "house right model=cottage",
       "house right model=cottage out=2.5", "tables/delivery.txt:14: the house stands too near the road"},
      {"two houses in one place", "tables/delivery.txt", "  road 6\n  house right", "  road 2\n  house right",
       "tables/delivery.txt:14: the house's gate reaches over another house's gate"},
      {"a house of no model", "tables/delivery.txt", "house right model=cottage", "house right model=castle",
       "tables/delivery.txt:14: there is no model castle"},
      {"a prop on the road", "tables/delivery.txt", "at=-8,0", "at=-8,-8",
       "tables/delivery.txt:19: the prop stands on the road"},
  };
  // SetUp doubles as the reset: it writes the whole table anew, so no break is left over for the
  // next case.
  ExpectMistakes(
      cases, [this] { SetUp(); }, Compile);
}

}  // namespace
}  // namespace squeeze::content
