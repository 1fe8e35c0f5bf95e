/*
 * Runs the behaviour that characters share on Figure, a small Character whose moves and actions
 * simply take a set time. Bubbles are attached by hand to the figure's fields, because calls
 * behave differently when none is there. Many checks turn on time: a call starts something, Wait
 * lets time pass, and counters raised by the callbacks show what ran and how often.
 */
#include "field/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "field/characters/figure.h"
#include "story/stage/emoticon_00.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class CharacterTest : public EngineTest {
 protected:
  Figure& AddFigure(const std::string& name) { return Root().AddChild(name).Add<Figure>(); }
};

// It takes two leading digits to make an index. "78" needs no dot after them, but "7" is too short
// and "4x" has a letter in second place, so both give -1.
TEST_F(CharacterTest, TakesItsIndexFromTheFirstTwoCharactersOfItsName) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"07.Mina", 7}, {"55.PlayerCharacter", 55}, {"78", 78}, {"Mina07", -1}, {"7", -1}, {"", -1},
               {"4x.Bo", -1}};
  for (const auto& c : cases) EXPECT_EQ(AddFigure(c.name).GetCharacterIndex(), c.index) << c.name;
}

TEST_F(CharacterTest, TurnsToFaceWhomItTalksTo) {
  const struct {
    Vec3 target;
    float heading;
  } cases[] = {{{3, 0, 4}, 90}, {{3, 5, 9}, 0}, {{3, 0, -1}, 180}};
  Figure& figure = AddFigure("12.Kai");
  figure.Self().SetPosition({3, 0, 4});
  for (const auto& c : cases) {
    // 45 is none of the expected headings, so a call that left the figure unturned would fail.
    // Even a target on its own spot, the first case, turns it, to 90; the height of 5 in the
    // second has no effect.
    figure.Direction(45);
    figure.TalkRotation(c.target);
    EXPECT_NEAR(figure.Self().LocalAngles().y, c.heading, 0.01f);
  }
}

TEST_F(CharacterTest, ALaterEmoticonReplacesOneStillPending) {
  Figure& figure = AddFigure("07.Mina");
  figure._scrEmotiocon = &AddEmoticonBubble(figure.Self());
  int first = 0;
  int second = 0;
  figure.StateEmoticonIn(3, {this, [&] { ++first; }});
  Wait(0.5f);
  figure.StateEmoticonIn(5, {this, [&] { ++second; }});
  EXPECT_EQ(figure._scrEmotiocon->GetEmoticonIndex(), 5);
  // Counted from the second request, 0.9 seconds is too early for its callback and 1.1 is late
  // enough.
  Wait(0.9f);
  EXPECT_EQ(second, 0);
  Wait(0.2f);
  EXPECT_EQ(second, 1);
  // The first callback is dropped, not postponed: two more seconds bring neither it nor a repeat
  // of the second.
  Wait(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  int out = 0;
  figure.StateEmoticonOut({this, [&] { ++out; }});
  EXPECT_EQ(out, 1);
  EXPECT_EQ(figure._scrEmotiocon->GetEmoticonIndex(), -1);
}

TEST_F(CharacterTest, WithoutABubbleAnEmoticonGoesOnAtOnce) {
  Figure& figure = AddFigure("07.Mina");
  int calls = 0;
  figure.StateEmoticonIn(3, {this, [&] { ++calls; }});
  figure.StateEmoticonOut({this, [&] { ++calls; }});
  EXPECT_EQ(calls, 2);
}

TEST_F(CharacterTest, ASpeakerShowsCountingDotsAndAnAbsentOneOnlyLosesItsUi) {
  Figure& figure = AddFigure("07.Mina");
  Object& bubble = figure.Self().AddChild("talk");
  figure._scrCharacterTalk = &bubble.Add<CharacterTalk>();
  figure._scrCharacterTalk->_textTalk = &bubble.Add<ui::Label>();
  bubble.SetActive(false);

  figure.StateTalk(true);
  EXPECT_TRUE(figure.IsEnableTalk());
  EXPECT_TRUE(bubble.IsActive());
  std::vector<std::string> shown;
  // Readings are taken at 0.05 and 0.2 seconds, then every 0.2. After three dots the text goes
  // back to one, not to none.
  Wait(0.05f);
  for (int i = 0; i < 6; ++i) {
    shown.push_back(figure._scrCharacterTalk->_textTalk->Text());
    Wait(i == 0 ? 0.15f : 0.2f);
  }
  EXPECT_THAT(shown, testing::ElementsAre("", ".", "..", "...", ".", ".."));

  figure.StateTalk(false);
  EXPECT_FALSE(bubble.IsActive());
  EXPECT_FALSE(figure.IsEnableTalk());

  figure.Self().SetActive(false);
  const int hidden = figure.hiddenUi;
  figure.StateTalk(true);
  EXPECT_EQ(figure.hiddenUi, hidden + 1);
  EXPECT_FALSE(figure.IsEnableTalk());
}

TEST_F(CharacterTest, OnlyAnActionPlayedToItsEndReturnsToIdle) {
  Object& model = Root().AddChild("07.Mina");
  Animator& animator = model.Add<Animator>();
  animator.Add(Clip("idle", 1).Loop());
  Clip action("action", 1);
  action.When("iState", 7).Then("idle");
  // The event sits at the very end of the one-second clip, so leaving the clip after half a second
  // means it is not reached.
  action.events.push_back({1, "ReturnIdle", {}});
  animator.Add(action);
  int returns = 0;
  model.Add<CharacterAnimator>().SetAnimatorAction({this, [&] { ++returns; }});

  Wait(3);
  EXPECT_EQ(returns, 0);
  animator.SetInt("iState", 7);
  Wait(0.5f);
  animator.SetInt("iState", 0);
  Wait(2);
  EXPECT_EQ(returns, 0);
  animator.SetInt("iState", 7);
  Wait(1.5f);
  EXPECT_EQ(returns, 1);
}

}  // namespace
}  // namespace squeeze
