#include "server/analytics/apps_flyer_manger.h"

#include "support/engine_test.h"

namespace squeeze {
namespace {

class AnalyticsTest : public EngineTest {
 protected:
  void SetUp() override {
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

}  // namespace
}  // namespace squeeze
