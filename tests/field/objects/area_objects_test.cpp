/*
 * Exercises objects on an island that take a map option, checking both what the player would see
 * and what is stored. The tests hang objects under the island fixture's root, feed them options
 * through SetMapOption, and compare active flags, colliders and the value that GetMapOption
 * returns. Quests, the player's profile and island 1's map data come from the shared game data, so
 * tests write those first and then trigger the object. A second group builds a sphinx with a
 * trigger, a visitor and an event manager, and follows its button from arrival to press.
 */
#include "field/objects/area_objects.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "field/area/island_test.h"
#include "field/characters/character_player.h"
#include "shell/scene/game_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

class AreaObjectTest : public IslandTest {
 protected:
  // Updates the quest in place when the list already has it and appends an entry otherwise, so a
  // repeated call does not add a duplicate. The append path matters to the fence test, which
  // empties the quest list after each row.
  void SetQuest(int index, E_QUEST_STATE state) {
    if (QuestData* quest = data->GetQuestData(index)) {
      quest->QuestUpdate(state);
      return;
    }
    data->GetQuestData().emplace_back(index, state, 1);
  }
};

// The fence ends at option 2 with its collider off when it opens. Option 0 opens it only with the
// quest complete: row 1 stays barred at 0, while row 4 passes the same 0 and stores 2. Option 1
// with an animator also stores 2, but without one it stays at 1 and still bars the way. Option 5
// with the quest complete stores 2 as well.
TEST_F(AreaObjectTest, TheFenceOpensOnceAndStaysOpen) {
  struct Case {
    int option;
    bool questDone, animator;
    int stored;
    bool barred;
  } cases[] = {
      {0, false, true, 0, true}, {1, false, true, 2, false}, {2, false, true, 2, false},
      {0, true, true, 2, false}, {1, false, false, 1, true}, {5, true, true, 2, false},
  };
  for (const Case& c : cases) {
    // The quest is completed before the fence exists, so both the fence's first frame and the
    // later SetMapOption see the same state.
    if (c.questDone) SetQuest(AreaObjectFence::kOpenedByQuest, E_QUEST_STATE::_3_COMPLETE);
    Object& object = Root().AddChild("fence");
    AreaObjectFence& fence = object.Add<AreaObjectFence>();
    // Left unset in the row without an animator, which shows that SetMapOption(1) copes with a
    // fence that has nothing to play.
    if (c.animator) fence._animator = &object.Add<Animator>();
    fence._boxCollider = &object.Add<BoxCollider>();
    Step();
    fence.SetMapOption(c.option);
    EXPECT_EQ(fence.GetMapOption(), c.stored) << c.option << c.questDone << c.animator;
    EXPECT_EQ(fence._boxCollider->IsEnabled(), c.barred) << c.option << c.questDone << c.animator;
    // Option 1 is the case that plays the opening, so the animator's state is compared for that
    // option alone.
    if (c.animator && c.option == 1) {
      EXPECT_EQ(fence._animator->GetInt("iState"), AreaObjectFence::kOpeningState);
    }
    object.Destroy();
    // Removes the completed quest before the next row. Row 5 follows a row with the quest done and
    // expects a barred fence, so a leftover entry would change what it tests.
    data->GetQuestData().clear();
  }
}

TEST_F(AreaObjectTest, TheBridgeOpensItsWayAndPlacesTheCrosserOnlyWhenTold) {
  // The builder wires the models and colliders as part of Spawn. The expectations that follow run
  // without a Step between, so the bridge must have picked its look by the time Spawn returns.
  Object& object = Root().Spawn("bridge", [](Object& built) {
    AreaObjectBridge& bridge = built.Add<AreaObjectBridge>();
    bridge._goBridgeBroken = &built.AddChild("broken");
    bridge._goBridgeRecovered = &built.AddChild("mended");
    bridge._coll = &built.Add<BoxCollider>();
    bridge._coll2 = &built.Add<BoxCollider>();
  });
  AreaObjectBridge& bridge = object.Get<AreaObjectBridge>();
  EXPECT_TRUE(bridge._goBridgeBroken->IsActive());
  EXPECT_FALSE(bridge._goBridgeRecovered->IsActive());

  std::vector<MapDataCharacter>& island1 = data->GetMapData(1)._listCharacter;
  // Character 48 goes into island 1's saved list as inactive, which gives the bridge something to
  // edit. The assertions on back() rely on this entry staying last.
  island1.push_back({48, false, {}, {}});
  // Option 2 does two things at once: it swaps the broken model for the mended one with both
  // colliders off, and it turns on the character's flag in the saved data.
  bridge.SetMapOption(2);
  EXPECT_TRUE(bridge._goBridgeRecovered->IsActive());
  EXPECT_FALSE(bridge._coll->IsEnabled());
  EXPECT_FALSE(bridge._coll2->IsEnabled());
  EXPECT_TRUE(island1.back()._bActiiveSelf);

  // Coming back into view repeats the look, not the edit.
  island1.back()._bActiiveSelf = false;
  // The flag was put back to false just before, so a bridge that repeated its edit on waking would
  // turn it true again and fail the last expectation. The collider must still be off after the
  // same round trip.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(bridge._coll->IsEnabled());
  EXPECT_FALSE(island1.back()._bActiiveSelf);
}

