/*
 * Checks the on-screen stick and the walking it drives. Touches on a full-screen area move a knob
 * within its base, and the offset becomes InputDirection; PlayerManager reads that direction and
 * stands, walks or runs. The first tests call the pointer handlers directly and the last writes
 * InputDirection itself, so the two halves are tested apart.
 */
#include "field/control/joystick_handler.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

constexpr float kBase = 200;

class JoystickTest : public EngineTest {
 protected:
  JoystickTest() {
    Object& hud = Root().AddChild("hud");
    hud.Add<ui::Canvas>();
    Object& area = hud.AddChild("stick");
    area.Add<ui::Sprite>("field/marker").SetSize(kScreenSize);
    area.Get<ui::Sprite>().SetTouchable(true);
    Object& base = area.AddChild("base");
    base.Add<ui::Sprite>("field/marker").SetSize({kBase, kBase});
    base.AddChild("knob").Add<ui::Sprite>("field/marker").SetSize({60, 60});
    // Added last, when the base and the knob are already there below it.
    stick = &area.Add<JoystickHandler>();
    Step();
  }

  Vec2 BaseCentre() const { return stick->container->ScreenRect().Centre(); }

  JoystickHandler* stick;
};

TEST_F(JoystickTest, TheKnobGivesTheDirectionAndTheBaseFollowsAFingerBeyondItsEdge) {
  const Vec2 down{-100, -300};
  stick->OnPointerDown(down);
  EXPECT_THAT(BaseCentre(), IsNear(down));
  EXPECT_TRUE(stick->joystick->IsEnabled());
  struct Case {
    Vec2 offset;
    Vec2 direction;
  };
  // A direction is the offset over the base's radius of 100, so -30, 40 becomes -0.3, 0.4. In the
  // second case 12.5 pixels give 0.125, which a binary float holds exactly, so it is a true tie
  // between 0.12 and 0.13.
  for (const Case& c : {Case{{kBase / 2, 0}, {1, 0}},               // on the edge: length 1, base stays
                        Case{{0.125f * kBase / 2, 0}, {0.12f, 0}},  // a half goes to the even hundredth
                        Case{{-30, 40}, {-0.3f, 0.4f}}}) {
    stick->OnDrag(down + c.offset);
    EXPECT_THAT(Vec2(stick->InputDirection), IsWithin(1e-5f, c.direction)) << c.offset.x << " " << c.offset.y;
    EXPECT_THAT(BaseCentre(), IsNear(down));
  }
  // 600 pixels is six radii: the direction is cut to length 1 and the base is drawn along.
  stick->OnDrag(down + Vec2(0, 3 * kBase));
  EXPECT_THAT(Vec2(stick->InputDirection), IsNear(Vec2(0, 1)));
  EXPECT_GT(BaseCentre().y, down.y + kBase);

  stick->OnPointerUp(down);
  EXPECT_EQ(stick->InputDirection, Vec3{});
  EXPECT_FALSE(stick->joystick->IsEnabled());
}

TEST_F(JoystickTest, AReleaseOverAnotherWidgetLeavesTheDirection) {
  Object& button = Root().AddChild("menu");
  // The order puts this canvas over the stick's, so the release at 200, 200 lands on the button.
  button.Add<ui::Canvas>().order = 1;
  button.AddChild("button", {200, 200, 0}).Add<ui::Sprite>("field/marker").SetTouchable(true);
  Step();
  stick->OnPointerDown({0, 0});
  stick->OnDrag({50, 0});
  stick->OnPointerUp({200, 200});
  // 50 pixels over 100 gives 0.5, and it is still there after the release.
  EXPECT_THAT(Vec2(stick->InputDirection), IsNear(Vec2(0.5f, 0)));
}

TEST_F(JoystickTest, TheWalkerStandsWalksAndRunsWithRampsOnlyBetweenWalkingAndRunning) {
  Object& walker = Root().AddChild("walker");
  walker.Add<NavAgent>();
  PlayerManager& feet = walker.Add<PlayerManager>(*stick);
  feet.EnableNavAgent(false);
  const auto push = [&](Vec3 direction, float seconds) {
    stick->InputDirection = direction;
    Wait(seconds);
  };
  // A push of 0.05 is too slight to set the walker going.
  push({0.05f, 0, 0}, 0.1f);
  EXPECT_EQ(feet.GetState(), PlayerManager::State::Stop);
  EXPECT_THAT(walker.Position(), IsNear(Vec3{}));

  push({0.5f, 0, 0}, 1);
  EXPECT_EQ(feet.GetSpeed(), feet.moveSpeed);
  EXPECT_NEAR(walker.Position().x, feet.moveSpeed, 0.2f);
  EXPECT_THAT(walker.Forward(), IsNear(kRight));

  // Walking to running speeds up over the ramp, and back down again.
  push({0, 0.95f, 0}, 0.2f);
  EXPECT_EQ(feet.GetState(), PlayerManager::State::Run);
  EXPECT_GT(feet.GetSpeed(), feet.moveSpeed);
  EXPECT_LT(feet.GetSpeed(), feet.runSpeed);
  // Part of the ramp is already done, so a whole accelerateTime more is sure to reach its end.
  Wait(feet.accelerateTime);
  EXPECT_EQ(feet.GetSpeed(), feet.runSpeed);
  push({0, 0.5f, 0}, 0.2f);
  EXPECT_LT(feet.GetSpeed(), feet.runSpeed);
  Wait(feet.decelerateTime);
  EXPECT_EQ(feet.GetSpeed(), feet.moveSpeed);

  // From running straight to standing, and from standing straight to running, there is no ramp.
  push({0, 0.95f, 0}, feet.accelerateTime + 0.5f);
  // A single step is enough to stop, and below to be at full speed again; a ramp would leave a
  // value in between.
  push({}, Time::kStep);
  EXPECT_EQ(feet.GetSpeed(), 0);
  push({0, -1, 0}, Time::kStep);
  EXPECT_EQ(feet.GetSpeed(), feet.runSpeed);

  // While the agent walks the character, the stick does nothing.
  feet.EnableNavAgent(true);
  const Vec3 held = walker.Position();
  push({1, 0, 0}, 0.5f);
  EXPECT_THAT(walker.Position(), IsNear(held));
}

}  // namespace
}  // namespace squeeze
