/*
 * Plays the sorting board of a juice stand, where the last fruit of a slot can be moved to another
 * slot by two calls or by a drag. Three of a colour brought together burst into juice for that
 * colour's container, and the slots are refilled from stock. ChangeFruitState serves as both pick
 * and drop, with _iPreSlotNum at -1 while nothing is picked. The tests also count the squeeze
 * effects, which are reused from pools.
 */
#include "stands/juice/juice_game_fruit_slot_manager.h"

#include "juice_stand_test.h"
#include "stands/juice/juice_game_particle_manager.h"

namespace squeeze {
namespace {

using FruitBoardTest = JuiceStandTest;

TEST_F(FruitBoardTest, DealsFourRowsWhileTheStockLasts) {
  Open();
  struct Case {
    int stock;
    int tier;
    std::array<int, 3> dealt;
  };
  // A fruit costs its tier in stock, and dealing goes across the slots row by row. Stock 5 at tier
  // 2 pays for two fruits and leaves 1; stock 12 at tier 3 pays for four, dealt 2, 1 and 1, and
  // leaves 0.
  const Case cases[] = {{300, 1, {4, 4, 4}}, {5, 2, {1, 1, 0}}, {12, 3, {2, 1, 1}}, {0, 1, {0, 0, 0}}};
  for (const Case& c : cases) {
    Board().FruitClearInSlot();
    Board().SetFruit(c.tier);
    Board().SetFruitCount(c.stock);
    Board().CreateFruitFour();
    int dealt = 0;
    for (int s = 0; s < 3; ++s) {
      const std::vector<int> colours = Colours(s);
      EXPECT_EQ(static_cast<int>(colours.size()), c.dealt[s]) << "stock " << c.stock << ", slot " << s;
      // Neighbours must differ, so a fresh deal holds no run of a colour that could burst by
      // itself.
      for (size_t i = 1; i < colours.size(); ++i) EXPECT_NE(colours[i], colours[i - 1]) << "slot " << s;
      dealt += static_cast<int>(colours.size());
    }
    EXPECT_EQ(Board()._iFruitAllCount, c.stock - dealt * c.tier);
  }
}

TEST_F(FruitBoardTest, ThreeOfAColourBurstIntoTheirContainerAndBothSlotsRefill) {
  Open();
  bag->Insert(JuiceGameIngredientManager::kFruit, 10);
  const int fruitBefore = Stock()._iAllFruitsCount;
  const int bagBefore = bag->GetIngredientCount(JuiceGameIngredientManager::kFruit);
  Lay({{{juice::kBlue, juice::kRed},
        {juice::kYellow, juice::kRed, juice::kRed},
        {juice::kYellow, juice::kBlue, juice::kYellow, juice::kBlue}}});
  const int stock = Board()._iFruitAllCount;
  // Picks the red at the end of slot 0; the next call drops it behind the two reds of slot 1. The
  // burst then leaves one blue in slot 0 and one yellow in slot 1.
  Board().ChangeFruitState({}, 0);
  Board().ChangeFruitState({}, 1);
  // The burst: three reds squeezed, six units of red juice at tier one.
  for (int colour = 0; colour < 3; ++colour) {
    int onBoard = 0;
    for (int s = 0; s < 3; ++s) onBoard += static_cast<int>(std::ranges::count(Colours(s), colour));
    EXPECT_EQ(Board()._iSlotFruitsCount[colour], onBoard) << "colour " << colour;
  }
  EXPECT_EQ(Container(juice::kRed).GetFillAmount(), 3 * 2);
  EXPECT_EQ(Stock()._iAllFruitsCount, fruitBefore - 3);
  EXPECT_EQ(bag->GetIngredientCount(JuiceGameIngredientManager::kFruit), bagBefore - 3);
  EXPECT_EQ(Board()._iBoomCount, 1);
  // Slot 1 kept one fruit and slot 0 too: each gets two of one colour, other than its head.
  for (const int s : {0, 1}) {
    const std::vector<int> colours = Colours(s);
    ASSERT_EQ(colours.size(), 3u) << "slot " << s;
    EXPECT_EQ(colours[0], colours[1]);
    EXPECT_NE(colours[0], colours[2]);
  }
  // Two slots took two fruits each, at one unit of stock a fruit.
  EXPECT_EQ(Board()._iFruitAllCount, stock - 4);
  EXPECT_EQ(Board()._iPreSlotNum, -1);
}

TEST_F(FruitBoardTest, AFruitGoesBackWhenItCannotMove) {
  Open();
  // Nine fruits fill slot 0, so a tenth has to be refused.
  Lay({{{0, 1, 0, 1, 0, 1, 0, 1, 0}, {2}, {}}});
  const auto tail = [](int s) { return Slot(s).FruitsList().back(); };
  struct Case {
    int from;
    int to;
  };
  // Onto a full slot, onto its own slot; and an empty slot picks nothing.
  for (const Case c : {Case{1, 0}, Case{1, 1}}) {
    const Ref<JuiceGameFruit> fruit = tail(c.from);
    const Vec3 place = fruit->Self().LocalPosition();
    Board().ChangeFruitState({}, c.from);
    EXPECT_EQ(fruit->Self().LocalScale().x, JuiceGameFruitSlotManager::kPickedScale);
    Board().ChangeFruitState({}, c.to);
    EXPECT_EQ(tail(c.from), fruit);
    EXPECT_EQ(fruit->Self().LocalPosition(), place);
    EXPECT_EQ(fruit->Self().LocalScale().x, 1);
  }
  Board().ChangeFruitState({}, 2);
  EXPECT_EQ(Board()._iPreSlotNum, -1);
}

TEST_F(FruitBoardTest, AFruitIsDraggedByTouchAndDroppedOnASlotOrBack) {
  Open();
  Lay({{{0, 1}, {2}, {1, 2}}});
  const Vec2 slot0 = At(Slot(0)._boxCol), slot2 = At(Slot(2)._boxCol);
  // Pulled from slot 0 onto slot 2.
  Touch(TouchEvent::Kind::Down, slot0);
  Touch(TouchEvent::Kind::Move, Mix(slot0, slot2, .5f));
  Touch(TouchEvent::Kind::Move, slot2);
  Touch(TouchEvent::Kind::Up, slot2);
  // Slot 0's last fruit has colour 1, so slot 2 goes from 1, 2 to 1, 2, 1.
  EXPECT_EQ(Colours(2).back(), 1);
  EXPECT_EQ(Colours(2).size(), 3u);
  // Dropped beyond the board: back in its slot.
  const Ref<JuiceGameFruit> fruit = Slot(1).FruitsList().back();
  const Vec3 place = fruit->Self().LocalPosition();
  Touch(TouchEvent::Kind::Down, At(Slot(1)._boxCol));
  Touch(TouchEvent::Kind::Move, {300, 500});
  Touch(TouchEvent::Kind::Up, {300, 500});
  EXPECT_EQ(Slot(1).FruitsList().back(), fruit);
  EXPECT_EQ(fruit->Self().LocalPosition(), place);
  EXPECT_EQ(Board()._iPreSlotNum, -1);
}

TEST_F(FruitBoardTest, EverySqueezeTakesAnEffectFromThePoolAndGivesItBack) {
  Open();
  JuiceGameParticleManager& effects = *JuiceGameParticleManager::_this;
  const auto out = [&] {
    int shown = 0;
    for (const auto& pool : effects._listParticleSqueeze) {
      for (const Ref<JuiceGameParticle>& effect : pool) shown += effect->Self().IsActive() ? 1 : 0;
    }
    return shown;
  };
  ASSERT_EQ(out(), 12);
  // The skill brings twelve more effects into view at once; two seconds later the count is back at
  // the twelve of before.
  Board().AutoFruitSortSkill();
  EXPECT_EQ(out(), 24);
  Wait(2);
  EXPECT_EQ(out(), 12);
  // A second set-up of the same stand makes no new effects and takes all of them back.
  stand->Tutorial(true);
  EXPECT_EQ(out(), 0);
  // Pools still at sixteen each show that the second set-up reused the effects instead of adding
  // to them.
  for (const auto& pool : effects._listParticleSqueeze) EXPECT_EQ(pool.size(), 16u);
}

}  // namespace
}  // namespace squeeze
