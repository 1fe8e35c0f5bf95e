/*
 * Lets time pass with sell mode's flags set by hand and reads from the save how much HP it has
 * cost.
 */
#include "stands/sell/sell_game_manager.h"

#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"

namespace squeeze {
namespace {

// Sell mode's HP drain over a new game's profile.
class DrainTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    user = &Root().AddChild("user").Add<UserInfoManager>();
    sell = &Root().AddChild("sell").Add<SellGameManager>();
    Step();
    // Starts from full HP, so the three points have somewhere to come from.
    user->SetHp(user->GetHpMax());
  }

  UserInfoManager* user = nullptr;
  SellGameManager* sell = nullptr;
};

TEST_F(DrainTest, SellingCostsAPointOfHpEachStretchAndNothingInALessonOrWhilePaused) {
  const int full = data->GetHp();
  sell->_bEnable = true;
  // The extra 0.05 s carries the wait just past the third stretch, well short of a fourth.
  Wait(3 * SellGameManager::kTimerMax + 0.05f);
  EXPECT_EQ(data->GetHp(), full - 3);
  sell->_bTutorial = true;
  Wait(5);
  EXPECT_EQ(data->GetHp(), full - 3);
  sell->_bTutorial = false;
  // The lesson flag is off again by now, so _bEnable alone has to stop the drain.
  sell->_bEnable = false;
  Wait(5);
  EXPECT_EQ(data->GetHp(), full - 3);
}

}  // namespace
}  // namespace squeeze
