/*
 * Plays whole visits to the old ship, from boarding to each way of leaving it, and tests the parts
 * aboard: clock, marks, doors, roofs, chests and the diary's box. SetUp registers two scenes, a
 * small home island that counts its loads and the ship itself, then loads the home island so that
 * a visit has somewhere to return to. Tests board through GoAboard, act, and step until IsHome
 * holds. Time limits are shortened through _iOldShipTime, which must be set before boarding. The
 * door tests start aboard with a visitor standing in for the avatar.
 */
#include <fmt/format.h>

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/ui/sprite.h"
#include "field/area/island_scene.h"
#include "field/area/island_test.h"
#include "field/characters/character_player.h"
#include "field/objects/area_object_map_box.h"
#include "field/old_ship/fruit_old_ship_manager.h"
#include "field/old_ship/old_ship_doors.h"
#include "field/old_ship/old_ship_scene.h"
#include "islands/island_table.h"

namespace squeeze {
namespace {

constexpr int kHome = 0;
constexpr int kEntrance = FruitOldShipManager::kEntranceObject;

// The game scene's managers with the visit's manager and its clock, a home island of two objects (the second
// its way in) that counts its loads, and the old ship's scene as the game builds it.
class OldShipTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    texts.emplace(Language::English);
    // A new game's items, and the diary.
    items.emplace(List<ItemInfo>{
        Item(107002001, 2, 1, 0, 1, 1), Item(107003001, 3, 1, 0, 1, 2), Item(107004001, 4, 1, 0, 1, 3),
        Item(107012001, 12, 1, 30, 1, 4), Item(107021001, 21, 1, 12, 1, 5), Item(107021002, 21, 2, 18, 1, 6),
        Item(107032001, 32, 1, 0, 1, 7), Item(107001004, 1, 0, 0, 0, 8), Item(117002001, 0, 0, 0, 0, 20),
        Item(FruitOldShipManager::kDiaryItem, 1, 0, 0, 1, 9)});
    // Follows the item table above, which holds a new game's items. The quest list is then cut
    // down to the one quest of the visit, so index 0 in the tests below means that quest.
    data->InitGameData();
    data->GetQuestData().clear();
    data->GetQuestData().emplace_back(FruitOldShipManager::kQuest, E_QUEST_STATE::_4_PROCEEDING, 1);
    Object& managers = *Root().FindChild("managers");
    inventory = &managers.Add<InventoryManager>();
    AddFruitOldShipManager(managers, Root().AddChild("interface"));
    // The builder runs at each load of the home island, which makes homeLoads a count of loads.
    // The registry holds two objects so that kEntrance has an entry to refer to.
    Scenes::Register(areas->GetSceneName(kHome), [this](Object& root) {
      ++homeLoads;
      Object& land = root.AddChild("registry");
      AreaObjectManager& registry = land.Add<AreaObjectManager>();
      for (int i = 0; i < 2; ++i)
        registry._listAreaObjectBase.push_back(&land.AddChild("object").Add<AreaObjectPriceShipyard>());
    });
    Scenes::Register(areas->GetSceneName(IslandTable::kOldShip),
                     [](Object& root) { BuildIslandScene(root, IslandTable::kOldShip); });
    Step();
    ship = FruitOldShipManager::_this.Get();
    LoadAndWait(kHome);
    // The load just made is not counted, so from here the number means returns to the home island.
    homeLoads = 0;
  }

  // Saving must be refused at once, before the ship's scene is up, and then the visit has up to
  // 120 steps to begin. A failed ASSERT leaves this helper but not the calling test.
  void GoAboard() {
    ship->FruitOldShipIn();
    ASSERT_TRUE(SaveRefused()) << "from the first step aboard";
    ASSERT_LT(StepUntil([&] { return ship->IsFruitOldShip(); }, 120), 120);
  }

  // A save is refused, or made.
  bool SaveRefused() { return !data->SaveDataToServer(); }

  // Uses at(), so a list too short for the entrance throws instead of reading past its end.
  int EntranceOption() { return data->GetMapData(kHome)._listMapOption.at(kEntrance); }

  // The save check comes last on purpose of order: it makes a real save attempt, and the && chain
  // reaches it only once the visit is over, the home scene is loaded and the ship's scene is gone.
  bool IsHome() {
    return !ship->IsVisiting() && !ship->IsFruitOldShip() && areas->GetAreaIndex() == kHome &&
           Scenes::IsLoaded(areas->GetSceneName(kHome)) &&
           !Scenes::IsLoaded(areas->GetSceneName(IslandTable::kOldShip)) && !SaveRefused();
  }

