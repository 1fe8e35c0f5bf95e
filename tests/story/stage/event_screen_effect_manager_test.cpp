/*
 * Checks the effects that cover or shake the screen between scenes: instant, smooth and mosaic
 * fades, delays, the camera shake and the rest at the end of a day. Each effect takes an action to
 * call when it is over, and the tests step or wait while a shared counter shows whether that
 * happened too early, on time or twice.
 */
#include "story/stage/event_screen_effect_manager.h"

#include "engine/ui/sprite.h"
#include "story/stage/stage_test.h"

namespace squeeze {
namespace {

class ScreenEffectTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    effects = &AddEventScreenEffectManager(*screen);
    Step();
  }

  // Every action made here raises the same counter, so done is a running total within a test and
  // the expected numbers build on earlier effects.
  Action<> Count() {
    return {this, [this] { ++done; }};
  }
  ui::Sprite& Fade() { return *effects->_sprFade; }
  // Samples a single tile, the last box of the first row, to stand for the size of the mosaic.
  Vec3 TileScale() {
    return effects->_scrScreenEffectMosaic->_listRow.front()->_listBox.back()->Self().LocalScale();
  }

  EventScreenEffectManager* effects = nullptr;
  int done = 0;
};

TEST_F(ScreenEffectTest, FadesCompleteWhenTheirKindIsOver) {
  // An instant fade in clears the layer at once and goes on a moment later.
  effects->FadeOut(0, EventScreenEffectManager::Instant, Count());
  EXPECT_FLOAT_EQ(effects->FadeAlpha(), 1);
  StepUntil([&] { return done == 1; });
  effects->FadeIn(0, EventScreenEffectManager::Instant, Count());
  EXPECT_FLOAT_EQ(effects->FadeAlpha(), 0);
  // The layer is already clear, but the completion has not run yet; it follows within the next 0.2
  // seconds.
  EXPECT_EQ(done, 1);
  Wait(0.2f);
  EXPECT_EQ(done, 2);

  // A smooth fade out darkens by steps, and its fade in lets touches through only at its end.
  effects->FadeOut(1, EventScreenEffectManager::Smooth, Count());
  // Stops partway, where the alpha must lie strictly between clear and full.
  Wait(0.15f);
  EXPECT_GT(effects->FadeAlpha(), 0);
  EXPECT_LT(effects->FadeAlpha(), 1);
  StepUntil([&] { return done == 3; });
  EXPECT_FLOAT_EQ(effects->FadeAlpha(), 1);
  EXPECT_TRUE(Fade().IsTouchable());
  effects->FadeIn(1, EventScreenEffectManager::Smooth, Count());
  StepUntil([&] { return done == 4; });
  EXPECT_FLOAT_EQ(effects->FadeAlpha(), 0);
  EXPECT_FALSE(Fade().IsTouchable());

  // Any other type goes on at once.
  effects->FadeIn(0, 5, Count());
  // Type 5 is none of the known kinds, so the completion runs inside the call and a script does
  // not get stuck.
  EXPECT_EQ(done, 5);
}

// Colour 1 sets red to 1 and colour 7 leaves it there; colour 0 then brings it to 0, which shows
// that the tint can still change.
TEST_F(ScreenEffectTest, ColourSevenKeepsTheLastColour) {
  effects->FadeOut(1, EventScreenEffectManager::Instant, Count());
  effects->FadeIn(7, EventScreenEffectManager::Smooth, Count());
  Step();
  EXPECT_EQ(Fade().Tint().r, 1);
  effects->FadeOut(0, EventScreenEffectManager::Instant, Count());
  Step();
  EXPECT_EQ(Fade().Tint().r, 0);
}

TEST_F(ScreenEffectTest, AMosaicCoversTheScreenWithTilesAndShrinksAway) {
  effects->FadeOut(0, EventScreenEffectManager::Mosaic, Count());
  Wait(0.5f);
  EXPECT_GT(TileScale().x, 0);
  EXPECT_LT(TileScale().x, 1);
  StepUntil([&] { return done == 1; });
  EXPECT_TRUE(effects->IsMosaic());
  EXPECT_FLOAT_EQ(TileScale().x, 1);
  // The tiles alone cover the screen; the plain fade layer stays clear throughout.
  EXPECT_FLOAT_EQ(effects->FadeAlpha(), 0);

  effects->FadeIn(0, EventScreenEffectManager::Mosaic, Count());
  Step();
  // The way back starts from full-size tiles, so the scene does not flash up before they shrink.
  EXPECT_FLOAT_EQ(TileScale().x, 1);
  StepUntil([&] { return done == 2; });
  EXPECT_FALSE(effects->IsMosaic());
  EXPECT_FLOAT_EQ(effects->FadeAlpha(), 0);
}

TEST_F(ScreenEffectTest, TheTilesCoverEveryCornerOfTheScreen) {
  const auto& rows = effects->_scrScreenEffectMosaic->_listRow;
  // Starts from one tile and grows to the outer bounds of them all, which must reach half the
  // screen size on each side of the centre.
  Rect covered = rows.front()->_listBox.front()->ScreenRect();
  for (const auto& row : rows)
    for (const auto& box : row->_listBox) {
      covered.min = glm::min(covered.min, box->ScreenRect().min);
      covered.max = glm::max(covered.max, box->ScreenRect().max);
    }
  // The screen's origin is its centre.
  EXPECT_LE(covered.min.x, -kScreenSize.x / 2);
  EXPECT_LE(covered.min.y, -kScreenSize.y / 2);
  EXPECT_GE(covered.max.x, kScreenSize.x / 2);
  EXPECT_GE(covered.max.y, kScreenSize.y / 2);
}

TEST_F(ScreenEffectTest, TimedEffectsWaitTheirTime) {
  const struct {
    std::function<void()> start;
    float seconds;
  } cases[] = {
      {[&] { effects->Delay(1000, Count()); }, 1000 * EventScreenEffectManager::kDelayUnit},
      {[&] { effects->Delay(0, Count()); }, 0},
      {[&] { effects->VibrateCamera(Count()); }, EventScreenEffectManager::kCameraSeconds},
  };
  for (const auto& c : cases) {
    done = 0;
    c.start();
    // A delay of zero has no time before its end to look at, so only the later check applies.
    if (c.seconds > 0) {
      Wait(c.seconds - 0.05f);
      EXPECT_EQ(done, 0) << c.seconds;
    }
    Wait(0.1f);
    EXPECT_EQ(done, 1) << c.seconds;
  }
}

// kRestSeconds is half of the whole rest. The update is still missing 0.1 seconds before that mark
// and has run 0.1 seconds after it; the completion comes only once a second span of the same
// length has passed, and the update is not repeated.
TEST_F(ScreenEffectTest, TheNextDayUpdatesHalfwayAndEndsAfterTheWholeRest) {
  int updated = 0;
  effects->NextDay({this, [&] { ++updated; }}, Count());
  Wait(EventScreenEffectManager::kRestSeconds - 0.1f);
  EXPECT_EQ(updated, 0);
  Wait(0.2f);
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(done, 0);
  Wait(EventScreenEffectManager::kRestSeconds);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(updated, 1);
}

}  // namespace
}  // namespace squeeze
