#include "minigames/juice_pour/juice_pour_rules.h"

#include <gmock/gmock.h>

namespace squeeze::juice_pour {
namespace {

TEST(JuicePourRulesTest, WhatACupHoldsDependsOnlyOnWhichLeversPoured) {
  struct Case {
    std::array<bool, kLevers> poured;
    int code;
  };
  const Case cases[] = {
      {{false, false, false}, kEmpty}, {{true, false, false}, kRed},   {{false, true, false}, kYellow},
      {{false, false, true}, kBlue},   {{true, true, false}, kOrange}, {{true, false, true}, kPurple},
      {{false, true, true}, kGreen},   {{true, true, true}, kRainbow},
  };
  for (const Case& c : cases) EXPECT_EQ(PouredCode(c.poured), c.code);
  // No sticker asks for an empty cup, so a cup that crosses the belt dry is always bad.
  for (int roll = 1; roll < 100; ++roll)
    for (int pick = 0; pick < 4; ++pick) EXPECT_NE(TargetCode(50, roll, pick), kEmpty);
}

TEST(JuicePourRulesTest, ANewCupMixesWhenTheChanceReachesTheRoll) {
  struct Case {
    float mix;
    int roll;
    bool mixed;
  };
  const Case cases[] = {{0, 1, false},  {0, 99, false},  {30, 30, true}, {30, 31, false},
                        {99, 99, true}, {100, 99, true}, {15, 1, true}};
  for (const Case& c : cases) {
    const int code = TargetCode(c.mix, c.roll, 2);
    EXPECT_EQ(code >= kOrange && code <= kRainbow, c.mixed) << c.mix << "% against " << c.roll;
  }
  // The pick spreads a mix evenly over all four and a pure cup over all three.
  EXPECT_THAT(
      (std::array{TargetCode(99, 1, 0), TargetCode(99, 1, 1), TargetCode(99, 1, 2), TargetCode(99, 1, 3)}),
      testing::ElementsAre(kOrange, kPurple, kGreen, kRainbow));
  EXPECT_THAT((std::array{TargetCode(0, 1, 0), TargetCode(0, 1, 1), TargetCode(0, 1, 2)}),
              testing::ElementsAre(kRed, kYellow, kBlue));
}

TEST(JuicePourRulesTest, ARoundOpensByItsLevelAndWithTwoLinesByItsQuest) {
  struct Case {
    int round, level, lines;
    bool quest, blender;
    bool levelLow, secondMet, locked;
  };
  const Case cases[] = {
      // One line: the level alone, whatever the quest.
      {1, 1, 1, false, false, false, true, false},
      {2, 1, 1, true, true, true, true, true},
      {2, 2, 1, false, false, false, true, false},
      // Two or more: the quest too, and round 3 also the blender's lesson.
      {4, 4, 2, false, false, false, false, true},
      {4, 4, 2, true, false, false, true, false},
      {3, 3, 3, true, false, false, false, true},
      {3, 3, 3, true, true, false, true, false},
      {5, 3, 2, true, true, true, true, true},
      // Without a record the level is 0, and every round is locked.
      {1, 0, 1, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    const RoundLock lock = Lock(c.round, c.level, c.lines, c.quest, c.blender);
    EXPECT_EQ(lock.levelLow, c.levelLow) << "round " << c.round << " at level " << c.level;
    EXPECT_EQ(lock.secondMet, c.secondMet) << "round " << c.round << " at level " << c.level;
    EXPECT_EQ(lock.Locked(), c.locked) << "round " << c.round << " at level " << c.level;
  }
}

TEST(JuicePourRulesTest, RoundsFromThreeOnNeedTheBlenderOwnedOrLearnt) {
  EXPECT_TRUE(BlenderReady(2, false, false));
  EXPECT_FALSE(BlenderReady(3, false, false));
  EXPECT_TRUE(BlenderReady(3, true, false));
  EXPECT_TRUE(BlenderReady(8, false, true));
}

TEST(JuicePourRulesTest, ATieLosesAndAWinPaysThePrizeAndTheMargin) {
  EXPECT_FALSE(Pay(20, 20, 150, 15).win);
  EXPECT_FALSE(Pay(3, 20, 150, 15).win);
  const Payout win = Pay(30, 16, 150, 15);
  EXPECT_TRUE(win.win);
  EXPECT_EQ(win.totalOnePrize, 14 * 15);
  EXPECT_EQ(win.totalPrize, 150 + 14 * 15);
  // The season record shows the rival's score until the player's best beats it.
  EXPECT_EQ(SeasonRecord(22, 0), 22);
  EXPECT_EQ(SeasonRecord(22, 22), 22);
  EXPECT_EQ(SeasonRecord(22, 30), 30);
}

TEST(JuicePourRulesTest, ASavedLevelIsKeptWithinTheEightRounds) {
  EXPECT_EQ(ClampLevel(-3), 1);
  EXPECT_EQ(ClampLevel(0), 1);
  EXPECT_EQ(ClampLevel(5), 5);
  EXPECT_EQ(ClampLevel(8), 8);
  EXPECT_EQ(ClampLevel(99), 8);
}

}  // namespace
}  // namespace squeeze::juice_pour