  std::optional<ExcelDataManager> texts;
  FruitOldShipManager* ship = nullptr;
  InventoryManager* inventory = nullptr;
  int homeLoads = 0;
};

TEST_F(OldShipTest, AboardTheClockRunsAndTheHomeIslandWaits) {
  GoAboard();
  EXPECT_EQ(areas->GetAreaIndex(), IslandTable::kOldShip);
  EXPECT_FALSE(Scenes::IsLoaded(areas->GetSceneName(kHome)));
  EXPECT_TRUE(SaveRefused());
  EXPECT_EQ(EntranceOption(), FruitOldShipManager::kEntranceUsed);
  EXPECT_TRUE(ship->_scrTimer->Self().IsActive());
  // The start is read from the running clock rather than from the configured time, since boarding
  // may already have used some of it.
  const float start = ship->_fTime;
  Wait(2);
  EXPECT_NEAR(ship->_fTime, start - 2, 0.05f);
}

TEST_F(OldShipTest, TheGateTakesThePlayerHomeWithOrWithoutTheDiary) {
  // Four seconds per visit keep the final wait short. One second passes before the gate is
  // pressed, so about three remain on the clock when the player leaves.
  ship->_iOldShipTime = 4;
  for (const bool diary : {false, true}) {
    SCOPED_TRACE(diary);
    data->GetQuestData()[0]._eQuestState = E_QUEST_STATE::_4_PROCEEDING;
    GoAboard();
    if (diary) ship->DiaryFound();
    Wait(1);
    AreaObjectOldShipGate::_this->ButtonOldShipGate();
    const float left = ship->_fTime;
    ASSERT_LT(StepUntil([&] { return IsHome(); }, 240), 240);
    EXPECT_EQ(ship->_fTime, left) << "the clock stops once the way out is chosen";
    EXPECT_EQ(inventory->IsItemID(FruitOldShipManager::kDiaryItem), diary);
    EXPECT_EQ(data->GetQuestData(FruitOldShipManager::kQuest)->_eQuestState,
              diary ? E_QUEST_STATE::_1_ACCOMPLISH : E_QUEST_STATE::_4_PROCEEDING);
    // Without the diary the entrance is ready again for another try; with it the entrance stays
    // used.
    EXPECT_EQ(EntranceOption(),
              diary ? FruitOldShipManager::kEntranceUsed : FruitOldShipManager::kEntranceReady);
    if (diary) {
      // The home island comes back with the one who returns and without the one who left.
      EventCharacterManager* cast = EventCharacterManager::_this.Get();
      EXPECT_TRUE(cast->GetMapInfoCharacter(FruitOldShipManager::kComesBack)->_bEnable);
      EXPECT_FALSE(cast->GetMapInfoCharacter(FruitOldShipManager::kGoesAway)->_bEnable);
    }
    // Waits a full visit's length, longer than what was left on the clock, so a clock still
    // running would bring a time-out and one more load. The count adds up over both passes: 1
    // after the first, 2 after the second.
    Wait(float(ship->_iOldShipTime));
    EXPECT_EQ(homeLoads, diary ? 2 : 1) << "no time-out follows";
    ship->SetCaptainsDiary(false);
  }
}

TEST_F(OldShipTest, OutOfTimeTheDiaryIsLostOnceAndThePlayerComesHome) {
  ship->_iOldShipTime = 3;
  GoAboard();
  // Marks the box as used by hand, because DiaryFound is called directly here instead of through
  // the box. The time-out must undo this mark along with the diary.
  data->UseMapBox(FruitOldShipManager::kDiaryBox);
  ship->DiaryFound();
  // A script may have accomplished the quest already.
  data->GetQuestData()[0]._eQuestState = E_QUEST_STATE::_1_ACCOMPLISH;
  // The steps must cover the three seconds of the visit as well as the trip home.
  ASSERT_LT(StepUntil([&] { return IsHome(); }, 600), 600);
  EXPECT_FALSE(inventory->IsItemID(FruitOldShipManager::kDiaryItem));
  EXPECT_FALSE(ship->GetCaptainsDiary());
  EXPECT_EQ(data->GetQuestData(FruitOldShipManager::kQuest)->_eQuestState, E_QUEST_STATE::_4_PROCEEDING);
  EXPECT_FALSE(data->IsUseMapBox(FruitOldShipManager::kDiaryBox))
      << "the diary's box shuts for the next visit";
  EXPECT_EQ(EntranceOption(), FruitOldShipManager::kEntranceReady);
  EXPECT_FALSE(ship->_scrTimer->Self().IsActive());
  // Longer than the three-second limit, so a clock that started over would run out again and raise
  // homeLoads to 2.
  Wait(5);
  EXPECT_EQ(homeLoads, 1);
  // The way in works again.
  GoAboard();
}

