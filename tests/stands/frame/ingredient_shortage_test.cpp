/*
 * Builds a waffle stand frame on a fresh save and checks two of its parts. The shortage hint
 * pauses the stand and records itself in the save, so asking a second time leaves the stand
 * running. The bin is hidden at rest; enabling it shows it and moves its lid, and disabling it
 * puts both back.
 */
#include "stands/frame/ingredient_shortage.h"

#include "core/save/save_test.h"
#include "shell/popups/back_manager.h"
#include "stands/frame/main_game_trash_can.h"
#include "stands/frame/stand_layout.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

class StandBoardTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    Root().AddChild("back").Add<BackManager>();
    hints = &AddRTHManager(Root());
    Root().Spawn("stand", [this](Object& root) {
      frame = BuildStandFrame(root, MainGameUIManager::GAMETYPE::WAFFLE);
    });
    Step();
  }

  void TearDown() override {
    // The pause flag is static and outlives the stand, so it is cleared here for the next test.
    MainGameUIManager::_bPause = false;
    SaveTest::TearDown();
  }

  RTHManager* hints = nullptr;
  StandFrame frame;
};

TEST_F(StandBoardTest, TheFirstShortageOfASavePausesTheStandForItsHintAndLaterOnesDoNot) {
  EXPECT_TRUE(IngredientShortageHint());
  EXPECT_TRUE(MainGameUIManager::_bPause);
  EXPECT_TRUE(games->GetMainGameData()._bIngredientShortageTuto);
  // Play must resume first: the flag is still set from the first hint and would hide whether the
  // second one paused.
  frame.ui->GamePlay();
  EXPECT_FALSE(IngredientShortageHint());
  EXPECT_FALSE(MainGameUIManager::_bPause);
}

TEST_F(StandBoardTest, TheBinComesOutForADragAndGoesBackToItsRestAfter) {
  MainGameTrashCan& trash = *frame.trash;
  EXPECT_FALSE(trash.Self().IsActive());
  const Vec3 lid = trash._tpTrashcan_over->Self().LocalPosition();
  trash.EnableTranshcan(true);
  Wait(0.3f);
  EXPECT_TRUE(trash.Self().IsActive());
  EXPECT_NE(trash._tpTrashcan_over->Self().LocalPosition(), lid);
  trash.EnableTranshcan(false);
  EXPECT_FALSE(trash.Self().IsActive());
  EXPECT_EQ(trash._tpTrashcan_over->Self().LocalPosition(), lid);
  EXPECT_FALSE(trash._tpTrashcan->IsEnabled());
}

}  // namespace
}  // namespace squeeze
