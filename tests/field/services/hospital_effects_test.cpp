/*
 * Plays the healing and the HP upgrade overlays in turn through a full showing, counting the
 * finish callbacks.
 */
#include "field/services/hospital_effects.h"

#include "field/services/service_test.h"

namespace squeeze {
namespace {

using HospitalEffectTest = ServiceTest;

TEST_F(HospitalEffectTest, EachOverlayFinishesOnceAfterItsTimeAndThenGoes) {
  const std::vector<HospitalEffect*> effects = {services->_scrHealingEffect.Get(),
                                                services->_scrHpUpgradeEffect.Get()};
  for (HospitalEffect* effect : effects) {
    int calls = 0;
    bool shownAtFinish = false;
    effect->Enable({this, [&] {
                      ++calls;
                      // Read inside the callback, since once the wait is over the overlay is
                      // already off and the order of the two could not be told.
                      shownAtFinish = effect->_goEffect->IsActive();
                    }});
    Wait(HospitalEffect::kSeconds - 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(effect->_goEffect->IsActive());
    Wait(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shownAtFinish);
    EXPECT_FALSE(effect->_goEffect->IsActive());
    // Another full duration would catch a second finish.
    Wait(HospitalEffect::kSeconds);
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
}  // namespace squeeze
