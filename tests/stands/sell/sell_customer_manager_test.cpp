/*
 * Runs the customer queue on a lawn with a real seller and the real cast, from customers joining
 * and walking to their places to being served and leaving. Customers enter through Create or are
 * recruited from passers-by through Citizen, and Result sends the front one away. The wait
 * callback reports arrivals, which tests use to know when the line has settled. Other tests look
 * at how islanders are drawn from the bag, and at the geometry of the places and the way out.
 */
#include "stands/sell/sell_customer_manager.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/ui/sprite.h"
#include "field/characters/cast_templates.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_order.h"
#include "field/characters/citizen_manager.h"
#include "field/characters/lawn.h"
#include "stands/sell/sell_player_manager.h"

namespace squeeze {
namespace {

// A seller on the lawn, on the right of its queue, with islanders of the real cast to draw customers from.
class QueueTest : public LawnTest {
 protected:
  void SetUp() override {
    LawnTest::SetUp();
    // The cast is filled in before the managers are added and before the first Step, so there are
    // figures to draw from as soon as they run.
    cast->_listCharacter = CastTemplates();
    cast->_listCharacterSpecialCustomer = SpecialCustomerTemplates();
    sellers = &Root().AddChild("SellPlayerManager").Add<SellPlayerManager>();
    queue = &Root().AddChild("SellCustomerManager").Add<SellCustomerManager>();
    street = &Root().AddChild("CitizenManager").Add<CitizenManager>();
    Step();
    Object& seller = sellers->Self().Spawn("seller", SellPlayerManager::BuildSeller, kSeller);
    sellers->_player = seller.Find<SellPlayer>();
    // The side is set before the queue is enabled, and Slot below passes the same true, so
    // expected places and real ones lie on the same side.
    sellers->_player->SetRight(true);
    queue->Enable();
    // The callback hands over the attribute the customer was created with, so arrivals records
    // both how many have arrived and in what order.
    queue->SetWaitCallback({this, [this](int attribute) { arrivals.push_back(attribute); }});
  }

  // With the seller at x 10 and the queue reaching towards lower x, places 0, 1 and 2 are at x 8,
  // 6 and 4.
  Vec3 Slot(int i) const { return SellCustomerManager::SlotPosition(kSeller, true, i); }
  // Everyone in the queue has reached a place and reported.
  bool Settled(size_t count) const { return arrivals.size() >= count; }
  std::vector<float> LineX() const {
    std::vector<float> x;
    for (const Ref<Character>& customer : queue->GetSellCustomerList())
      x.push_back(customer->Self().Position().x);
    return x;
  }