// Switching the look and storing the option are separate here. The light follows options 1 and 0
// while its stored value stays 3, and the plain base object ignores option 4 and stays at 0.
TEST_F(AreaObjectTest, OptionsThatAKindDoesNotKeepLeaveTheSavedValue) {
  AreaObjectHolylight& light = Root()
                                   .Spawn("light",
                                          [](Object& built) {
                                            AreaObjectHolylight& light = built.Add<AreaObjectHolylight>();
                                            light._goHolylight = &built.AddChild("glow");
                                            // A value different from both options passed below, so
                                            // storing either of them would show up in the final
                                            // comparison.
                                            light._iMapOption = 3;
                                          })
                                   .Get<AreaObjectHolylight>();
  EXPECT_FALSE(light._goHolylight->IsActive());
  light.SetMapOption(1);
  EXPECT_TRUE(light._goHolylight->IsActive());
  light.SetMapOption(0);
  EXPECT_FALSE(light._goHolylight->IsActive());
  EXPECT_EQ(light.GetMapOption(), 3);

  AreaObejctBase& plain = Root().AddChild("board").Add<AreaObejctBase>();
  plain.SetMapOption(4);
  EXPECT_EQ(plain.GetMapOption(), 0);
}

// Both objects receive the same options in the same order. The garden shows for 2 and 7 and hides
// for 0 and 1, while the way hides for 1 alone. Option 2 comes again after 0, so the garden must
// accept an option while it is inactive and come back.
TEST_F(AreaObjectTest, ObjectsThatComeAndGoByOption) {
  Object& gardenObject = Root().AddChild("garden");
  AreaObjectSecretGarden& garden = gardenObject.Add<AreaObjectSecretGarden>();
  Object& bridgeObject = Root().AddChild("way");
  AreaObjectZavizodoBridge& way = bridgeObject.Add<AreaObjectZavizodoBridge>();
  Step();
  struct Case {
    int option;
    bool garden, way;
  } cases[] = {{2, true, true}, {7, true, true}, {0, false, true}, {2, true, true}, {1, false, false}};
  for (const auto& [option, gardenShown, wayShown] : cases) {
    garden.SetMapOption(option);
    way.SetMapOption(option);
    EXPECT_EQ(gardenObject.IsActive(), gardenShown) << option;
    EXPECT_EQ(bridgeObject.IsActive(), wayShown) << option;
    EXPECT_EQ(garden.GetMapOption(), option);
  }
}

// Islander and avatar carry the same kind of collider and no character component, so the object's
// name is what tells them apart here. Both start at x = 20, well outside the trigger's radius of
// 3.
TEST_F(AreaObjectTest, TheAvatarWalkingIntoTheSecretGardenStartsItsScene) {
  GameEventManager& events = Root().AddChild("events").Add<GameEventManager>();
  Object& object = Root().AddChild("garden");
  object.Add<AreaObjectSecretGarden>();
  object.Add<SphereCollider>(3.f).SetTrigger(true);
  Object& islander = Root().AddChild("12.Islander", {20, 0, 0});
  islander.Add<SphereCollider>();
  Object& avatar = Root().AddChild(CharacterPlayer::kObjectName, {20, 0, 0});
  avatar.Add<SphereCollider>();
  Step();
  // An islander strolling in starts nothing.
  islander.SetPosition({0, 0, 0});
  Step(3);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  // The islander is still inside the trigger, so the avatar's entry has to be noticed on its own.
  // One unit from the centre is well within the radius.
  avatar.SetPosition({0, 0, 1});
  Step(3);
  // The garden's scene is still to be written: the event says which script it asked for, and ends.
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("1160s")));
  EXPECT_FALSE(events.IsEvent());
}

// The upgrade level serves as an index into the list of ships. Level 2 shows ship 2, a player
// without a ship sees none, and level 9 lies past the five entries and shows none rather than
// reading outside the list.
TEST_F(AreaObjectTest, TheHarbourShowsTheShipOfItsLevel) {
  AreaObjectShip& harbour = Root().AddChild("harbour").Add<AreaObjectShip>();
  for (int level = 0; level < 5; ++level) harbour._listPlayerShip.push_back(&Root().AddChild("ship"));
  UserInfoData& profile = data->GetUserInfoData();
  struct Case {
    bool owned;
    int level, shown;
  } cases[] = {{false, 2, -1}, {true, 2, 2}, {true, 0, 0}, {true, 9, -1}};
  for (const auto& [owned, level, shown] : cases) {
    profile._bShip = owned;
    profile._iShipUpgrade = level;
    // Called again after the profile changes, so it must also hide the ship of the row before:
    // going from level 2 to level 0 leaves ship 0 alone.
    harbour.Enable();
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(harbour._listPlayerShip[i]->IsActive(), i == shown) << owned << level;
  }
  harbour.Disable();
  for (const Ref<Object>& ship : harbour._listPlayerShip) EXPECT_FALSE(ship->IsActive());
}

