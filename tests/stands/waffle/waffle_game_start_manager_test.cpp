#include "stands/waffle/waffle_game_start_manager.h"

#include "engine/scene/scenes.h"
#include "shell/popups/back_manager.h"
#include "stands/waffle/waffle_stand_test.h"

namespace squeeze {
namespace {

class WaffleGameStartManagerTest : public WaffleStandTest {
 protected:
  void SetUp() override {
    back = &Scenes::Kept().AddChild("BackManager").Add<BackManager>();
    WaffleStandTest::SetUp();
  }
  WaffleGameStartManager& start() { return *WaffleGameStartManager::_this; }
  BackManager* back = nullptr;
};

TEST_F(WaffleGameStartManagerTest, TheReadyPanelWaitsOverAFreeBoardAndItsButtonStartsPlayOnce) {
  ASSERT_TRUE(start().IsStart());
  EXPECT_TRUE(start()._goStart->IsActiveInScene());
  EXPECT_EQ(back->Count(), 1);
  // The board is free while the panel waits.
  Press(*pan(0)._boxColWafflePan);
  EXPECT_TRUE(pan(0).HoldsWaffle());

  Press(start()._goStart->FindChild("start")->Get<ui::Widget>());
  EXPECT_TRUE(start().IsPlay());
  EXPECT_FALSE(start()._goStart->IsActiveInScene());
  EXPECT_EQ(back->Count(), 0);
  // The back key's old action, had it stayed, would change nothing now.
  start().Click();
  EXPECT_TRUE(start().IsPlay());
}

}  // namespace
}  // namespace squeeze
