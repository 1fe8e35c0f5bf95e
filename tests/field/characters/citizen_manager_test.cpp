/*
 * Checks the stream of passers-by that CitizenManager sends past a seller. Enable starts the spawn
 * clock, citizens join the list one after another, and they leave it at the end of their walk, on
 * a timeout, or when Change hands them to a queue. SetPause holds back new arrivals but lets the
 * walkers go on, while StopMaingamePause freezes them too. Waits are built from the manager's own
 * constants, to look just before and just after a limit.
 */
#include "field/characters/citizen_manager.h"

#include "engine/navigation/nav_agent.h"
#include "field/characters/cast_templates.h"
#include "field/characters/character_npc.h"
#include "field/characters/lawn.h"
#include "stands/sell/sell_customer_manager.h"
#include "stands/sell/sell_player_manager.h"

namespace squeeze {
namespace {

// A seller on the lawn with the street of passers-by beside it, drawn from the real cast.
class CitizenTest : public LawnTest {
 protected:
  // The base class goes first, as it creates the cast whose list is filled here.
  void SetUp() override {
    LawnTest::SetUp();
    cast->_listCharacter = CastTemplates();
    Object& sell = Root().AddChild("sell");
    sell.Add<SellCustomerManager>();
    seller = &sell.AddChild("seller", kSeller).Add<SellPlayer>();
    street = &Root().AddChild("street").Add<CitizenManager>();
    Step();
  }

  void Start(bool bRight) {
    seller->SetRight(bRight);
    street->Enable(*seller);
  }

  std::vector<Vec3> Positions() const {
    std::vector<Vec3> at;
    for (const Ref<Character>& citizen : street->GetCitizenList()) at.push_back(citizen->Self().Position());
    return at;
  }

