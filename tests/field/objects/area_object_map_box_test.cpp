/*
 * Tests map boxes: what each kind of reward adds, when a box refuses to open, and who makes its
 * button appear. A box is spawned with a table index, and pressing it pays into the bag and marks
 * the index as used in the save. That saved mark, not the box object, is what makes a box spawned
 * later with the same index start open. The tests compare the bag before and after a press, so the
 * game's starting amounts don't matter.
 */
#include "field/objects/area_object_map_box.h"

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "field/area/island_test.h"
#include "field/characters/character_player.h"
#include "shell/popups/toast_manager.h"

namespace squeeze {
namespace {

class MapBoxTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    data->InitGameData();
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    Step();
  }

  AreaObjectMapBox& AddBox(int index) {
    Object& object = Root().Spawn("box", [index](Object& built) {
      AreaObjectMapBox& box = built.Add<AreaObjectMapBox>();
      box._iMapBoxIndex = index;
      box._goButton = &built.AddChild("button");
    });
    Step();
    return object.Get<AreaObjectMapBox>();
  }

  // The first shipped box with that kind of reward.
  const MapBoxInfo& Row(int type) {
    for (const MapBoxInfo& row : boxes.Rows())
      if (row._iMapBoxRewardType == type) return row;
    // Throwing fails the test at once with a reason, since a reference return has no way to say
    // that no row matched.
    throw std::runtime_error("no such box");
  }

  MapBoxInfoManager boxes;
  InventoryManager* bag = nullptr;
};

TEST_F(MapBoxTest, EachBoxGivesItsRewardOnce) {
  auto gold = [&] { return bag->GetGold(); };
  auto cp = [&] { return bag->GetCp(); };
  const MapBoxInfo& ingredientRow = Row(MapBoxInfo::kIngredient);
  // Shifts the table's ingredient number onto the bag's item ids: 106001 becomes kFirstIngredient,
  // and 106003 would become kFirstIngredient + 2.
  const int ingredient = InventoryManager::kFirstIngredient + ingredientRow._iMapBoxRewardNumber - 106001;
  auto stock = [&] { return bag->CountItemID(ingredient); };
  struct Case {
    const MapBoxInfo& row;
    std::function<int()> count;
  } cases[] = {{Row(MapBoxInfo::kGold), gold}, {Row(MapBoxInfo::kCp), cp}, {ingredientRow, stock}};
  for (const auto& [row, count] : cases) {
    AreaObjectMapBox& box = AddBox(row._iMapBoxIndex);
    const int before = count();
    box.ButtonMapBox();
    // The second press must add nothing: the count below allows for a single reward.
    box.ButtonMapBox();
    EXPECT_EQ(count(), before + row._iMapBoxReward) << row._iMapBoxIndex;
    EXPECT_TRUE(box._bOpen);
    EXPECT_TRUE(data->IsUseMapBox(row._iMapBoxIndex));
  }
  // Three boxes were each pressed twice, so a total of 3 shows that repeated presses are not
  // counted either.
  EXPECT_EQ(data->GetEndingData()._iOpenedBoxCount, 3);

  // Once used, the box stands open at the next visit and gives nothing more.
  const int before = gold();
  AreaObjectMapBox& again = AddBox(Row(MapBoxInfo::kGold)._iMapBoxIndex);
  EXPECT_TRUE(again._bOpen);
  again.ButtonMapBox();
  EXPECT_EQ(gold(), before);
}

TEST_F(MapBoxTest, AFullBagRefusesEvenGold) {
  const ExcelDataManager texts(Language::English);
  ToastManager& toasts = AddToastManager(Root());
  Step();
  while (bag->IsEmpty()) data->GetInventoryData().emplace_back(107003001, 1, 0, 99);
  // Gold takes no slot from the bag's list of items, yet a full bag still refuses it. The refusal
  // leaves the box closed and unused, with no gold paid, so the reward is not lost.
  const MapBoxInfo& row = Row(MapBoxInfo::kGold);
  AreaObjectMapBox& box = AddBox(row._iMapBoxIndex);
  const int before = bag->GetGold();
  box.ButtonMapBox();
  EXPECT_FALSE(box._bOpen);
  EXPECT_FALSE(data->IsUseMapBox(row._iMapBoxIndex));
  EXPECT_EQ(bag->GetGold(), before);
  Step();
  EXPECT_THAT(toasts._scr_toast_pop_00->_labelText->Text(),
              testing::HasSubstr(texts.GetGameText("toast_item_inventory_shortage")));
}

TEST_F(MapBoxTest, OnlyTheDiaryBoxDoesWithoutARow) {
  // No row has this index, so the press must leave the box closed.
  AreaObjectMapBox& unknown = AddBox(204999999);
  unknown.ButtonMapBox();
  EXPECT_FALSE(unknown._bOpen);

  AreaObjectMapBox& diary = AddBox(AreaObjectMapBox::kDiaryBox);
  // The diary box opens and is recorded as used without a reward row, unlike the unknown index
  // above.
  diary.ButtonMapBox();
  EXPECT_TRUE(diary._bOpen);
  EXPECT_TRUE(data->IsUseMapBox(AreaObjectMapBox::kDiaryBox));
}

// A customer or an islander walking by shows nothing, or the box would open from across the island.
TEST_F(MapBoxTest, TheButtonShowsWhileTheAvatarIsNearAClosedBox) {
  AreaObjectMapBox& box = AddBox(Row(MapBoxInfo::kGold)._iMapBoxIndex);
  // AddBox gives no collider because the other tests press the box directly. This one needs the
  // trigger to notice who is near.
  box.Self().Add<BoxCollider>(Vec3(4)).SetTrigger(true);
  EXPECT_FALSE(box._goButton->IsActive());
  Object& islander = Root().AddChild("12.Islander", {20, 0, 0});
  islander.Add<SphereCollider>();
  islander.SetPosition({0, 0, 0});
  Wait(0.6f);
  EXPECT_FALSE(box._goButton->IsActive());
  Object& avatar = Root().AddChild(CharacterPlayer::kObjectName, {20, 0, 0});
  avatar.Add<SphereCollider>();
  avatar.SetPosition({0, 0, 1});
  Wait(0.6f);
  EXPECT_TRUE(box._goButton->IsActive());
  // By now the button has also reached its full scale, not merely been switched on.
  EXPECT_THAT(box._goButton->LocalScale(), IsNear(Vec3(1)));
  // The islander leaving does not hide it; the avatar leaving does.
  islander.SetPosition({-20, 0, 0});
  Step(3);
  EXPECT_TRUE(box._goButton->IsActive());
  avatar.SetPosition({20, 0, 0});
  Step(3);
  EXPECT_FALSE(box._goButton->IsActive());
}

}  // namespace
}  // namespace squeeze
