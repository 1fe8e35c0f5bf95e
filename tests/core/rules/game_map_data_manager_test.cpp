/*
 * Checks what the numbered island edits do to the saved character records, and to the live figures
 * when the home island is the loaded one. The fixture seeds the same character indices on islands
 * 0 and 1, so an edit that lands on the wrong island shows up. Tests call Set with an island and
 * an edit number, then read the records back through Saved. The figure tests must also load
 * placements and step once before any figure can be looked at. One plain test covers the grid
 * arithmetic that the placement checks depend on.
 */
#include "core/rules/game_map_data_manager.h"

#include "core/save/record_io.h"
#include "core/save/save_test.h"
#include "field/characters/figure.h"
#include "islands/island_grid.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

// A new game whose islands 0 and 1 hold the characters that the edits touch, all hidden at a known spot.
class IslandEditTest : public SaveTest {
 protected:
  // The base SetUp comes first because it provides the data that the loop fills. The records must
  // be in place before the tests run an edit, since Saved throws for an index that was not seeded.
  void SetUp() override {
    SaveTest::SetUp();
    for (int island : {0, 1}) {
      auto& saved = data->GetMapData(island)._listCharacter;
      // Records 5 and 55 start active and the others inactive, so finding 5 inactive later proves
      // that an edit hid it.
      for (int index : {0, 1, 3, 4, 5, 10, 34, 43, 48, 55, 56, 63, 64})
        saved.push_back({index, index == 5 || index == 55, Vec3(1, 2.5f, 3), Vec3(0, 45, 0)});
    }
    edits = &Root().AddChild("edits").Add<GameMapDataManager>();
    characters = &Root().AddChild("characters").Add<EventCharacterManager>();
    Step();
  }

  // Returns a reference into the saved list, not a copy, so it shows later edits too. Do not hold
  // it across anything that adds or removes records. A missing index throws, which fails the test
  // instead of reading a wrong record.
  const MapDataCharacter& Saved(int island, int index) {
    for (const MapDataCharacter& record : data->GetMapData(island)._listCharacter)
      if (record._iIndex == index) return record;
    throw std::runtime_error("no such character");
  }

  // Opens every point with this index and silently does nothing when there is none.
  void OpenSellPoint(int island, int sellPointIndex) {
    for (MapSellPoint& point : data->GetMapData(island)._listSellPoint)
      if (point._iSellPointIndex == sellPointIndex) point._bEnableSell = true;
  }

  GameMapDataManager* edits = nullptr;
  EventCharacterManager* characters = nullptr;
};

TEST(IslandGrid, MapsCellsToGroundAndBackOnIslandZero) {
  // Cell (30, 19) on area 0 lies at ground (-5, 1.8), and area 10 gives the same result. Areas 9
  // and -1 have no grid, so the cell (7, 8) comes back as it went in.
  struct Case {
    int area;
    Vec2 cell, ground;
  } cases[] = {
      {0, {30, 19}, {-5, 1.8f}}, {10, {30, 19}, {-5, 1.8f}}, {1, {36, 11}, {15.6f, 34.2f}},
      {4, {10, 21}, {-48, 0}},   {9, {7, 8}, {7, 8}},        {-1, {7, 8}, {7, 8}},
  };
  for (const auto& [area, cell, ground] : cases) {
    const Vec2 at = IslandGrid::Position(area, cell.x, cell.y);
    EXPECT_NEAR(at.x, ground.x, 1e-4) << area;
    EXPECT_NEAR(at.y, ground.y, 1e-4) << area;
  }
  // The reverse direction: ground x -5 gives back cell 30, and ground 1.8 gives back cell 19. Area
  // 2 returns its input unchanged.
  EXPECT_NEAR(IslandGrid::PositionX(0, -5), 30, 1e-4);
  EXPECT_NEAR(IslandGrid::PositionY(0, 1.8f), 19, 1e-4);
  EXPECT_EQ(IslandGrid::PositionX(2, -5), -5);
}

