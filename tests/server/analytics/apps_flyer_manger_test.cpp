/*
 * Checks the two ways an analytics event can leave the manager: to a listener when one is set, and
 * as a line of JSON in a file when none is. The fixture puts a recording listener in the static
 * onEvent, so its test compares names and values in memory. The second test uses no fixture and
 * reads the event file back from a temporary data folder.
 */
#include "server/analytics/apps_flyer_manger.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class AnalyticsTest : public EngineTest {
 protected:
  void SetUp() override {
    // The listener is static and holds this fixture's address, so it must not outlive the test;
    // TearDown clears it before the base class goes down.
    AppsFlyerManger::onEvent = [this](const std::string& name, const AppsFlyerManger::Values& values) {
      sent.emplace_back(name, values);
    };
  }
  void TearDown() override {
    AppsFlyerManger::onEvent = nullptr;
    EngineTest::TearDown();
  }

  std::vector<std::pair<std::string, AppsFlyerManger::Values>> sent;
};

TEST_F(AnalyticsTest, EachMilestoneSendsItsNameAndValuesAsText) {
  AppsFlyerManger& analytics = AppsFlyerManger::_this();
  // Types 1, 2 and 3 turn into guest, Google and Apple. An empty type still sends the event, but
  // with no values.
  for (const char* type : {"1", "2", "3", ""}) analytics.af_complete_registration(type);
  analytics.af_level_achieve("5", "1200");
  analytics.bonus_claimed("무료CP");
  using V = AppsFlyerManger::Values;
  EXPECT_THAT(sent,
              testing::ElementsAre(
                  std::pair{std::string("af_complete_registration"), V{{"af_registration_method", "guest"}}},
                  std::pair{std::string("af_complete_registration"), V{{"af_registration_method", "Google"}}},
                  std::pair{std::string("af_complete_registration"), V{{"af_registration_method", "Apple"}}},
                  std::pair{std::string("af_complete_registration"), V{}},
                  std::pair{std::string("af_level_achieved"), V{{"af_level", "5"}, {"af_score", "1200"}}},
                  std::pair{std::string("bonus_type"), V{{"bouns_type", "무료CP"}}}));
  // One manager serves the scene.
  EXPECT_EQ(&AppsFlyerManger::_this(), &analytics);
}

// Without a listener, each event is a line of JSON in the data folder, after those written before it.
TEST(AnalyticsFileTest, EachEventIsALineOfJsonInTheDataFolder) {
  TemporaryFolder folder;
  Engine engine{EngineOptions{.dataFolder = folder.Get()}};
  AppsFlyerManger::_this().af_invite();
  AppsFlyerManger::_this().af_level_achieve("7", "30");
  const List<std::string> lines = Split(ReadFile(AppsFlyerManger::EventFile()).value_or(""), '\n');
  // Two events give three pieces: each line ends in a newline, so the split leaves an empty piece
  // after the last one.
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_EQ(lines[2], "");
  const std::optional<Json> invite = ReadJson(lines[0]);
  const std::optional<Json> level = ReadJson(lines[1]);
  ASSERT_TRUE(invite && level);
  EXPECT_EQ((*invite)["event"], "af_invite");
  EXPECT_EQ((*level)["event"], "af_level_achieved");
  EXPECT_EQ((*level)["values"]["af_level"], "7");
  EXPECT_EQ((*level)["values"]["af_score"], "30");
  EXPECT_TRUE((*level)["time"].is_string());

  // Withdrawal takes the record with it.
  AppsFlyerManger::Forget();
  EXPECT_FALSE(ReadFile(AppsFlyerManger::EventFile()));
}

}  // namespace
}  // namespace squeeze
