/*
 * Drives the juice board with three overlapping fingers through the full touch path, then checks
 * that the board's bookkeeping still agrees with its slots.
 */
#include "juice_stand_test.h"

namespace squeeze {
namespace {

using JuiceTouchTest = JuiceStandTest;

TEST_F(JuiceTouchTest, TwoFingersAtOnceLeaveTheBoardWhole) {
  Open();
  // Juice in the red container, and the click that selects it, come first so that the cup button
  // has something to pour.
  Top().AddJuice(juice::kRed, 12);
  Top().ClickContainer(juice::kRed);
  const Vec2 slot0 = At(Slot(0)._boxCol), slot2 = At(Slot(2)._boxCol),
             button = At(Bottom().GetCupButton(1)._boxCol);
  Touch(TouchEvent::Kind::Down, slot0, 0);
  Touch(TouchEvent::Kind::Down, slot2, 1);
  Touch(TouchEvent::Kind::Move, slot0 + Vec2(0, 200), 0);
  Touch(TouchEvent::Kind::Move, slot2 - Vec2(300, 0), 1);
  Touch(TouchEvent::Kind::Down, button, 2);
  Touch(TouchEvent::Kind::Up, {900, 900}, 1);
  Touch(TouchEvent::Kind::Up, button, 2);
  Touch(TouchEvent::Kind::Up, {-900, -900}, 0);
  Step(10);
  int fruits = 0;
  for (int s = 0; s < 3; ++s) fruits += Slot(s).Count();
  // The fruit in the three slots must add up to the board's own _iIndex: none lost, none doubled
  // by the crossed drags.
  EXPECT_EQ(fruits, Board()._iIndex);
  EXPECT_EQ(Board()._iPreSlotNum, -1);
  EXPECT_FALSE(Board()._bDrag);
  // The third finger pressed the cup button meanwhile, and its cup pours.
  EXPECT_TRUE(Cup(1).Self().IsActive());
}

}  // namespace
}  // namespace squeeze
