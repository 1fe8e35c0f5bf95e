/*
 * Checks an entrance whose presence, trigger and button depend on its map option together with the
 * state of one quest. The fixture spawns the entrance with a button and a trigger box, and
 * SetQuest replaces the whole quest list before each check. The first test drives it by options,
 * the second by a visitor walking in and out.
 */
#include "field/old_ship/area_object_old_ship.h"

#include "engine/physics/collider.h"
#include "field/area/island_test.h"
#include "field/characters/character_player.h"

namespace squeeze {
namespace {

class OldShipEntranceTest : public IslandTest {
 protected:
  AreaObjectOldShip& AddEntrance() {
    Object& object = Root().Spawn("entrance", [](Object& built) {
      AreaObjectOldShip& entrance = built.Add<AreaObjectOldShip>();
      entrance._goButton = &built.AddChild("button");
      BoxCollider& trigger = built.Add<BoxCollider>(Vec3(4));
      trigger.SetTrigger(true);
      entrance._col = &trigger;
    });
    Step();
    return object.Get<AreaObjectOldShip>();
  }

  void SetQuest(E_QUEST_STATE state) {
    data->GetQuestData().clear();
    data->GetQuestData().emplace_back(AreaObjectOldShip::kQuest, state, 1);
  }
};

// One entrance goes through all rows, so the third must bring it back from inactive. Option 2
// outside the quest keeps it visible but turns its trigger off.
TEST_F(OldShipEntranceTest, TheWayInFollowsItsOptionAndTheQuest) {
  struct Case {
    bool underWay;
    int option;
    bool active, trigger;
  } cases[] = {
      {false, 1, false, true},  // gone
      {false, 0, false, true},  // ready, but only the quest brings it back
      {true, 0, true, true},   {true, 2, true, true}, {false, 2, true, false},
  };
  AreaObjectOldShip& entrance = AddEntrance();
  for (const auto& [underWay, option, active, trigger] : cases) {
    SetQuest(underWay ? E_QUEST_STATE::_4_PROCEEDING : E_QUEST_STATE::_3_COMPLETE);
    entrance.SetMapOption(option);
    EXPECT_EQ(entrance.Self().IsActive(), active) << underWay << option;
    EXPECT_EQ(entrance._col->IsEnabled(), trigger) << underWay << option;
    EXPECT_EQ(entrance.GetMapOption(), option);
  }
}

TEST_F(OldShipEntranceTest, TheButtonShowsOnlyDuringTheQuest) {
  AreaObjectOldShip& entrance = AddEntrance();
  Object& visitor = Root().AddChild(CharacterPlayer::kObjectName, {20, 0, 0});
  visitor.Add<SphereCollider>();
  // The visitor leaves at the end of each pass, so the second pass is a new entry under the
  // changed quest.
  for (const bool underWay : {false, true}) {
    SetQuest(underWay ? E_QUEST_STATE::_4_PROCEEDING : E_QUEST_STATE::_2_NOT_OBTAIN);
    visitor.SetPosition({0, 0, 0});
    Wait(0.6f);
    EXPECT_EQ(entrance._goButton->IsActive(), underWay);
    visitor.SetPosition({20, 0, 0});
    Step(3);
    EXPECT_FALSE(entrance._goButton->IsActive());
  }
}

}  // namespace
}  // namespace squeeze