  static constexpr Vec3 kSeller{10, kLawn, 5};
  SellPlayerManager* sellers = nullptr;
  SellCustomerManager* queue = nullptr;
  CitizenManager* street = nullptr;
  std::vector<int> arrivals;
};

// The third argument of Create is the attribute that comes back in arrivals, here 0, 2, 0; the
// customer made with 2 is the special one.
TEST_F(QueueTest, CustomersWalkToTheirPlacesAndMoveUpWhenTheFrontOneIsServed) {
  queue->Create(0, 14, 0, -1);
  queue->Create(0, 12, 2, -1);
  queue->Create(0, 13, 0, -1);
  StepUntil([&] { return Settled(3); });
  EXPECT_THAT(arrivals, testing::ElementsAre(0, 2, 0));
  ASSERT_EQ(queue->GetSellCustomerCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_THAT(queue->GetSellCustomerList()[i]->Self().Position(), IsWithin(0.6f, Slot(i))) << i;
  // The special customer is one of the special figures.
  EXPECT_TRUE(queue->GetSellCustomerList()[1]->Self().Name().starts_with("SpecialCustomer"));

  // Kept before Result, because afterwards GetSellCustomer already returns the next in line while
  // this one is still on its way out.
  Character* served = queue->GetSellCustomer();
  queue->Result(SellCustomerManager::E_RESULT::COOL);
  EXPECT_EQ(queue->GetSellCustomerCount(), 2);
  EXPECT_NE(queue->GetSellCustomer(), served);
  EXPECT_EQ(served->GetState(), E_CHARACTER_STATE::RESULT);
  const ui::Sprite& result = *dynamic_cast<CharacterNpc&>(*served)._imageResult;
  EXPECT_TRUE(result.Self().IsActive());
  EXPECT_EQ(result.Picture(), queue->GetResultSprite(0));
  EXPECT_FALSE(dynamic_cast<CharacterNpc&>(*served)._scrCharacterOrder->_goOrder->IsActive());
  // The Ref turns false once the character is destroyed, so it can be waited on where the raw
  // pointer would dangle.
  const Ref<Character> leaving = served;
  StepUntil([&] { return !leaving; });
  EXPECT_FALSE(leaving) << "gone once it reached the way out";
  // The two left move up one place, from x 6 and 4 to 8 and 6. The count is known to be 2 here, so
  // x[0] and x[1] exist.
  StepUntil([&] {
    const std::vector<float> x = LineX();
    return std::abs(x[0] - Slot(0).x) < 0.6f && std::abs(x[1] - Slot(1).x) < 0.6f;
  });
  EXPECT_NEAR(LineX()[0], Slot(0).x, 0.6f);
  EXPECT_NEAR(LineX()[1], Slot(1).x, 0.6f);
}

TEST_F(QueueTest, AFullQueueTurnsNewcomersAwayAndEndingSellModeTakesEveryoneAway) {
  // Two more than the line holds are created, and the surplus calls must leave the count
  // unchanged.
  for (int i = 0; i < SellCustomerManager::kMaxLine + 2; ++i) queue->Create(0, 12, 0, -1);
  EXPECT_EQ(queue->GetSellCustomerCount(), SellCustomerManager::kMaxLine);
  const Ref<Character> front = queue->GetSellCustomer();
  // Result takes the front customer out of the line but leaves it walking, so Disable has to
  // remove someone the queue's list no longer holds.
  queue->Result(SellCustomerManager::E_RESULT::BAD);
  queue->Disable();
  Step();
  EXPECT_FALSE(front) << "one already on its way out goes too";
  EXPECT_EQ(queue->GetSellCustomerCount(), 0);
  EXPECT_EQ(queue->GetSellCustomer(), nullptr);
  EXPECT_EQ(queue->GetCustomerOrder(), -1);
  queue->Result(SellCustomerManager::E_RESULT::COOL);  // nobody: nothing happens
}

TEST_F(QueueTest, RecruitedPassersByFillTheQueueUpToItsLengthWithTheOrdersTheyAreGiven) {
  for (int i = 0; i < 6; ++i) queue->Create(0, 12, 0, -1);
  // Three places will be free, so the test waits until at least four passers-by are on the street
  // to recruit from.
  StepUntil([&] { return street->GetCitizenList().size() >= 4; });
  ASSERT_GE(street->GetCitizenList().size(), 4u);
  int next = 13;
  // The callback is asked for an order once per recruit: 13, 14 and 15 are handed out, and next
  // ends at 16. Calling it for someone who does not join would use up an order.
  queue->Citizen([&] { return next++; });
  EXPECT_EQ(queue->GetSellCustomerCount(), SellCustomerManager::kMaxLine);
  EXPECT_EQ(next, 16) << "three orders for three places";
  const Character& last = *queue->GetSellCustomerList().back();
  EXPECT_EQ(last.GetState(), E_CHARACTER_STATE::CUSTOMER);
  queue->Citizen([&] { return next++; });
  EXPECT_EQ(next, 16) << "a full queue recruits nobody";
}

TEST_F(QueueTest, EveryoneInTheBagComesOnceBeforeAnyoneComesAgain) {
  // With both the islander list and the bag empty, the draw has to fall back on kFallback.
  queue->_listCustomer.clear();
  queue->_listCustomerIndex.clear();
  const std::vector<int> fallback(std::begin(SellCustomerManager::kFallback),
                                  std::end(SellCustomerManager::kFallback));
  for (int round = 0; round < 2; ++round) {
    std::vector<int> drawn;
    for (size_t i = 0; i < fallback.size(); ++i) drawn.push_back(queue->GetCustomerIndex());
    // The order within a round is free, so only the contents are compared. The second round shows
    // that the bag is refilled whole once it has run out.
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(fallback)) << round;
  }
  // The stand's own helpers never come from a refill.
  queue->_listCustomer = {3, 10, 16, 34};
  // Drawing the 5 empties the bag, which is refilled at once from _listCustomer; of 3, 10, 16 and
  // 34 only 3 gets in.
  queue->_listCustomerIndex = {5};
  EXPECT_EQ(queue->GetCustomerIndex(), 5);
  EXPECT_THAT(queue->_listCustomerIndex, testing::ElementsAre(3));
}

TEST_F(QueueTest, NobodyStandsInTheLineTwice) {
  // An island with one islander of its own: the others in the line are visitors and islanders from away.
  queue->_listCustomer = {3};
  // The bag holds only islander 3, so the first customer must be 3 and a plain refill would offer
  // 3 again while it still stands in line.
  queue->_listCustomerIndex = {3};
  for (int i = 0; i < 6; ++i) queue->Create(0, 12, 0, -1);
  std::vector<int> line;
  for (const Ref<Character>& customer : queue->GetSellCustomerList())
    line.push_back(customer->GetCharacterIndex());
  EXPECT_EQ(line.front(), 3);
  // Sorting brings equal indices side by side, which is what adjacent_find needs to catch a repeat
  // anywhere in the line.
  std::ranges::sort(line);
  EXPECT_EQ(std::ranges::adjacent_find(line), line.end()) << testing::PrintToString(line);
  // Once it has left, the islander comes again.
  queue->Result(SellCustomerManager::E_RESULT::COOL);
  EXPECT_EQ(queue->GetCustomerIndex(), 3);
}

TEST(QueueGeometry, TheQueueReachesAwayFromTheSellersSideAndTheWayOutIsBehindIt) {
  const Vec3 p{4, 0, 2};
  for (const bool right : {true, false}) {
    const float away = right ? -1.0f : 1.0f;
    // Place i lies 2 * (i + 1) from the seller: 2 for the first and 18 for place 8. For a seller
    // at x 4 on the right that is x 2 and x -14.
    EXPECT_EQ(SellCustomerManager::SlotPosition(p, right, 0), p + Vec3(2 * away, 0, 0));
    EXPECT_EQ(SellCustomerManager::SlotPosition(p, right, 8), p + Vec3(18 * away, 0, 0));
    // The way out lies on the other side of the seller from the queue, 2 across and 11 back along
    // z: x 6, z -9 for a seller on the right.
    EXPECT_EQ(SellCustomerManager::ExitPosition(p, right), p + Vec3(-2 * away, 0, -11));
  }
}

}  // namespace
}  // namespace squeeze