TEST_F(AreaObjectTest, TheFourthStandShowsItsLabelOnceItsQuestIsGiven) {
  MakeIsland(1, 4, 2);
  // Two options, both 0, so the stored 1 at the end can only come from the stand's own write. The
  // list must be long enough for kObject to index it.
  data->GetMapData(1)._listMapOption = {0, 0};
  LoadAndWait(1);
  AreaSellPoint4Price& fourth = Root().AddChild("fourth").Add<AreaSellPoint4Price>();
  Step();
  const Ref<Object> label = areas->GetSellPoint(AreaSellPoint4Price::kStand)->_goUi;
  EXPECT_FALSE(label->IsActive());

  // Being in the list in this state is enough for the label, and the quest need not be under way.
  // The label reacts when SetMapOption runs next, and the option saved for the island becomes 1
  // although 0 was passed.
  data->GetQuestData().emplace_back(AreaSellPoint4Price::kQuest, E_QUEST_STATE::_2_NOT_OBTAIN, 1);
  fourth.SetMapOption(0);
  EXPECT_TRUE(label->IsActive());
  EXPECT_EQ(data->GetMapData(1)._listMapOption[AreaSellPoint4Price::kObject], 1);
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

// The Sphinx's button over its head, someone walking up to it, and the event that its press starts.
class SphinxTest : public AreaObjectTest {
 protected:
  void SetUp() override {
    AreaObjectTest::SetUp();
    events = &Root().AddChild("events").Add<GameEventManager>();
    // Which times the events' waits.
    Root().AddChild("effects").Add<EventScreenEffectManager>();
    // The game's manager only passes the press on: asleep, it starts no game of its own.
    Object& game = Root().AddChild("game");
    game.SetActive(false);
    // Assigned by hand, since the component is added to an object already asleep and cannot count
    // on its own start to do it.
    GameManager::_this = &game.Add<GameManager>();
    sphinx = &Root()
                  .Spawn("sphinx",
                         [](Object& built) {
                           AreaObjectSphinx& made = built.Add<AreaObjectSphinx>();
                           built.Add<SphereCollider>(3.f).SetTrigger(true);
                           made._goButton = &built.AddChild("button");
                         })
                  .Get<AreaObjectSphinx>();
    visitor = &Root().AddChild(CharacterPlayer::kObjectName, {20, 0, 0});
    visitor->Add<SphereCollider>();
    Step();
  }

  // The wait covers the button's growth, so a test can compare its scale with the full size
  // straight after this call.
  void Come() {
    visitor->SetPosition({0, 0, 0});
    Wait(0.6f);
  }
  void Go() {
    visitor->SetPosition({20, 0, 0});
    Step(3);
  }

  GameEventManager* events = nullptr;
  AreaObjectSphinx* sphinx = nullptr;
  Object* visitor = nullptr;
};

// The islander stays inside the trigger to the end, so the button's coming and going must depend
// on the avatar alone.
TEST_F(SphinxTest, ItsButtonGrowsInForTheAvatarAndGoesWithIt) {
  EXPECT_FALSE(sphinx->_goButton->IsActive()) << "hidden at start";
  Object& islander = Root().AddChild("12.Islander", {20, 0, 0});
  islander.Add<SphereCollider>();
  islander.SetPosition({0, 0, 0});
  Wait(0.6f);
  EXPECT_FALSE(sphinx->_goButton->IsActive()) << "not for an islander";
  Come();
  EXPECT_TRUE(sphinx->_goButton->IsActive());
  EXPECT_THAT(sphinx->_goButton->LocalScale(), IsNear(Vec3(1))) << "grown to its size";
  Go();
  EXPECT_FALSE(sphinx->_goButton->IsActive());
}

TEST_F(SphinxTest, ItsButtonStartsTheRiddlesUnlessAnEventRuns) {
  // An event that waits: no button shows, and a press does nothing.
  events->LoadEventString({"4*5000", "22*-1"});
  ASSERT_TRUE(GameEventManager::Running());
  Come();
  EXPECT_FALSE(sphinx->_goButton->IsActive()) << "no button while an event runs";
  sphinx->ButtonSphinx();
  // Two lines were loaded and one is left after the press, so no line of the riddles has joined
  // the queue.
  EXPECT_EQ(events->GetLines().size(), 1u) << "the waiting event goes on alone";
  // The event has to end before the second visit, and the visitor has to leave, because the next
  // Come must be a fresh entry into the trigger.
  events->EventClear();
  Go();

  Come();
  ASSERT_TRUE(sphinx->_goButton->IsActive());
  sphinx->ButtonSphinx();
  // The button goes, and the riddles' script plays (and would report a fault, were it missing).
  EXPECT_FALSE(sphinx->_goButton->IsActive());
}

}  // namespace
}  // namespace squeeze