TEST_F(IslandEditTest, FixedEditsChangeTheirOwnIslandWhateverIsAsked) {
  // Island 5 is asked for, but the edit belongs to island 0 and must land there. Record 10 goes
  // from (1, 2.5, 3) to (-5, 2.5, 1.8), the ground of cell (30, 19) in the grid test.
  edits->Set(5, GameMapDataManager::kQuest135Reward);
  const MapDataCharacter& ten = Saved(0, 10);
  EXPECT_TRUE(ten._bActiiveSelf);
  EXPECT_NEAR(ten._vecPosition.x, -5, 1e-4);
  EXPECT_EQ(ten._vecPosition.y, 2.5f);  // the saved height stays
  EXPECT_NEAR(ten._vecPosition.z, 1.8f, 1e-4);
  EXPECT_EQ(ten._vecAngle, Vec3(0, 90, 0));
  EXPECT_EQ(Saved(0, 34)._vecAngle, Vec3(0, 180, 0));
  // Island 1 has a record with the same index, which must stay untouched.
  EXPECT_FALSE(Saved(1, 10)._bActiiveSelf);

  edits->Set(0, GameMapDataManager::kFirstVoyage);
  EXPECT_FALSE(Saved(0, 56)._bActiiveSelf);
  edits->Set(0, GameMapDataManager::kQuest2Reward);
  EXPECT_TRUE(Saved(0, 0)._bActiiveSelf);
  edits->Set(0, GameMapDataManager::kQuest75Reward);
  EXPECT_TRUE(Saved(0, 4)._bActiiveSelf);
  // The reverse case: 0 is passed, yet the record that changes is island 1's, while island 0's own
  // 48 stays inactive.
  edits->Set(0, GameMapDataManager::kBridgeRepaired);
  EXPECT_TRUE(Saved(1, 48)._bActiiveSelf);
  EXPECT_FALSE(Saved(0, 48)._bActiiveSelf);
}

TEST_F(IslandEditTest, TheNurseAndTheFarmerShowAtOnceWhenTheyComeToTheLoadedHomeIsland) {
  // The list is indexed by character number, so it needs room before entries 0 and 4 can be filled
  // in. Each entry pairs an object name with a function that builds the figure.
  characters->_listCharacter.resize(79);
  for (int index : {0, 4})
    characters->_listCharacter[index] = {fmt::format("{:02}.Figure", index),
                                         [](Object& object) { object.Add<Figure>(); }};
  characters->_player = &Root().AddChild("55.PlayerCharacter").Add<Figure>();
  MapInfoCharacter nurse, farmer;
  nurse._iCharacterIndex = 0;
  farmer._iCharacterIndex = 4;
  characters->LoadMapInfoCharacterLockType({nurse, farmer}, 0);
  characters->SetMapInfoCharacter(false);
  Step();
  // The figure must exist and be hidden at this point, or finding it active below would prove
  // nothing about the edit.
  ASSERT_FALSE(characters->GetCharacter(0)->Self().IsActive());

  edits->Set(1, GameMapDataManager::kQuest2Reward);
  EXPECT_TRUE(Saved(0, 0)._bActiiveSelf);
  EXPECT_TRUE(characters->GetCharacter(0)->Self().IsActive());
  // Away from home, only the record changes.
  data->SetAreaIndex(1);
  edits->Set(1, GameMapDataManager::kQuest75Reward);
  EXPECT_TRUE(Saved(0, 4)._bActiiveSelf);
  EXPECT_FALSE(characters->GetCharacter(4)->Self().IsActive());
}

TEST_F(IslandEditTest, NumbersWithoutAnEditChangeNothing) {
  // The whole game record is compared as text, so a change in any saved field fails the test, not
  // just one in the characters.
  const std::string before = RecordText(data->GetGameData());
  for (int edit : {-1, 5, 6, 7, 8, 9, 10, 14, 99}) edits->Set(0, edit);
  EXPECT_EQ(RecordText(data->GetGameData()), before);
}

TEST_F(IslandEditTest, KeepersStayWhileTheirStandIsClosed) {
  OpenSellPoint(0, 1);
  edits->Set(1, GameMapDataManager::kQuest56);
  EXPECT_TRUE(Saved(1, 3)._bActiiveSelf);
  EXPECT_EQ(Saved(1, 3)._vecAngle, Vec3(0, 270, 0));
  // and then the edit that follows it, on island 0
  for (int index : {5, 10, 34}) EXPECT_FALSE(Saved(0, index)._bActiiveSelf) << index;
  // Records 43, 63 and 64 all start inactive, so the edit turned on 43 and 64 and left 63 as it
  // was.
  EXPECT_TRUE(Saved(0, 43)._bActiiveSelf);
  EXPECT_FALSE(Saved(0, 63)._bActiiveSelf);
  EXPECT_TRUE(Saved(0, 64)._bActiiveSelf);
}

