/*
 * Exercises the marks over a character's head: how a reference in the form island+character gives
 * an index on the current island, and which quest state may replace the mark already shown. Enable
 * returns whether the new state was taken, and Shown gives -1 while nothing is visible.
 */
#include "story/quests/quest_notification.h"

#include "support/engine_test.h"

namespace squeeze {
namespace {

class QuestMarkTest : public EngineTest {};

TEST_F(QuestMarkTest, ReferencesNameACharacterOnlyOnTheirOwnIsland) {
  QuestNotificationManager& marks = Root().AddChild("marks").Add<QuestNotificationManager>();
  // On island 3, "3+12" gives 12, while "2+12" belongs to another island and gives -1.
  marks._iAreaIndex = 3;
  const std::pair<const char*, int> cases[] = {{"3+12", 12}, {"2+12", -1},  {"3+", -1}, {"+12", -1},
                                               {"312", -1},  {"3+1+2", -1}, {"3+x", -1}};
  for (const auto& [reference, index] : cases) EXPECT_EQ(marks.CharacterIndex(reference), index) << reference;
}

TEST_F(QuestMarkTest, AnOfferNeverHidesAQuestUnderWayOrOneToHandIn) {
  Object& overhead = Root().AddChild("overhead");
  QuestNotification& mark = AddQuestNotification(overhead);
  Step();
  EXPECT_EQ(mark.Shown(), -1);
  EXPECT_TRUE(mark.Enable(E_QUEST_STATE::_5_ACTIVATION, 0));
  EXPECT_EQ(mark.Shown(), QuestNotification::kOffer);
  EXPECT_TRUE(mark.Enable(E_QUEST_STATE::_4_PROCEEDING, 1));
  EXPECT_EQ(mark.Shown(), QuestNotification::kHint);
  EXPECT_FALSE(mark.Enable(E_QUEST_STATE::_5_ACTIVATION, 0));
  EXPECT_EQ(mark.Shown(), QuestNotification::kHint);
  EXPECT_TRUE(mark.Enable(E_QUEST_STATE::_1_ACCOMPLISH, 0));
  EXPECT_EQ(mark.Shown(), QuestNotification::kAccomplished);
  mark.Disable();  // hidden, but still remembered
  EXPECT_EQ(mark.Shown(), -1);
  EXPECT_FALSE(mark.Enable(E_QUEST_STATE::_5_ACTIVATION, 0));
  // A finished quest shows no mark and resets the remembered state to _8_NONE, so the next offer
  // is accepted again.
  EXPECT_FALSE(mark.Enable(E_QUEST_STATE::_7_FINISH, 0));
  EXPECT_EQ(mark.State(), E_QUEST_STATE::_8_NONE);
  EXPECT_TRUE(mark.Enable(E_QUEST_STATE::_5_ACTIVATION, 0));
}

}  // namespace
}  // namespace squeeze
