/*
 * Follows an islander from joining a stand's queue to waiting at its place there. SetCustomer
 * sends it off with its order showing, SetRealign moves its place, and SetCustomerOrderAnim starts
 * the patience that the order's animator shows. The tests read the character's state and the
 * animator's iState as time passes.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/ui/sprite.h"
#include "field/characters/cast_templates.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_order.h"
#include "field/characters/lawn.h"

namespace squeeze {
namespace {

// An islander of the real cast, standing on the lawn, taken into a stand's queue.
class CustomerTest : public LawnTest {
 protected:
  void SetUp() override {
    LawnTest::SetUp();
    cast->_listCharacter = CastTemplates();
    npc = dynamic_cast<CharacterNpc*>(cast->GetCharacterInstantiate(12));
    // Ends SetUp here if index 12 yields no CharacterNpc, before the pointer is used.
    ASSERT_NE(npc, nullptr);
    npc->Self().SetPosition({0, kLawn, 0});
    Step();
  }

  int StageOfPatience() const { return npc->_scrCharacterOrder->_animOrder->GetInt("iState"); }

  CharacterNpc* npc = nullptr;
};

TEST_F(CustomerTest, ShowsItsOrderAndReportsOnceWhenItReachesItsPlaceInTheQueue) {
  std::vector<int> arrivals;
  npc->SetCustomer({10, kLawn, 0}, 2, {this, [&](int attribute) { arrivals.push_back(attribute); }}, 0, -1);
  EXPECT_EQ(npc->GetState(), E_CHARACTER_STATE::CUSTOMER);
  EXPECT_TRUE(npc->_scrCharacterOrder->_goOrder->IsActive());
  EXPECT_EQ(npc->_scrCharacterOrder->_imageOrder[0]->Picture(), CharacterOrder::OrderSprite(14));
  Wait(0.5f);
  // Moved up before it got there: it reports on reaching the new place, and once.
  npc->SetRealign({6, kLawn, 0});
  StepUntil([&] { return npc->GetState() == E_CHARACTER_STATE::ORDER; });
  EXPECT_THAT(npc->Self().Position(), IsWithin(0.5f, Vec3(6, kLawn, 0)));
  EXPECT_THAT(arrivals, testing::ElementsAre(0));
  // It has already reported its arrival, so moving up again adds no second report.
  npc->SetRealign({4, kLawn, 0});
  StepUntil([&] { return npc->GetState() == E_CHARACTER_STATE::ORDER; });
  EXPECT_THAT(arrivals, testing::ElementsAre(0));
  EXPECT_EQ(npc->GetOrder(), -1) << "no changing order";
}

TEST_F(CustomerTest, APausedGameHoldsItsPatienceAndAnImpatientOneShowsItAtOnce) {
  npc->SetCustomer({3, kLawn, 0}, 1, nullptr, 0, -1);
  npc->SetCustomerOrderAnim(4);
  Wait(1.5f);
  EXPECT_EQ(StageOfPatience(), 2);
  npc->MoveEndMaingamePause();
  // This pause is longer than the 3 seconds of play that later take it from stage 2 to 4, so a
  // clock still running would show.
  Wait(5);
  EXPECT_EQ(StageOfPatience(), 2);
  npc->MoveMaingamePlay();
  Wait(3);
  EXPECT_EQ(StageOfPatience(), 4);

  CharacterNpc& impatient = *dynamic_cast<CharacterNpc*>(cast->GetCharacterInstantiate(13));
  Step();
  // The fourth argument is 1 here and 0 above: this customer is at stage 4 after half a second,
  // the other was at 2 after 1.5.
  impatient.SetCustomer({-3, kLawn, 0}, 1, nullptr, 1, -1);
  impatient.SetCustomerOrderAnim(4);
  Wait(0.5f);
  EXPECT_EQ(impatient._scrCharacterOrder->_animOrder->GetInt("iState"), 4);
}

}  // namespace
}  // namespace squeeze
