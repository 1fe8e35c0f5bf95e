/*
 * Uses up two pieces of an item through the map skill manager and checks both the answers sent to
 * the slot and the count left in the inventory.
 */
#include "ocean/map_skill_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"

namespace squeeze {
namespace {

class MapSkillTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    items.emplace(List<ItemInfo>{Item(107020001, 20, 1, 0, 5, 1)});
    Object& managers = Root().AddChild("managers");
    inventory = &managers.AddChild("InventoryManager").Add<InventoryManager>();
    skills = &managers.AddChild("MapSkillManager").Add<MapSkillManager>();
    Step();
  }

  InventoryManager* inventory = nullptr;
  MapSkillManager* skills = nullptr;
  std::vector<std::tuple<int, bool, int>> answers;  // slot, any left, the entry's count or -1
};

TEST_F(MapSkillTest, AnItemSkillIsUsedUpByOneAndTheSlotHearsWhatIsLeft) {
  // Asserted because the loop below dereferences what Select returns; with no such item held there
  // would be nothing to use.
  ASSERT_TRUE(inventory->Insert(107020001, 2));
  const Action<int, bool, const InventoryData*> answer{
      this, [this](int slot, bool left, const InventoryData* entry) {
        // The entry is null once the last piece is gone, so -1 keeps that case apart from an entry
        // whose count is 0.
        answers.emplace_back(slot, left, entry ? entry->_iCount : -1);
      }};
  // Select is asked again on each pass, as the first use leaves one piece and the second leaves
  // none.
  for (int use = 0; use < 2; ++use) skills->UseSkill(*inventory->Select(107020001), 1, answer, 0);
  EXPECT_THAT(answers, testing::ElementsAre(std::tuple(1, true, 1), std::tuple(1, false, -1)));
  EXPECT_EQ(inventory->CountItemID(107020001), 0);
}

}  // namespace
}  // namespace squeeze
