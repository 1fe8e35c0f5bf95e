/*
 * Follows waffles from the display shelf to the board, and checks the row of reservation icons on
 * the way. Waffles are added by shape, and the front customer's shape decides which one is handed
 * over once the board is free. A second fixture puts the big case in the bag and checks that the
 * shelf survives from one stand to the next.
 */
#include "stands/waffle/waffle_game_display.h"

#include "stands/frame/main_game_exit_manager.h"
#include "stands/waffle/waffle_stand_test.h"

namespace squeeze {
namespace {

class WaffleGameDisplayTest : public WaffleStandTest {
 protected:
  Vec3 Slot(int i) { return display().GetSlots()[i]; }
  Vec3 At(int shape, int i) { return display().GetShelves()[shape][i]->Self().Position(); }
};

TEST_F(WaffleGameDisplayTest, ShapesKeepTogetherWithTheOldestAtTheEndOfTheirGroup) {
  EXPECT_EQ(display().GetSlots().size(), static_cast<size_t>(WaffleGameDisplay::kDefaultCapacity));
  display().Add(0);
  display().Add(1);
  display().Add(0);
  // Within a shape, index 0 is the oldest. The second waffle of shape 0 takes place 0, pushing the
  // older one to place 1 and shape 1 on to place 2.
  EXPECT_THAT(At(0, 0), IsNear(Slot(1)));
  EXPECT_THAT(At(0, 1), IsNear(Slot(0)));
  EXPECT_THAT(At(1, 0), IsNear(Slot(2)));
  // Far more than the shelf can still take, so the count must stop at the capacity.
  for (int i = 0; i < 10; ++i) display().Add(2);
  EXPECT_EQ(display().GetWaffleCount(), static_cast<int>(WaffleGameDisplay::kDefaultCapacity));
}

TEST_F(WaffleGameDisplayTest, TheFrontCustomersShapeAloneIsHandedToAFreeBoard) {
  display().Add(0);
  display().Add(0);
  display().DisplayCount(2);
  Line({{2, 11111, 0}});
  Wait(1);
  // The front customer wants shape 2 and the shelf has only shape 0, so a free board stays empty.
  EXPECT_FALSE(board().HoldsWaffle());
  display().Add(2);
  display().DisplayCount(1);
  // The waffle travels for kSeconds before it lands, so the board is checked only after that.
  Wait(WaffleGameDisplayWaffleDummy::kSeconds + 0.1f);
  EXPECT_TRUE(board().HoldsWaffle());
  EXPECT_EQ(board()._uiSprShape->Picture(), WaffleGameBoardWaffle::BoardPicture(2));
  EXPECT_EQ(display().GetWaffleCount(), 2);
  EXPECT_EQ(display().GetDisplayCount(), 2);
  // The board is taken: the next circle waits for it.
  Line({{0, 11111, 0}, {0, 11111, 0}});
  Wait(1);
  EXPECT_EQ(display().GetWaffleCount(), 2);
}

TEST_F(WaffleGameDisplayTest, TheIconRowShowsElevenAndRevealsTheNextAsTheFrontGoes) {
  for (int i = 0; i < WaffleGameReservationIconManager::kShown + 1; ++i) icons().Create(0, i + 1);
  // A reference to the live row, so the checks below see the deletion and the clearing.
  const auto& row = icons().GetIcons();
  EXPECT_TRUE(row[WaffleGameReservationIconManager::kShown - 1]->GetSpriteEnable());
  EXPECT_FALSE(row.back()->GetSpriteEnable());
  icons().DeleteIcon();
  // The same last icon as before, now moved up into the visible part because the front one is
  // gone.
  EXPECT_TRUE(row.back()->GetSpriteEnable());
  icons().Clear();
  EXPECT_TRUE(row.empty());
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

// With the big waffle case, what stays on the shelf is kept for the next stand game.
class WaffleCaseTest : public WaffleStandTest {
 protected:
  void BuildStand() override {
    // The case goes into the bag before the stand is built, so the stand has it from the start.
    ASSERT_TRUE(bag->Insert(kBigCase, 1));
    WaffleStandTest::BuildStand();
  }
  static constexpr int kBigCase = 107015002;
};

TEST_F(WaffleCaseTest, WafflesLeftOnTheShelfComeBackNextTimeShapesTakenInTurn) {
  machine().SetShapeChange(true);
  for (int shape : {0, 0, 0, 0, 1}) display().Add(shape);
  // Calls the exit's save action directly, which writes the shelf into the save data without
  // leaving the stand.
  MainGameExitManager::_this->_actionSave();
  const std::vector<int>& kept = MainGameDataManager::_this->GetMainGameData()._listWaffleCase;
  ASSERT_EQ(kept.size(), 5u);
  EXPECT_EQ(kept[0], 0);
  // Shapes are taken in turn, so the single waffle of shape 1 comes second although it was added
  // last, after four of shape 0.
  EXPECT_EQ(kept[1], 1);

  stand->Destroy();
  // A step between the two stands lets the old one go before its successor is spawned.
  Step();
  Object& again = Root().FindChild("screen")->Spawn("again", BuildMainGameWaffle);
  Step();
  again.Get<MainGameWaffle>().Tutorial(false);
  // The kept list mixes the shapes, but the new shelf sorts them back into four and one, and all
  // five count as displayed.
  EXPECT_EQ(display().GetShelves()[0].size(), 4u);
  EXPECT_EQ(display().GetShelves()[1].size(), 1u);
  EXPECT_EQ(display().GetDisplayCount(), 5);
}

}  // namespace
}  // namespace squeeze
