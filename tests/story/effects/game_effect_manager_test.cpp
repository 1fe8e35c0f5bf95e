/*
 * Checks the props set out around a seller: the counter or branch banner, the best owned item of
 * each line, and the support stall. Enable takes the seller's position and direction together with
 * the bag, so a test arranges those first and then looks at the manager's active children. A new
 * Enable replaces the props of the last game, and Disable clears them.
 */
#include "story/effects/game_effect_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "engine/scene/object.h"
#include "stands/sell/sell_player_manager.h"

namespace squeeze {
namespace {

// A seller standing at a stand, the bag, and the props around the seller.
class PropTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // Two pots and a carpet; the last digits of an item match the number in its prop's name, so
    // 107009003 appears as prop_pot_3.
    items.emplace(List<ItemInfo>{Item(107009001, 9, 1, 5, 1, 1), Item(107009003, 9, 3, 20, 1, 2),
                                 Item(107011002, 11, 2, 10, 1, 3)});
    Object& managers = Root().AddChild("managers");
    inventory = &managers.AddChild("InventoryManager").Add<InventoryManager>();
    sellers = &managers.AddChild("SellPlayerManager").Add<SellPlayerManager>();
    props = &AddGameEffectManager(managers);
    Object& seller = Root().AddChild("seller", kSeller);
    sellers->_player = &seller.Add<SellPlayer>();
    Step();
  }

  // The seller is turned before Enable, because the place and heading of the stand depend on the
  // direction. Tests look only after the wait, when the props of the game before have gone.
  void Place(int iStandType, int iGame, bool bRight) {
    sellers->_player->SetRight(bRight);
    props->Enable(iStandType, iGame);
    Wait(0.6f);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // Inactive children are left out, so a prop that exists but is still hidden does not count as
    // shown.
    for (int i = 0; i < props->Self().ChildCount(); ++i)
      if (props->Self().Child(i).IsActive()) names.push_back(props->Self().Child(i).Name());
    return names;
  }

  static constexpr Vec3 kSeller{10, 0, 5};
  InventoryManager* inventory = nullptr;
  SellPlayerManager* sellers = nullptr;
  GameEffectManager* props = nullptr;
};

TEST_F(PropTest, TheBestOwnedOfEachLineStandsBesideTheSeller) {
  Place(0, 0, true);
  EXPECT_THAT(Shown(), testing::ElementsAre("prop_counter"));
  ASSERT_TRUE(inventory->Insert(107009001, 1));
  ASSERT_TRUE(inventory->Insert(107009003, 1));
  ASSERT_TRUE(inventory->Insert(107011002, 1));
  Place(0, 0, true);
  // Only the third pot of the two owned; the last game's props are gone.
  EXPECT_THAT(Shown(), testing::UnorderedElementsAre("prop_counter", "prop_pot_3", "prop_carpet_2"));
}

TEST_F(PropTest, ABranchHasItsBannerAStepAsideAndTheSupportStallWaitsHidden) {
  // A branch stands one unit to the side the seller faces: from x = 10 to 11 facing right, to 9
  // facing left. The plain counter stays on the seller's own spot. A null stall means that none
  // may be created.
  const struct {
    int type, game;
    bool right;
    const char* stand;
    const char* stall;
    Vec3 at;
    float heading;
  } cases[] = {
      {GameEffectManager::kWaffleFranchise,
       1,
       true,
       "prop_franchise_waffle",
       "prop_hq_waffle",
       {11, 0, 5},
       0},
      {GameEffectManager::kJuiceFranchise, 0, false, "prop_franchise_juice", "prop_hq_juice", {9, 0, 5}, 180},
      {0, -1, false, "prop_counter", nullptr, kSeller, 270},  // -90 degrees
  };
  for (const auto& c : cases) {
    Place(c.type, c.game, c.right);
    ASSERT_TRUE(props->_goInstantiateSellPoint) << c.stand;
    const Object& stand = *props->_goInstantiateSellPoint;
    EXPECT_EQ(stand.Name(), c.stand);
    EXPECT_NEAR(glm::distance(stand.Position(), c.at), 0, 1e-4f) << c.stand;
    // Angles are compared as plain numbers, so the case has to give a quarter turn to the left as
    // 270, the form in which it is read back.
    EXPECT_NEAR(glm::distance(stand.LocalAngles(), Vec3(0, c.heading, 0)), 0, 1e-3f) << c.stand;
    if (!c.stall) {
      EXPECT_FALSE(props->_goInstantiateHQSupport) << "a lesson has no support stall";
      continue;
    }
    ASSERT_TRUE(props->_goInstantiateHQSupport);
    EXPECT_EQ(props->_goInstantiateHQSupport->Name(), c.stall);
    EXPECT_FALSE(props->_goInstantiateHQSupport->IsActive());
    // The stall is created together with the stand but stays hidden until it is asked for.
    props->UseHQSupport(true);
    EXPECT_TRUE(props->_goInstantiateHQSupport->IsActive());
  }
  props->Disable();
  Step();
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace squeeze
