/*
 * Checks how a stand game opens: a ready panel lies over a board that can already be used, and its
 * button takes the game from the start state to play. The second fixture opens a stand whose
 * upgrades are unlocked and bought, and looks at the controls shown and the hints queued for them.
 * In both, the order of setup matters, because building the stand already registers the panel's
 * back action and queues the hints.
 */
#include "stands/waffle/waffle_game_start_manager.h"

#include "engine/scene/scenes.h"
#include "shell/popups/back_manager.h"
#include "stands/waffle/waffle_stand_test.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

class WaffleGameStartManagerTest : public WaffleStandTest {
 protected:
  void SetUp() override {
    // Added before the stand is built, since the panel's action is already on the back manager
    // when SetUp ends.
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

namespace squeeze {
namespace {

// The fruit toppings and the mould changer, unlocked by the story and bought.
class WaffleGameUpgradeTest : public WaffleStandTest {
 protected:
  void SetUp() override {
    // The hints are queued while the stand is being built, so their manager has to exist first.
    hints = &AddRTHManager(Root());
    WaffleStandTest::SetUp();
  }
  void BuildStand() override {
    // The unlocks go in here because the base SetUp has made the data and the bag by now but has
    // not yet built the game that reads them.
    MainGameDataManager::MainGameData& data = MainGameDataManager::_this->GetMainGameData();
    data._bWaffleFruit = true;
    data._bWaffleShapeChange = true;
    for (int item : {kFruitMixer, kShapeChanger}) ASSERT_TRUE(bag->Insert(item, 1));
    WaffleStandTest::BuildStand();
  }
  static constexpr int kFruitMixer = 107022001, kShapeChanger = 107017001;
  RTHManager* hints = nullptr;
};

TEST_F(WaffleGameUpgradeTest, UnlockedUpgradesShowTheirControlsAndQueueTheirHintsOnce) {
  EXPECT_TRUE(board()._goToppingIngredient[2]->IsActiveInScene());
  EXPECT_TRUE(customers->_bFruit);
  EXPECT_TRUE(machine().GetShapeChange());
  EXPECT_TRUE(display()._goWaffleCountBox[1]->IsActiveInScene());
  ASSERT_TRUE(hints->GetRTHList().has_value());
  // A copy, so that the size compared at the end is the one from before the second SetItem.
  const auto queued = *hints->GetRTHList();
  const MainGameDataManager::MainGameData& data = MainGameDataManager::_this->GetMainGameData();
  EXPECT_TRUE(data._bWaffleGameFruitTuto);
  EXPECT_TRUE(data._bWaffleGameShapeChangeTuto);
  // The next stand game finds the hints seen.
  WaffleGameStartManager::_this->SetItem();
  EXPECT_EQ(hints->GetRTHList()->size(), queued.size());
}

}  // namespace
}  // namespace squeeze