  static constexpr Vec3 kSeller{10, kLawn, 5};
  SellPlayer* seller = nullptr;
  CitizenManager* street = nullptr;
};

TEST_F(CitizenTest, SendsOneByTurnsAlongTheLaneBehindAndTheLaneBeforeTheSellerOnTheSideOfItsQueue) {
  const struct {
    bool bRight;
    // With the seller at x 10, a right-hand queue gives lanes from 10 - 14 to 10 + 2 and a
    // left-hand one the mirror image, 10 - 2 to 10 + 14. The z of the lane behind is top, 2.8 or
    // 3.2 beyond the seller's 5.
    float left, right, top;
  } cases[] = {{true, -4, 12, 7.8f}, {false, 8, 24, 8.2f}};
  for (const auto& c : cases) {
    Start(!c.bRight);
    Wait(0.4f);
    Start(c.bRight);  // starts over on the seller's side: one street, and its clock from 0
    // Had the first start's 0.4 seconds counted, somebody would be out by now.
    Wait(CitizenManager::kRandomCreateTime - 0.05f);
    EXPECT_TRUE(street->GetCitizenList().empty());
    for (int i = 0; i < 4; ++i) {  // all on their way still
      // Each citizen is caught as it appears, while it is still near the start of its walk; minmax
      // below accepts either walking direction.
      StepUntil([&] { return street->GetCitizenList().size() == static_cast<size_t>(i + 1); });
      const Character& citizen = *street->GetCitizenList().back();
      const Vec3 from = citizen.Self().Position();
      const Vec3 to = citizen._navigation->Destination();
      EXPECT_EQ(citizen.GetState(), E_CHARACTER_STATE::CITIZEN);
      EXPECT_THAT(std::minmax(from.x, to.x),
                  testing::Pair(testing::FloatNear(c.left, 0.3f), testing::FloatNear(c.right, 0.3f)));
      EXPECT_NEAR(from.z, to.z, 0.01f) << "it keeps to its line across the street";
      // Even ones take the lane at top, odd ones the lane at 5 - 3.2 = 1.8, give or take the
      // spread.
      const float lane = i % 2 == 0 ? c.top : kSeller.z - 3.2f;
      EXPECT_NEAR(from.z, lane, CitizenManager::kLaneSpread + 0.01f) << i;
      EXPECT_FALSE(citizen.Self().Child(1).IsActive()) << "a passer-by cannot be touched";
    }
    street->Disable();
    EXPECT_TRUE(street->GetCitizenList().empty());
    Wait(1);
    EXPECT_TRUE(street->GetCitizenList().empty()) << "nobody more comes";
  }
}

TEST_F(CitizenTest, APasserByLeavesAtTheFarEndOrAfterTenSecondsWhenItCannotGetThere) {
  Start(true);
  StepUntil([&] { return !street->GetCitizenList().empty(); });
  // The Ref turns false once the character is gone, so this copy tells when the walk has ended.
  const Ref<Character> walker = street->GetCitizenList().front();
  street->SetPause(true);  // nobody more, and those on their way walk on
  const float walk = 16 / walker->_navigation->speed;
  Wait(walk - 0.5f);
  ASSERT_TRUE(walker);
  Wait(1);
  EXPECT_FALSE(walker) << "gone at the end of the lane";
  EXPECT_TRUE(street->GetCitizenList().empty());

  // Past the edge of the lawn the walk ends at the edge, short of its end.
  seller->Self().SetPosition({95, kLawn, 0});
  street->SetPause(false);
  // With the seller at x 95 and its queue on the left, the lane would run from 93 to 109, but the
  // lawn ends at 100.
  Start(false);
  StepUntil([&] { return !street->GetCitizenList().empty(); });
  const Ref<Character> stranded = street->GetCitizenList().front();
  street->SetPause(true);
  Wait(CharacterNpc::kCitizenSeconds - 0.3f);
  EXPECT_TRUE(stranded);
  Wait(0.6f);
  EXPECT_FALSE(stranded);
}

TEST_F(CitizenTest, APausedStreetStandsStillAndKeepsItsClocks) {
  Start(true);
  Wait(CitizenManager::kRandomCreateTime * 2 + 0.05f);
  ASSERT_EQ(street->GetCitizenList().size(), 2u);
  Wait(0.4f);  // halfway to the next one
  street->StopMaingamePause();
  const std::vector<Vec3> frozen = Positions();
  Wait(CharacterNpc::kCitizenSeconds + 1);
  EXPECT_EQ(street->GetCitizenList().size(), 2u) << "no new one, and nobody timed out";
  const std::vector<Vec3> after = Positions();
  for (size_t i = 0; i < after.size(); ++i) EXPECT_THAT(after[i], IsNear(frozen[i])) << i;
  street->MoveMaingamePlay();
  // The interval had run 0.05 + 0.4 seconds before the pause. 0.3 more makes 0.75, still too
  // little, and the next 0.15 brings the third citizen.
  Wait(0.3f);
  EXPECT_EQ(street->GetCitizenList().size(), 2u);
  Wait(0.15f);
  EXPECT_EQ(street->GetCitizenList().size(), 3u) << "the spawn clock went on from where it stood";
  EXPECT_THAT(Positions()[0], testing::Not(IsNear(frozen[0])));
}

TEST_F(CitizenTest, ChangeHandsOverTheOldestAndTheStreetForgetsThem) {
  Start(true);
  Wait(CitizenManager::kRandomCreateTime * 2 + 0.05f);
  const std::vector<Ref<Character>> alive = street->GetCitizenList();
  ASSERT_EQ(alive.size(), 2u);
  street->SetPause(true);
  // Three are asked for and two exist: Change returns what there is, oldest first.
  const std::vector<Ref<Character>> taken = street->Change(3);
  EXPECT_THAT(taken, testing::ElementsAreArray(alive));
  EXPECT_TRUE(street->GetCitizenList().empty());
  EXPECT_TRUE(street->Change(1).empty());
  for (const Ref<Character>& customer : taken)
    customer->SetCustomer(kSeller - Vec3(4, 0, 0), 1, nullptr, 0, -1);
  // Disable empties the street, and the wait outlasts a passer-by's time limit; the two survive
  // both because Change took them off the list.
  street->Disable();
  Wait(CharacterNpc::kCitizenSeconds + 1);
  EXPECT_TRUE(taken[0] && taken[1]) << "the queue's now, not the street's";
}

}  // namespace
}  // namespace squeeze
