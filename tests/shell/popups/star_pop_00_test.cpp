#include "shell/popups/star_pop_00.h"

#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "shell/popups/new_game_screen_test.h"

namespace squeeze {
namespace {

// A new game with its profile, and the star popup over a screen whose own back action lies beneath it.
class StarPopupTest : public NewGameScreenTest {
 protected:
  void SetUp() override {
    NewGameScreenTest::SetUp();
    profile = &Root().AddChild("rules").Add<UserInfoManager>();
    star = &AddStarPopup(*screen);
    Step();
    back->AddAction({this, [this] { ++beneath; }});
  }

  int Popularity() const { return profile->GetPopularityXp(0) + 1000 * profile->GetPopularityLevel(0); }

  ExcelDataManager texts{Language::English};
  UserInfoManager* profile = nullptr;
  star_pop_00* star = nullptr;
  int beneath = 0;
  int stopped = 0;
};

TEST_F(StarPopupTest, ThePopularityIsCreditedOnlyAsTheStarLands) {
  const int before = Popularity();
  const Vec3 start = star->_goStarParent->LocalPosition();
  star->Enable({200, 500, 0}, 0, 0, 30, {this, [this] { ++stopped; }}, -1, 0);
  Wait(0.5f);
  EXPECT_EQ(Popularity(), before);

  // The back key confirms it, and then has nothing to close until the star has landed.
  Input::Push(Key::Back);
  Step();
  EXPECT_TRUE(star->IsFlying());
  Wait(star_pop_00::kFlightSeconds / 2);
  Input::Push(Key::Back);
  Step();
  EXPECT_EQ(beneath, 0);
  EXPECT_EQ(Popularity(), before);

  Wait(star_pop_00::kFlightSeconds / 2 + star_pop_00::kLandDelay + 0.1f);
  EXPECT_GT(Popularity(), before);
  EXPECT_EQ(stopped, 0);
  Wait(star_pop_00::kEndDelay);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(star->Self().IsActive());
  EXPECT_EQ(star->_goStarParent->LocalPosition(), start);
  EXPECT_EQ(back->Count(), 1);

  // A second confirmation of the same popup flies nothing again.
  star->ButtonConfirm();
  Wait(star_pop_00::kFlightSeconds + star_pop_00::kEndDelay + 0.2f);
  EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace squeeze
