/*
 * Reads clips from source text and checks both the mistakes reported and the values that come out.
 * The last test takes a clip set the whole way: parsed, packed, unpacked and played by an animator
 * that moves a child object and fires events.
 */
#include "content/compilers.h"
#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Palette kPalette(ParseSource("red FF0000", "palette.txt"));

// Names the source a.txt, which is why the expected mistakes below begin with that name and a
// line.
ClipSet Read(std::string_view text) { return ReadClipSet(ParseSource(text, "a.txt"), kPalette); }

TEST(ClipFormat, NamesTheLineOfEachMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"clip walk 0", "a.txt:1: a clip lasts longer than 0 s"},
      {"clip walk 1 forever", "a.txt:1: \"forever\" is not loop"},
      {"clip walk 1 when=move", "a.txt:1: when= is parameter:value"},
      {"clip walk 1\n  track arm bend\n    0 0", "a.txt:2: \"bend\" is not one of: position, angles"},
      {"clip walk 1\n  track arm angles", "a.txt:2: a track needs keys below it"},
      {"clip walk 1\n  track arm angles\n    0.5 1\n    0.2 2", "a.txt:4: keys go forward in time"},
      {"clip walk 1\n  track arm angles\n    2 1", "a.txt:3: a key at 2 lies outside the clip"},
      {"clip walk 1\n  track arm angles\n    0 1 ease=wobbly", "a.txt:3: \"wobbly\" is not one of"},
      {"clip walk 1\n  track arm tint\n    0 mauve", "a.txt:3: \"mauve\" is neither in the palette"},
      {"clip walk 1\n  event 1.5 step", "a.txt:2: an event at 1.5 lies outside the clip"},
      {"clip walk 1\n  bounce", "a.txt:2: \"bounce\" is not part of a clip"},
      {"clip walk 1\nclip walk 2", "a.txt:2: walk is given twice"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([text = text] { Read(text); }, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
}

TEST(ClipFormat, ReadsConditionsKeysAndEvents) {
  const ClipSet set = Read(R"(clip idle 1 loop
clip walk 0.6 loop when=move:1,move:9 blend=0.1
  track arm_l angles
    0 -30,0,0
    0.3 30,0,0 ease=linear
  event 0.45 step
  event 0.15 step
clip wave 1 trigger=wave next=idle
  track self tint
    0 red)");
  ASSERT_EQ(set.size(), 3u);
  const Clip& walk = set[1];
  EXPECT_TRUE(walk.loops);
  EXPECT_EQ(walk.blend, 0.1f);
  ASSERT_EQ(walk.conditions.size(), 2u);
  EXPECT_EQ(walk.conditions[0].parameter, "move");
  // Both values given for move become conditions of their own, in the order written.
  EXPECT_EQ(walk.conditions[0].value, 1);
  EXPECT_EQ(walk.conditions[1].value, 9);
  // Halfway between the keys at 0 s and 0.3 s, a linear ease from -30 to 30 passes through 0.
  EXPECT_THAT(walk.tracks[0].Sample(0.15f), IsNear(Vec4(0)));
  EXPECT_THAT(walk.tracks[0].Sample(0.3f), IsNear(Vec4(30, 0, 0, 0)));
  ASSERT_EQ(walk.events.size(), 2u);
  EXPECT_EQ(walk.events[0].time, 0.15f) << "events are kept in time order";
  // A trigger lands in the same list as the when= conditions, marked by a flag.
  EXPECT_TRUE(set[2].conditions[0].isTrigger);
  EXPECT_EQ(set[2].next, "idle");
  // The palette's FF0000 is read as fractions of one, with full alpha.
  EXPECT_THAT(set[2].tracks[0].Sample(0), IsNear(Vec4(1, 0, 0, 1)));
}

class CompiledClip : public EngineTest {};

// A compiled clip, round the packer and onto an animator, swings its part and fires its events in time.
TEST_F(CompiledClip, PlaysOnAnAnimator) {
  const ClipSet set = Unpack<ClipSet>(Pack(Read(R"(clip idle 1 loop
clip walk 0.5 loop when=move:1
  track arm angles
    0 0,0,0
    0.25 40,0,0 ease=linear
    0.5 0,0,0 ease=linear
  event 0.25 step)")));
  Object& walker = Root().AddChild("walker");
  // The track finds its part by name, so this child must be called arm as in the clip.
  Object& arm = walker.AddChild("arm");
  Animator& animator = walker.Add<Animator>();
  for (const Clip& clip : set) animator.Add(clip);
  int steps = 0;
  animator.On("step", {this, [&] { ++steps; }});
  animator.SetInt("move", 1);
  // A quarter of a second reaches the middle key, where the arm stands at 40 degrees. The
  // tolerance of 1 leaves room for frames that do not land exactly on it.
  Wait(0.25f);
  EXPECT_EQ(animator.CurrentClip(), "walk");
  EXPECT_NEAR(arm.LocalAngles().x, 40, 1);
  Wait(1);
  // The clip lasts 0.5 s and has played for 1.25 s in all, so its event at 0.25 s has come round
  // three times.
  EXPECT_EQ(steps, 3) << "at 0.25, 0.75 and 1.25 s";
  // With move at 0 the walk's condition no longer holds, and the animator falls back to idle,
  // which has none.
  animator.SetInt("move", 0);
  Step(2);
  EXPECT_EQ(animator.CurrentClip(), "idle");
}

}  // namespace
}  // namespace squeeze::content
