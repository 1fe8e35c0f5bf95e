/*
 * Follows juice through the stand's machine. Containers gather juice up to a capacity, clicking
 * one puts it into the top part, and a cup button then draws a cup's worth together with ice,
 * sugar and a cup. With the blender several containers can be chosen, their mix sets the juice
 * kind and the cup is shared evenly among them. Ice is also made over play time, up to the room in
 * the bag.
 */
#include "juice_stand_test.h"

namespace squeeze {
namespace {

using JuiceMachineTest = JuiceStandTest;

TEST_F(JuiceMachineTest, WithoutUpgradesOneOutputFillsACupInEightSeconds) {
  Open();
  EXPECT_EQ(Container(0)._fFillAmountMax, JuiceGameJuiceMachineTopManager::kCapacityWithout);
  EXPECT_EQ(Bottom().OutputCount(), 1);
  EXPECT_FALSE(Bottom()._goOutput[0]->IsActive());
  EXPECT_TRUE(Bottom()._goOutput[1]->IsActive());
  EXPECT_FALSE(Bottom()._goOutput[2]->IsActive());
  EXPECT_EQ(Bottom().GetFillSpeed(), JuiceGameJuiceMachineBottomManager::kFillTimeWithout);
  EXPECT_FALSE(Bottom().GetAutoStop());
}

TEST_F(JuiceMachineTest, OneContainerFeedsTheMachineAtATime) {
  Open();
  for (int c = 0; c < 3; ++c) Top().AddJuice(c, 12);
  Top().ClickContainer(juice::kRed);
  // Without the blender a second container replaces the first, and clicking the inserted one takes
  // it out.
  Top().ClickContainer(juice::kYellow);
  EXPECT_FALSE(Top()._bContainerInsertCheck[juice::kRed]);
  EXPECT_TRUE(Top()._bContainerInsertCheck[juice::kYellow]);
  EXPECT_EQ(Top()._iInsertedJuiceType, juice::kYellow);
  EXPECT_EQ(Top()._uiSprMempty->Picture(), juice::Picture("box_machine_window_color_yellow"));
  Top().ClickContainer(juice::kYellow);
  EXPECT_EQ(Top()._iInsertedJuiceType, juice::kNone);
  // An empty container only warns.
  Top().AddJuice(juice::kBlue, -12);
  Top().ClickContainer(juice::kBlue);
  EXPECT_TRUE(Container(juice::kBlue).IsWarning());
  EXPECT_EQ(Top()._iInsertedJuiceType, juice::kNone);
  Wait(JuiceGameContainer::kWarningSeconds + .1f);
  EXPECT_FALSE(Container(juice::kBlue).IsWarning());
}

TEST_F(JuiceMachineTest, TheBlenderMixesTheSelectedContainersAndSharesACupAmongThem) {
  Open();
  Top()._bBlender = true;
  struct Case {
    std::array<int, 3> levels;
    std::array<bool, 3> chosen;
    int kind;
    bool pours;
    std::array<float, 3> after;
    int kindAfter;
  };
  // A cup takes six units, split evenly. Red and blue owe 3 each: with 2 blue nothing pours or is
  // taken, while with 3 the blue runs dry and the mix falls back to red. Three containers owe 2
  // each.
  const Case cases[] = {
      {{12, 12, 2}, {true, false, true}, juice::kPurple, false, {12, 12, 2}, juice::kPurple},
      {{12, 12, 3}, {true, false, true}, juice::kPurple, true, {9, 12, 0}, juice::kRed},
      {{2, 2, 2}, {true, true, true}, juice::kRainbow, true, {0, 0, 0}, juice::kNone},
      {{6, 9, 0}, {true, true, false}, juice::kOrange, true, {3, 6, 0}, juice::kOrange},
  };
  for (const Case& c : cases) {
    Open();
    Top()._bBlender = true;
    for (int k = 0; k < 3; ++k) {
      if (c.levels[k]) Top().AddJuice(k, c.levels[k]);
      if (c.chosen[k]) Top().ClickContainer(k);
    }
    EXPECT_EQ(Top()._iInsertedJuiceType, c.kind);
    Bottom().GetCupButton(1).Click();
    EXPECT_EQ(Cup(1).Self().IsActive(), c.pours) << "kind " << c.kind;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Container(k).GetFillAmount(), c.after[k]) << "kind " << c.kind;
    if (!c.pours) {
      EXPECT_TRUE(Container(juice::kBlue).IsWarning());
    }
    // A container that ran dry leaves the mix, and the window follows.
    EXPECT_EQ(Top()._iInsertedJuiceType, c.kindAfter);
    // Frees the output again, so that the next case can start a cup there.
    Bottom().GetCupButton(1).Init();
  }
}

TEST_F(JuiceMachineTest, JuiceBeyondTheCapacityIsLostAndAFullContainerSparklesEachTime) {
  Open();
  Top().AddJuice(0, 30);
  EXPECT_EQ(Container(0).GetFillAmount(), Container(0)._fFillAmountMax);
  EXPECT_EQ(Container(0)._uiSprJuice->FillAmount(), 1);
  // The container is already full, so these two units are lost, yet the full animation and the
  // sparkle still play.
  Top().AddJuice(0, 2);
  EXPECT_EQ(Container(0).AnimState(), JuiceGameContainer::kFull);
  EXPECT_TRUE(Container(0)._particleFull[0]->IsPlaying());
}

TEST_F(JuiceMachineTest, ACupNeedsIceSugarAndACupAndUsesThemUp) {
  Open();
  Top().AddJuice(juice::kRed, 12);
  Top().ClickContainer(juice::kRed);
  struct Case {
    std::array<int, 3> stock;  // ice, sugar, cups
    bool pours;
  };
  bag->Insert(JuiceGameIngredientManager::kIce, 10);
  // The first three cases each run short of one thing: 2 ice where a cup takes 3, no sugar, no
  // cups. The last has just enough, and its ice leaves both the stand's count and the bag.
  for (const Case c : {Case{{2, 5, 5}, false}, {{5, 0, 5}, false}, {{5, 5, 0}, false}, {{3, 1, 1}, true}}) {
    Stock().SetIngredient(100, c.stock[0], c.stock[1], c.stock[2]);
    const int bagIce = bag->GetIngredientCount(JuiceGameIngredientManager::kIce);
    Bottom().GetCupButton(1).Click();
    EXPECT_EQ(Cup(1).Self().IsActive(), c.pours);
    EXPECT_EQ(Stock()._iIceCount, c.stock[0] - (c.pours ? 3 : 0));
    EXPECT_EQ(bag->GetIngredientCount(JuiceGameIngredientManager::kIce), bagIce - (c.pours ? 3 : 0));
  }
  EXPECT_EQ(Container(juice::kRed).GetFillAmount(), 12 - juice::kCupUnits);
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

TEST_F(JuiceMachineTest, TheIceMakerMakesAnIceEveryThreeSecondsOfPlayUpToTheBagsRoom) {
  Open();
  // Room for four more: three are made before the hold and one after it, so the last wait finds
  // the bag full.
  Stock()._iIngredientBagMax = bag->CountItemID(JuiceGameIngredientManager::kIce) + 4;
  const int start = Stock()._iIceCount;
  Stock().StartIceMake();
  // Ten seconds make ice at 3, 6 and 9 and leave 1 second toward the next. After the hold, 2.1
  // more brings that to 3.1, which gives the fourth.
  Wait(10);
  EXPECT_EQ(Stock()._iIceCount, start + 3);
  // Held by the pause, it keeps what it had made toward the next.
  Stock()._bIceMakeStop = true;
  Wait(5);
  EXPECT_EQ(Stock()._iIceCount, start + 3);
  Stock()._bIceMakeStop = false;
  Wait(2.1f);
  EXPECT_EQ(Stock()._iIceCount, start + 4);
  // At the bag's room it makes no more.
  Wait(6);
  EXPECT_EQ(Stock()._iIceCount, start + 4);
  EXPECT_EQ(bag->CountItemID(JuiceGameIngredientManager::kIce), Stock()._iIngredientBagMax);
}

}  // namespace
}  // namespace squeeze
