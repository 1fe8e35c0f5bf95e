/*
 * Plays the waffle machine with real touches and stepped time, and follows a waffle from the fill
 * of a pan through baking, shaking and burning to its flight to the display. The pump's gauge
 * shortens the bake of pans that are already filled, and the display decides whether a ready
 * waffle may leave its pan. The expected times come from the constants of the pan, the pump and
 * the flight, so retuning those moves the expectations along. WaffleStandTest builds and stocks
 * the stand before each test.
 */
#include "stands/waffle/waffle_game_machine.h"

#include "stands/frame/main_game_ui_manager.h"
#include "stands/waffle/waffle_stand_test.h"

namespace squeeze {
namespace {

using BAKE = WaffleGameWafflePan::WAFFLE_BAKE;

class WaffleGameMachineTest : public WaffleStandTest {};

TEST_F(WaffleGameMachineTest, EachPressSpeedsUpTheBakeOfFilledPansAndAFreshFillWaitsForTheNext) {
  const float base = WaffleGameWafflePan::kDefaultBakeSpeed;
  const float step = pump().GetPumpSpeed();
  Press(*pan(0)._boxColWafflePan);
  // The counts are totals since the start, not further presses, and the loop goes by the gauge
  // instead of counting taps. Once a count times the step passes 1 the target stays at 1, so the
  // gauge has nothing more to gain.
  for (int presses : {1, 5, 10, 12}) {
    while (pump().GetGage() < std::min(1.f, presses * step) - 1e-4f) Press(*pump()._boxCol);
    const float gauge = pump().GetGage();
    EXPECT_NEAR(gauge, std::min(1.f, presses * step), 1e-4f);
    // The bake time falls in a straight line with the gauge: at 0.5 it is three quarters of the
    // base time, at a full gauge half of it.
    EXPECT_NEAR(pan(0)._taWaffleBaked->duration, base * (1 - gauge / 2), 1e-3f) << presses;
  }
  // Filled at a full gauge, a pan bakes at its base time until the next press.
  Press(*pan(1)._boxColWafflePan);
  EXPECT_NEAR(pan(1)._taWaffleBaked->duration, base, 1e-3f);
  Press(*pump()._boxCol);
  EXPECT_NEAR(pan(1)._taWaffleBaked->duration, base / 2, 1e-3f);
  // Without presses the gauge runs down a step at a time.
  Wait(pump().GetDecreaseSpeed() + 0.05f);
  // The wait ran just past one decay interval, so a single step is missing from the full gauge.
  EXPECT_NEAR(pump().GetGage(), 1 - WaffleGamePump::kDecayStep, 1e-4f);
}

TEST_F(WaffleGameMachineTest, AWaffleBakesInItsTimeFromTheFill) {
  Press(*pan(0)._boxColWafflePan);
  const int steps = StepUntil([&] { return pan(0).GetBake() == BAKE::BAKE; }, 60 * 40);
  EXPECT_NEAR(static_cast<float>(steps) / Time::kStepsPerSecond, WaffleGameWafflePan::kDefaultBakeSpeed,
              0.1f);
}

TEST_F(WaffleGameMachineTest, AReadyWaffleShakesThenBurnsOnUnpausedTimeOnly) {
  display()._fMaxCount = 0;
  Bake({0});  // no room: it must wait in the pan
  Wait(WaffleGameWafflePan::kShakeAfter - 0.2f);
  EXPECT_FALSE(pan(0).IsShaking());
  // At this point the waffle is 0.2 s short of shaking. If the ten paused seconds counted, it
  // would be well past that moment when the pause ends.
  MainGameUIManager::_bPause = true;
  Wait(10);
  MainGameUIManager::_bPause = false;
  EXPECT_FALSE(pan(0).IsShaking());
  EXPECT_EQ(pan(0).GetBake(), BAKE::BAKE);
  Wait(0.4f);
  EXPECT_TRUE(pan(0).IsShaking());
  // The waffle now stands about 0.2 s past kShakeAfter, so waiting the difference of the two
  // constants brings it equally far past kBurnAfter.
  Wait(WaffleGameWafflePan::kBurnAfter - WaffleGameWafflePan::kShakeAfter);
  EXPECT_EQ(pan(0).GetBake(), BAKE::BAKE_OVER);
  EXPECT_FALSE(pan(0).IsShaking());

  // A tap throws the burnt waffle away.
  Press(*pan(0)._boxColWafflePan);
  EXPECT_FALSE(pan(0).HoldsWaffle());
}

TEST_F(WaffleGameMachineTest, DoughIsSpentAtTheFillAndLostWhenRawDoughIsThrownAway) {
  Press(*pan(1)._boxColWafflePan);
  EXPECT_TRUE(pan(1).HoldsWaffle());
  EXPECT_EQ(ingredients()._iDoughCount, kStock - 1);
  Press(*pan(1)._boxColWafflePan);
  EXPECT_FALSE(pan(1).HoldsWaffle());
  EXPECT_EQ(ingredients()._iDoughCount, kStock - 1);

  ingredients()._iDoughCount = 0;
  Press(*pan(1)._boxColWafflePan);
  EXPECT_FALSE(pan(1).HoldsWaffle());
}

TEST_F(WaffleGameMachineTest, ReadyWafflesLeaveOnlyWhileTheDisplayHasRoomCountingThoseInFlight) {
  display()._fMaxCount = 2;
  Bake({0, 1, 2});
  Press(*pan(0)._boxColWafflePan);
  Press(*pan(1)._boxColWafflePan);
  // Both still in the air, and the display is already full.
  Press(*pan(2)._boxColWafflePan);
  EXPECT_TRUE(pan(2).HoldsWaffle());
  Wait(WaffleGameDummy::kSeconds + 0.1f);
  EXPECT_EQ(display().GetWaffleCount(), 2);
  EXPECT_EQ(display().GetDisplayCount(), 2);
}

TEST_F(WaffleGameMachineTest, PausingFreezesTheBakeAndResumingFinishesIt) {
  Press(*pan(0)._boxColWafflePan);
  Wait(WaffleGameWafflePan::kDefaultBakeSpeed / 2);
  machine().WafflePanStop();
  // Half the bake was done before the stop, so a bake that went on during this full bake time
  // would be finished by now.
  Wait(WaffleGameWafflePan::kDefaultBakeSpeed);
  EXPECT_EQ(pan(0).GetBake(), BAKE::BAKE_NONE);
  machine().WafflePanPlay();
  Wait(WaffleGameWafflePan::kDefaultBakeSpeed / 2 + 0.1f);
  EXPECT_EQ(pan(0).GetBake(), BAKE::BAKE);
}

TEST_F(WaffleGameMachineTest, ADragAcrossAnEmptyPanCyclesItsShapeBothWays) {
  machine().SetShapeChange(true);
  const ui::Widget& area = *pan(0)._boxColWafflePan;
  const Rect rect = area.ScreenRect();
  const Vec2 middle = (rect.min + rect.max) / 2.f;
  const float reach = area.Size().x / 3;
  const auto drag = [&](float dx) {
    Touch(TouchEvent::Kind::Down, middle);
    for (int i = 1; i <= 4; ++i) Touch(TouchEvent::Kind::Move, middle + Vec2(dx * i / 4, 0));
    Touch(TouchEvent::Kind::Up, middle + Vec2(dx, 0));
  };
  // The cases share one pan, so each starts from the shape the last one left: 0 goes to 2, back to
  // 0, stays there for the short drag, then goes on to 1.
  struct Case {
    float dx;
    int shape;
  };
  // Left from the circle wraps to the hexagon; right from it comes back; a short drag changes nothing.
  for (const Case& c : {Case{-reach, 2}, Case{reach, 0}, Case{reach / 2.5f, 0}, Case{reach, 1}}) {
    drag(c.dx);
    EXPECT_EQ(pan(0).GetShape(), c.shape) << c.dx;
    EXPECT_EQ(pan(0)._uiSprWaffleMaker->Picture(), WaffleGameWafflePan::PanPicture(c.shape, 1));
  }
}

}  // namespace
}  // namespace squeeze