TEST_F(OldShipTest, SailingOffFromAboardEndsTheVisit) {
  constexpr int kElsewhere = 2;
  MakeIsland(kElsewhere, 0, 0);
  GoAboard();
  // Loads another island directly, past the gate and the time-out, so the visit's manager has to
  // notice the change of island and clean up by itself.
  LoadAndWait(kElsewhere);
  Step(2);
  EXPECT_FALSE(ship->IsVisiting() || ship->IsFruitOldShip());
  EXPECT_FALSE(Scenes::IsLoaded(areas->GetSceneName(IslandTable::kOldShip)));
  EXPECT_FALSE(ship->_scrTimer->Self().IsActive());
  EXPECT_FALSE(SaveRefused());
}

TEST_F(OldShipTest, TheClockBlinksOverItsLastTenth) {
  OldShipTimer& timer = *ship->_scrTimer;
  timer.Enable(true);
  for (const auto& [left, blinks] : {std::pair(16, false), std::pair(15, true)}) {
    // A tenth of 150 is 15, and the limit itself counts: 16 left is steady and 15 left blinks. The
    // gauge fills as time runs out, so 15 left gives 1 - 15/150 = 0.9.
    timer.SetTime(left, 150);
    EXPECT_EQ(timer.IsBlinking(), blinks) << left;
    EXPECT_NEAR(timer._sprClockGage->FillAmount(), 1 - left / 150.f, 1e-4f);
  }
  Wait(0.3f);
  EXPECT_LT(timer._sprClockGage->Alpha(), 1);
  // Stopping in the middle of a blink must put the alpha back to 1, or the gauge would come back
  // half faded.
  timer.Enable(false);
  EXPECT_FALSE(timer.IsBlinking());
  EXPECT_EQ(timer._sprClockGage->Alpha(), 1);
}

// The mark's name decides: TriggerIn turns the collider off, TriggerOut turns it on, and another
// name such as Rug leaves it alone.
TEST_F(OldShipTest, AMarkSwitchesItsColliderByItsName) {
  struct Case {
    const char* name;
    bool before, after;
  } cases[] = {{"TriggerIn", true, false}, {"TriggerOut", false, true}, {"Rug", true, true}};
  Object& walker = Root().AddChild("walker", {0, -50, 0});
  walker.Add<SphereCollider>(0.4f);
  for (const auto& [name, before, after] : cases) {
    Object& mark = Root().AddChild(name, {10, 0, 0});
    mark.Add<BoxCollider>(Vec3(2)).SetTrigger(true);
    // Stands 20 units from the mark, so the walker touches the mark without touching the barrier.
    BoxCollider& barrier = Root().AddChild("barrier", {10, 0, 20}).Add<BoxCollider>();
    barrier.SetEnabled(before);
    mark.Add<FruitOldShipMark>()._boxCollider = barrier;
    Step();
    walker.SetPosition({10, 0, 0});
    Step(2);
    EXPECT_EQ(barrier.IsEnabled(), after) << name;
    // The walker leaves before the next mark is built in the same place, so each row begins with a
    // new entry.
    walker.SetPosition({0, -50, 0});
    mark.Destroy();
    Step();
  }
}

// The old ship alone, with someone who walks up to its doors as the avatar does.
class OldShipDoorTest : public OldShipTest {
 protected:
  void SetUp() override {
    OldShipTest::SetUp();
    GoAboard();
    visitor = &Root().AddChild("55.PlayerCharacter", {0, -50, 0});
    visitor->Add<SphereCollider>(0.4f, Vec3(0, 1, 0));
    visitor->Add<NavAgent>();
    // Makes the visitor the avatar that the scene's objects ask for. It comes after boarding, when
    // the ship's scene is already built.
    EventCharacterManager::_this->_player = &visitor->Add<CharacterPlayer>();
    Step();
  }

