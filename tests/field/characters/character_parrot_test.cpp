/*
 * Puts the parrot, character 39, on the lawn with its real template and gives it the same story
 * commands as an islander. It obeys them in its own way: it keeps its facing, flies to a fixed
 * target and has its own actions and times. The fixture must find a CharacterParrot under index
 * 39, or no test here runs.
 */
#include "field/characters/character_parrot.h"

#include "field/characters/cast_templates.h"
#include "field/characters/lawn.h"

namespace squeeze {
namespace {

class ParrotTest : public LawnTest {
 protected:
  void SetUp() override {
    LawnTest::SetUp();
    // Replaces the lawn's cast before the record is loaded, so that the parrot is made from its
    // real template.
    cast->_listCharacter = CastTemplates();
    MapInfoCharacter perch;
    perch._iCharacterIndex = 39;
    perch._bEnable = true;
    cast->LoadMapInfoCharacterLockType({perch}, 0);
    cast->SetMapInfoCharacter(false);
    Wait(0.3f);
    parrot = dynamic_cast<CharacterParrot*>(cast->GetCharacter(39));
    ASSERT_NE(parrot, nullptr);
  }

  CharacterParrot* parrot = nullptr;
};

TEST_F(ParrotTest, StandsOnTheGroundWhereverItWasAndAlwaysFacesTheViewer) {
  for (const float from : {1.5f, 3.f, 8.f}) {
    parrot->Self().SetLocalPosition({0, from, 0});
    // The last argument would turn an islander to 90 degrees; the parrot stays at 180. The three
    // starting heights show that the landing does not depend on where it was.
    cast->CharacterPosition("Coco+39", 3, 4, 1);
    EXPECT_NEAR(parrot->Self().Position().y, kLawn, 1e-3f);
    EXPECT_NEAR(parrot->Self().LocalAngles().y, 180, 0.01f);
  }
}

TEST_F(ParrotTest, FliesOnceAndLandsWhereTheStorySentIt) {
  int landings = 0;
  // Cell 30, 30 is not where it lands. The flight ends at kFlightTarget whatever cell is given.
  cast->CharacterMoveSet("Coco+39", 30, 30, 0);
  cast->CharacterMove({this, [&] { ++landings; }});
  Step();
  EXPECT_EQ(parrot->_animator->GetInt("iState"), 21);
  StepUntil([&] { return landings > 0; }, 10 * 60);
  const Vec3 landed = parrot->Self().LocalPosition();
  EXPECT_NEAR(landed.x, CharacterParrot::kFlightTarget.x, 0.01f);
  EXPECT_NEAR(landed.y, CharacterParrot::kLandingHeight, 0.01f);
  // The target is a flat pair, so its y is the z of the landing place.
  EXPECT_NEAR(landed.z, CharacterParrot::kFlightTarget.y, 0.01f);
  EXPECT_EQ(parrot->GetState(), E_CHARACTER_STATE::IDLE);
  EXPECT_EQ(parrot->_animator->GetInt("iState"), 0);
  // Five more seconds show that the landing is reported once and no second flight follows.
  Wait(5);
  EXPECT_EQ(landings, 1);
}

TEST_F(ParrotTest, PlaysItsOwnActionsForTheirTime) {
  const struct {
    int animation, shown;
    float seconds;
  } cases[] = {{3, 10, 4.2f}, {1, 8, 5}};
  for (const auto& c : cases) {
    int calls = 0;
    cast->CharacterAction("Coco+39", c.animation, {this, [&] { ++calls; }});
    Wait(0.2f);
    EXPECT_EQ(parrot->_animator->GetInt("iState"), c.shown);
    // Brings the total to exactly the row's time. For the first row there is no call at 4.2 s and
    // one by 4.4 s.
    Wait(c.seconds - 0.2f);
    EXPECT_EQ(calls, 0);
    Wait(0.2f);
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
}  // namespace squeeze
