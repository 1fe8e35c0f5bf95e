/*
 * Checks the cast of an island scene: records say who stands where, and EventCharacterManager
 * turns those that have a template into live figures. Records are loaded first and made live by a
 * second call, after which script fields such as "Mina+7" address the figures by index. The
 * avatar, index 55, is a separate object that the manager reuses and does not create or remove.
 * Commands report completion through actions, so many tests count calls before and after a wait.
 */
#include "story/stage/event_character_manager.h"

#include "core/save/save_test.h"
#include "field/characters/figure.h"
#include "islands/island_grid.h"

namespace squeeze {
namespace {

// The position is a grid cell, which IslandGrid::Position turns into world x and z; the direction
// is a code such as 1 for 90 degrees.
MapInfoCharacter Placed(int index, int x, int y, int direction, bool enable) {
  MapInfoCharacter record;
  record._iCharacterIndex = index;
  record._iPositionX = x;
  record._iPositionY = y;
  record._iDirection = direction;
  record._bEnable = enable;
  return record;
}

// A cast whose templates are figures, in the slots that the tests place.
class CastTest : public SaveTest {
 protected:
  // Only the listed slots get a template. The others, such as 40, stay empty and serve as
  // characters that nobody can place. The avatar is a child of the root, outside the stage object
  // that holds the manager.
  void SetUp() override {
    SaveTest::SetUp();
    Object& stage = Root().AddChild("characters");
    cast = &stage.Add<EventCharacterManager>();
    cast->_listCharacter.resize(79);
    for (int index : {7, 12, 27, 28, 29, 30, 31, 39, 43, 55, 76}) {
      // The two-digit name matters: index 7 becomes "07.Figure", which a later test looks up in
      // the tree.
      const std::string name = fmt::format("{:02}.Figure", index);
      cast->_listCharacter[index] = {name, [](Object& object) { object.Add<Figure>(); }};
    }
    player = &Root().AddChild("55.PlayerCharacter").Add<Figure>();
    cast->_player = player;
    Step();
  }

  // Both steps are needed in this order, as the second works on the records stored by the first.
  void Place(std::vector<MapInfoCharacter> records) {
    cast->LoadMapInfoCharacterLockType(std::move(records), 0);
    cast->SetMapInfoCharacter(false);
  }

  // Gives null when the index has no live character, so tests that use the result directly must
  // place it first.
  Figure* Live(int index) { return dynamic_cast<Figure*>(cast->GetCharacter(index)); }