// Rosa and Lola move to Fruits Island with quest 135's reward; the bridge's edits, before it or after it,
// on the loaded home island or away, never send them off again. Ben is not home yet in any order.
TEST_F(IslandEditTest, TheBridgeLeavesRosaAndLolaWhereQuest135PutThem) {
  characters->_listCharacter.resize(79);
  for (int index : {5, 10, 34})
    characters->_listCharacter[index] = {fmt::format("{:02}.Figure", index),
                                         [](Object& object) { object.Add<Figure>(); }};
  characters->_player = &Root().AddChild("55.PlayerCharacter").Add<Figure>();
  std::vector<MapInfoCharacter> placed(3);
  for (int i = 0; i < 3; ++i) placed[i]._iCharacterIndex = std::array{5, 10, 34}[i];
  characters->LoadMapInfoCharacterLockType(placed, 0);
  characters->SetMapInfoCharacter(false);
  Step();

  // rosaAndLola is true exactly when the quest 135 edit runs, whether before or after the bridge
  // edit. The flag home decides whether the live figures are checked as well as the records.
  struct Case {
    int edit;
    bool movedBefore, movedAfter, home;
    bool rosaAndLola;
  } cases[] = {
      {GameMapDataManager::kQuest39Or76, false, false, true, false},
      {GameMapDataManager::kQuest39Or76, true, false, true, true},
      {GameMapDataManager::kQuest39Or76, false, true, true, true},
      {GameMapDataManager::kQuest56, true, false, true, true},
      {GameMapDataManager::kQuest56, true, false, false, true},
      {GameMapDataManager::kQuest56, false, true, false, true},
      {GameMapDataManager::kQuest56, false, false, false, false},
  };
  for (const auto& [edit, movedBefore, movedAfter, home, rosaAndLola] : cases) {
    const std::string name =
        fmt::format("edit {}, moved {}/{}, at home {}", edit, movedBefore, movedAfter, home);
    // All cases share one game, so each first undoes the last: no quests, character 5 shown, 10
    // and 34 hidden, in the records and the figures alike.
    data->GetQuestData().clear();
    for (int index : {5, 10, 34}) {
      for (MapDataCharacter& record : data->GetMapData(0)._listCharacter)
        if (record._iIndex == index) record._bActiiveSelf = index == 5;
      characters->GetCharacter(index)->Self().SetActive(index == 5);
    }
    // Area 3 stands for being away; the edited records are still island 0's.
    data->SetAreaIndex(home ? 0 : 3);
    // Marks quest 135 complete in the saved quests before running its edit, so a bridge edit that
    // follows finds it done. At home it also turns on figures 10 and 34 itself, so record and
    // figure agree before the bridge edit.
    const auto move = [&] {
      QuestData done;
      done._iQuestIndex = 135;
      done._eQuestState = E_QUEST_STATE::_3_COMPLETE;
      data->GetQuestData().push_back(done);
      edits->Set(3, GameMapDataManager::kQuest135Reward);
      if (home)
        for (int index : {10, 34}) characters->GetCharacter(index)->Self().SetActive(true);
    };
    if (movedBefore) move();
    edits->Set(1, edit);
    if (movedAfter) move();
    EXPECT_FALSE(Saved(0, 5)._bActiiveSelf) << name;
    for (int index : {10, 34}) {
      EXPECT_EQ(Saved(0, index)._bActiiveSelf, rosaAndLola) << name << " " << index;
      // Away from home an edit changes only the records, so the figures say nothing there.
      if (home) {
        EXPECT_EQ(characters->GetCharacter(index)->Self().IsActive(), rosaAndLola) << name << " " << index;
      }
    }
    if (home) {
      EXPECT_FALSE(characters->GetCharacter(5)->Self().IsActive()) << name;
    }
  }
}

TEST_F(IslandEditTest, LeavingPutsTheSavedAvatarAtTheArrivalCellOfTheCurrentIsland) {
  data->SetAreaIndex(1);
  edits->Set(0, GameMapDataManager::kLeaveIsland);
  EXPECT_EQ(Saved(0, 55)._vecPosition, Vec3(1, 2.5f, 3));  // no placement yet: nothing to go by

  // The arrival cell (36, 11) is the one from the grid test, which area 1 maps to (15.6, 34.2).
  MapInfoCharacter arrival;
  arrival._iCharacterIndex = 55;
  arrival._iPositionX = 36;
  arrival._iPositionY = 11;
  characters->LoadMapInfoCharacterLockType({arrival}, 0);
  edits->Set(0, GameMapDataManager::kLeaveIsland);
  const MapDataCharacter& avatar = Saved(0, 55);
  EXPECT_NEAR(avatar._vecPosition.x, 15.6f, 1e-4);  // island 1's grid, where the save is now
  EXPECT_NEAR(avatar._vecPosition.z, 34.2f, 1e-4);
  EXPECT_EQ(avatar._vecAngle, Vec3(0, 180, 0));
  // The record that moved is island 0's, although the current area is 1; only the grid comes from
  // the current area.
  EXPECT_EQ(Saved(1, 55)._vecPosition, Vec3(1, 2.5f, 3));
}

}  // namespace
}  // namespace squeeze