  Object& Door(int number) { return *Scenes::Find(fmt::format("door{}", number)); }
  // Drops the visitor far below first, so stepping into the same trigger twice running still
  // counts as two entries. The visitor's collider sits one unit above its feet, hence the
  // subtraction: for a trigger at height 1 the feet go to 0 and the collider's centre to 1.
  void StepInto(Object& trigger) {
    visitor->SetPosition({0, -50, 0});
    Step(2);
    visitor->SetPosition(trigger.Position() - Vec3(0, 1, 0));
    Step(2);
  }
  // Gives the indexes of the roofs still shown, in rising order. An empty result means that all of
  // them are lifted.
  std::vector<int> ShownRoofs() const {
    std::vector<int> shown;
    for (size_t i = 0; i < OldShipRoofManager::_this->_listOldShipRoof.size(); ++i)
      if (OldShipRoofManager::_this->_listOldShipRoof[i]->IsActive()) shown.push_back(static_cast<int>(i));
    return shown;
  }

  Object* visitor = nullptr;
};

TEST_F(OldShipDoorTest, ADoorOpensOneWayAndShowsTheRoomBeyond) {
  EXPECT_EQ(ShownRoofs(), std::vector<int>{0}) << "the visit starts in room 0";
  // Door number, then the room behind it. The visitor is placed straight at each door, so the
  // doors need not lie next to each other.
  const std::pair<int, int> cases[] = {{22, 2}, {27, 11}, {16, 1}, {25, 4}};
  for (const auto& [number, room] : cases) {
    SCOPED_TRACE(number);
    Object& door = Door(number);
    OldShipDoor& leaf = *door.FindChild("frame")->Find<OldShipDoor>();
    StepInto(*door.FindChild("open"));
    EXPECT_TRUE(leaf.DoorOpenCheck());
    EXPECT_FALSE(door.Find<NavObstacle>()->IsEnabled()) << "the way is open while the door swings";
    EXPECT_TRUE(ShownRoofs().empty()) << "all roofs lift while passing";
    // The visitor passes the closing side while the door is still open. The same trigger shows the
    // lock further down, once the door has shut.
    StepInto(*door.FindChild("close"));
    EXPECT_FALSE(leaf._goLock->IsActive()) << "an open door shows no lock";
    // Long enough for the door to shut again, after which the obstacle blocks the way and the
    // roofs show the new room.
    Wait(2.5f);
    EXPECT_FALSE(leaf.DoorOpenCheck());
    EXPECT_TRUE(door.Find<NavObstacle>()->IsEnabled());
    EXPECT_EQ(ShownRoofs(), std::vector<int>{room});
    // From beyond, the shut door only shows its lock, for a moment.
    StepInto(*door.FindChild("close"));
    EXPECT_TRUE(leaf._goLock->IsActive());
    EXPECT_TRUE(visitor->FindChild("balloon")) << "the avatar shows that the way is shut";
    EXPECT_FALSE(leaf.DoorOpenCheck());
    Wait(1.5f);
    EXPECT_FALSE(leaf._goLock->IsActive());
    EXPECT_FALSE(visitor->FindChild("balloon"));
  }
}

TEST_F(OldShipDoorTest, ChestsOpenAtATouchAndTheDiaryBoxGivesTheDiaryOnce) {
  Object& chest = *Scenes::Find("chest0");
  StepInto(chest);
  Wait(0.1f);
  EXPECT_EQ(chest.Find<Animator>()->CurrentClip(), "open");
  EXPECT_FALSE(inventory->IsItemID(FruitOldShipManager::kDiaryItem)) << "a chest gives nothing";

  AreaObjectMapBox* box = nullptr;
  for (const Ref<AreaObjectMapBox>& found : Scenes::FindAll<AreaObjectMapBox>())
    if (found->_iMapBoxIndex == FruitOldShipManager::kDiaryBox) box = found.Get();
  ASSERT_NE(box, nullptr);
  box->ButtonMapBox();
  // The second press must change nothing: the count stays at 1 and the box stays marked as used.
  box->ButtonMapBox();
  EXPECT_EQ(inventory->CountItemID(FruitOldShipManager::kDiaryItem), 1);
  EXPECT_TRUE(ship->GetCaptainsDiary());
  EXPECT_TRUE(data->IsUseMapBox(FruitOldShipManager::kDiaryBox));
}

}  // namespace
}  // namespace squeeze