  EventCharacterManager* cast = nullptr;
  Figure* player = nullptr;
};

// The index is the number after the first plus sign, up to the next one: "Mina+12+x" gives 12. The
// name may be empty, but a missing or unreadable number gives -1.
TEST_F(CastTest, ReadsTheCharacterOfAScriptField) {
  const struct {
    const char* field;
    int index;
  } cases[] = {{"Mina+5", 5}, {"Mina+12+x", 12}, {"Mina", -1}, {"Mina+", -1}, {"+7", 7}, {"Mina+x", -1}};
  for (const auto& c : cases) EXPECT_EQ(EventCharacterManager::CharacterIndex(c.field), c.index) << c.field;
}

TEST_F(CastTest, PlacesEachRecordWithATemplateOnceAndNeverHidesTheAvatar) {
  // Each action appends its digit, so 12 proves that both ran once and in order; 21 or 1212 would
  // show a wrong order or a repeat.
  int done = 0;
  cast->LoadMapInfoCharacterLockType(
      {Placed(7, 10, 20, 1, true), Placed(7, 3, 3, 0, true), Placed(12, 4, 6, 0, false),
       Placed(55, 15, 32, 0, false), Placed(40, 1, 1, 0, true)},
      0);
  cast->SetMapInfoCharacter(false,
                            {{this, [&] { done = done * 10 + 1; }}, {this, [&] { done = done * 10 + 2; }}});

  const int area = data->GetAreaIndex();
  ASSERT_NE(Live(7), nullptr);
  // The first record of index 7 wins, so the figure stands at cell 10, 20 and not at 3, 3.
  const Vec2 cell = IslandGrid::Position(area, 10, 20);
  EXPECT_THAT(Live(7)->Self().Position(), IsNear(Vec3(cell.x, 0, cell.y)));
  EXPECT_NEAR(Live(7)->Self().LocalAngles().y, 90, 0.01f);
  EXPECT_TRUE(Live(7)->Self().IsActive());
  EXPECT_TRUE(Live(7)->IsEnable());
  EXPECT_EQ(Live(7)->GetCharacterIndex(), 7);
  ASSERT_NE(Live(12), nullptr);
  EXPECT_FALSE(Live(12)->Self().IsActive());
  EXPECT_FALSE(Live(12)->IsEnable());
  EXPECT_EQ(cast->GetCharacter(55), player);
  EXPECT_TRUE(player->Self().IsActive());
  EXPECT_EQ(cast->GetCharacter(40), nullptr);
  // Five records leave three characters: 7, 12 and the avatar. The second 7 is a duplicate and 40
  // has no template.
  EXPECT_EQ(cast->GetCharacterList().size(), 3u);

  // The actions are delayed, not run inside the placing call, so nothing has been counted yet.
  EXPECT_EQ(done, 0);
  Wait(0.25f);
  EXPECT_EQ(done, 12);

  // A second placement replaces the cast but keeps the avatar.
  Object* old = &Live(7)->Self();
  Place({Placed(12, 4, 6, 0, true)});
  Step();
  EXPECT_EQ(cast->GetCharacter(7), nullptr);
  EXPECT_EQ(Root().FindChild("07.Figure"), nullptr) << old->Name();
  EXPECT_TRUE(player->Self().IsActive());
}

// A visible islander gets the saved position but faces 180 in place of the saved 45. The hidden
// one keeps its 45, and the avatar keeps its saved 30.
TEST_F(CastTest, ReturnsTheSavedStateWithIslandersFacingTheViewer) {
  Place({Placed(7, 1, 1, 0, true), Placed(12, 2, 2, 0, true), Placed(55, 3, 3, 0, true)});
  auto& saved = data->GetMapCharacter();
  saved.clear();
  saved.push_back({7, true, Vec3(5, 0, 6), Vec3(0, 45, 0)});
  saved.push_back({12, false, Vec3(8, 0, 9), Vec3(0, 45, 0)});
  saved.push_back({55, true, Vec3(2, 0, 3), Vec3(0, 30, 0)});
  cast->MappingGameDataForScript();

  EXPECT_THAT(Live(7)->Self().Position(), IsNear(Vec3(5, 0, 6)));
  EXPECT_NEAR(Live(7)->Self().LocalAngles().y, 180, 0.01f);
  EXPECT_FALSE(Live(12)->Self().IsActive());
  EXPECT_NEAR(Live(12)->Self().LocalAngles().y, 45, 0.01f);
  EXPECT_THAT(player->Self().Position(), IsNear(Vec3(2, 0, 3)));
  EXPECT_NEAR(player->Self().LocalAngles().y, 30, 0.01f);
}

// The completion waits for the slowest walker: with walks of 2 and 1 seconds it comes after 2. If
// no queued field names a live character, it runs inside CharacterMove, since no arrival would
// ever trigger it.
TEST_F(CastTest, AQueuedWalkCompletesOnceWhenTheLastWalkerArrives) {
  const struct {
    const char* what;
    std::vector<const char*> queued;
    float firstWalk, secondWalk;
    float completesAfter;  // -1: at once
  } cases[] = {
      {"the second arrives first", {"a+7", "b+12"}, 2, 1, 2},
      {"one queued twice walks once, to its last target", {"a+7", "a+7"}, 1, 1, 1},
      {"nothing queued", {}, 1, 1, -1},
      {"only names of nobody", {"a+40", "nobody"}, 1, 1, -1},
  };
  for (const auto& c : cases) {
    // Placing the cast again gives each case fresh walkers at known cells.
    Place({Placed(7, 1, 1, 0, true), Placed(12, 2, 2, 0, true)});
    Live(7)->walkSeconds = c.firstWalk;
    Live(12)->walkSeconds = c.secondWalk;
    // Each queued field gets its own row, 10 and then 11, so the final position tells which target
    // was used.
    int y = 10;
    for (const char* field : c.queued) cast->CharacterMoveSet(field, 5, y++, 1);
    int completions = 0;
    cast->CharacterMove({this, [&] { ++completions; }});
    if (c.completesAfter < 0) {
      EXPECT_EQ(completions, 1) << c.what;
    } else {
      // Looks 0.1 seconds before and after the expected moment, so an early completion fails as
      // well as a late one.
      Wait(c.completesAfter - 0.1f);
      EXPECT_EQ(completions, 0) << c.what;
      Wait(0.2f);
      EXPECT_EQ(completions, 1) << c.what;
    }
    // Waits past every walk to catch a second completion.
    Wait(3);
    EXPECT_EQ(completions, 1) << c.what;
    if (c.queued.size() == 2 && std::string(c.queued[0]) == c.queued[1]) {
      const Vec2 last = IslandGrid::Position(data->GetAreaIndex(), 5, 11);
      EXPECT_THAT(Live(7)->Self().Position(), IsNear(Vec3(last.x, 0, last.y)));
    }
  }
}

// Nobody is named in three ways: 40 has no template, "x" holds no index and 99 lies beyond the
// list. Each completion still runs at once, otherwise a script waiting for it would hang.
TEST_F(CastTest, CommandsOnNobodyGoOnAtOnce) {
  Place({Placed(7, 1, 1, 0, true)});
  int calls = 0;
  cast->CharacterAction("x+40", 3, {this, [&] { ++calls; }});
  cast->CharacterEmoticonIn("x", 2, {this, [&] { ++calls; }});
  cast->CharacterEmoticonOut("x+99", {this, [&] { ++calls; }});
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(cast->CharacterEnable("x+40"), nullptr);
  cast->CharacterAction("x+7", 3, {this, [&] { ++calls; }});
  // An action on a live character takes time, so its completion is still to come.
  EXPECT_EQ(calls, 3);
  Wait(1.1f);
  EXPECT_EQ(calls, 4);
}

// Customers exclude the avatar as well as 39 and 43, although all are enabled. Index 76 is chosen
// even while disabled, whereas 12 is not. An enabled character counts only while it is active, so
// 7 joins the list once it is shown again.
TEST_F(CastTest, HidesForAStandGameAndChoosesItsCustomers) {
  Place({Placed(7, 1, 1, 0, true), Placed(12, 2, 2, 0, false), Placed(39, 3, 3, 0, true),
         Placed(43, 4, 4, 0, true), Placed(55, 5, 5, 0, true), Placed(76, 6, 6, 0, false)});
  // Enabled, but put out of sight before the game.
  Live(7)->Self().SetActive(false);
  cast->SetEnableCharacterIndex();
  EXPECT_THAT(cast->GetEnableCharacterIndex(), testing::ElementsAre(76));
  Live(7)->Self().SetActive(true);
  cast->SetEnableCharacterIndex();
  EXPECT_THAT(cast->GetEnableCharacterIndex(), testing::ElementsAre(7, 76));

  Live(7)->Self().SetActive(false);
  cast->CharacterHide(true);
  EXPECT_FALSE(player->Self().IsActive());
  // Showing again follows the enabled flag, not what was visible before: 7 returns although it was
  // inactive, while 12 and 76 stay hidden.
  cast->CharacterHide(false);
  EXPECT_TRUE(Live(7)->Self().IsActive());
  EXPECT_TRUE(player->Self().IsActive());
  EXPECT_FALSE(Live(12)->Self().IsActive());
  EXPECT_FALSE(Live(76)->Self().IsActive());
}

TEST_F(CastTest, ThePiratesStayAwayOnlyFromTheirIslandOnceTheirQuestIsDone) {
  std::vector<MapInfoCharacter> pirates;
  // Index 27 comes twice on purpose: only its first record is disabled, so the last flag stays
  // true.
  for (int index : {27, 28, 29, 7, 30, 31, 27}) pirates.push_back(Placed(index, 1, 1, 0, true));
  const auto enabled = [&] {
    std::vector<bool> flags;
    for (const MapInfoCharacter& record : cast->GetMapInfoCharacter()) flags.push_back(record._bEnable);
    return flags;
  };
  data->GetQuestData().emplace_back(153, E_QUEST_STATE::_3_COMPLETE, 1);
  for (const char* file : {"m7s", "m6s"}) {
    // The records are loaded afresh for each file, because the call below changes their flags.
    cast->LoadMapInfoCharacterLockType(pirates, 0);
    cast->CharacterDisableByQuest(file);
    if (std::string(file) == "m7s")
      EXPECT_THAT(enabled(), testing::ElementsAre(false, false, false, true, false, false, true));
    else
      EXPECT_THAT(enabled(), testing::Each(true));
  }
}

// With lock type 2 the first load leaves the list alone. The second replaces it, and as "m99s"
// yields no records the list ends up empty.
TEST_F(CastTest, ALockedPlacementListOutlastsOneLoad) {
  cast->LoadMapInfoCharacterLockType({Placed(7, 1, 1, 0, true)}, 2);
  cast->LoadMapInfoCharacter("m99s");
  EXPECT_NE(cast->GetMapInfoCharacter(7), nullptr);
  cast->LoadMapInfoCharacter("m99s");
  EXPECT_TRUE(cast->GetMapInfoCharacter().empty());
}

}  // namespace
}  // namespace squeeze
