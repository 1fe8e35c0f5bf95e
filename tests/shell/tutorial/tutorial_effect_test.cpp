/*
 * Drives one overlay through adding, clearing and removing the boxes and hands a lesson shows, and
 * checks its two lists and active flag along the way. SetUp gives the case an overlay that has had
 * one frame; the stages then build on each other, so their order matters.
 */
#include "shell/tutorial/tutorial_effect.h"

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using BOX = TutorialEffect::BOXTYPE;
using HAND = TutorialEffect::HANDTYPE;

class TutorialEffectTest : public EngineTest {
 protected:
  void SetUp() override {
    overlay = &AddTutorialEffect(Root());
    Step();
  }
  TutorialEffect* overlay = nullptr;
};

TEST_F(TutorialEffectTest, BoxesAndHandsAccumulateUntilANegativeValueClearsThem) {
  EXPECT_FALSE(overlay->Self().IsActive());
  // NONE is the negative value: this call adds a box and empties the hands, while the calls
  // further down do the reverse.
  overlay->SetTutoEffect(BOX::J_FRUIT_SLOT, HAND::NONE);
  overlay->SetTutoEffect(BOX::J_JUICE_CONTAINER, HAND::NONE);
  EXPECT_TRUE(overlay->Self().IsActive());
  ASSERT_EQ(overlay->_listBox.size(), 2u);
  EXPECT_TRUE(overlay->_listHand.empty());
  const TutorialEffect::Box& second = TutorialEffect::_listBoxJuice[static_cast<int>(BOX::J_JUICE_CONTAINER)];
  EXPECT_EQ(overlay->_listBox[1]->LocalPosition(), second._vec3HandLocalPos);

  overlay->SetTutoEffect(BOX::NONE, HAND::J_FRUIT_LEFT);
  overlay->SetTutoEffect(BOX::NONE, HAND::W_WAFFLE);
  Step();
  EXPECT_TRUE(overlay->_listBox.empty());
  ASSERT_EQ(overlay->_listHand.size(), 2u);
  EXPECT_EQ(overlay->GetHandEffect(0)->LocalPosition(),
            TutorialEffect::_listHandJuice[static_cast<int>(HAND::J_FRUIT_LEFT)]);

  // A hand that is not shown changes nothing; a shown one goes alone.
  Object& stranger = Root().AddChild("stranger");
  overlay->RemoveHand(&stranger);
  overlay->RemoveHand(Ref<Object>());
  EXPECT_EQ(overlay->_listHand.size(), 2u);
  // Holding a Ref rather than a pointer lets the case see the object die: it tests false once the
  // frame after RemoveHand has run.
  const Ref<Object> first = overlay->GetHandEffect(0);
  overlay->RemoveHand(first);
  Step();
  EXPECT_FALSE(first);
  ASSERT_EQ(overlay->_listHand.size(), 1u);

  overlay->Disable();
  Step();
  EXPECT_TRUE(overlay->_listHand.empty());
  EXPECT_FALSE(overlay->Self().IsActive());
}

}  // namespace
}  // namespace squeeze
