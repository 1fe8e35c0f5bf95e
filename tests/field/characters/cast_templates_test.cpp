/*
 * Spawns characters from the shared templates and checks the structure that other code counts on:
 * the component type, the trigger on the second child, the name and the fidget. A template's place
 * in the list is its character index, and the placement file refers to characters by that index.
 * Some tests spawn a template directly; others go through AddEventCharacterManager, which needs a
 * step before its lists are used.
 */
#include "field/characters/cast_templates.h"

#include "core/tables/language.h"
#include "core/tables/my_localization_manager.h"
#include "engine/physics/collider.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_player.h"
#include "story/stage/event_character_manager.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class CastTemplatesTest : public EngineTest {};

TEST_F(CastTemplatesTest, EveryIslanderIsAWalkingCharacterMetByItsSecondChild) {
  const std::vector<CharacterTemplate> cast = CastTemplates();
  ASSERT_EQ(cast.size(), 79u);
  for (int index = 0; index < 79; ++index) {
    // 39 is the parrot and 55 the avatar. They have classes of their own, so the islander checks
    // do not apply to them.
    if (index == 39 || index == 55) continue;
    Object& object = Root().Spawn(cast[index].name, cast[index].build);
    const Ref<CharacterNpc> npc = object.Find<CharacterNpc>();
    ASSERT_TRUE(npc) << index;
    EXPECT_EQ(npc->GetCharacterIndex(), index);
    // Fatal, because Child(1) below needs a second child.
    ASSERT_GE(object.ChildCount(), 2);
    const Ref<Collider> meeting = object.Child(1).Find<Collider>();
    ASSERT_TRUE(meeting) << index;
    EXPECT_TRUE(meeting->IsTrigger());
  }
  Object& avatar = Root().Spawn(cast[55].name, cast[55].build);
  EXPECT_EQ(avatar.Name(), "55.PlayerCharacter");
  EXPECT_TRUE(avatar.Find<CharacterPlayer>());
}

// An islander's name shows a few strides off, so that it is read before the avatar bumps into its islander.
TEST_F(CastTemplatesTest, AnIslandersNameShowsAFewStridesOff) {
  const std::vector<CharacterTemplate> cast = CastTemplates();
  Object& islander = Root().Spawn(cast[41].name, cast[41].build);
  Object& avatar = Root().Spawn(cast[55].name, cast[55].build);
  const Ref<CharacterNpc> npc = islander.Find<CharacterNpc>();
  // The avatar comes closer from row to row: at 6 the name is still hidden, at 3 it shows. The
  // limit itself may lie anywhere between the two.
  for (const auto& [metres, shown] : {std::pair{6.f, false}, {3.f, true}}) {
    avatar.SetPosition(islander.Position() + Vec3(metres, 0, 0));
    // Two steps pass before the tag is read, which leaves room for a tag that follows the distance
    // one step late.
    Step();
    Step();
    EXPECT_EQ(npc->IsNameTag(), shown) << metres;
  }
}

TEST_F(CastTemplatesTest, SpecialCustomersQueueAsIslandersDo) {
  Object& world = Root().AddChild("world");
  EventCharacterManager& cast = AddEventCharacterManager(Root().AddChild("managers"), world);
  Step();
  // One template for each kind, since the loop uses the kind as its index.
  ASSERT_EQ(cast._listCharacterSpecialCustomer.size(), static_cast<size_t>(kSpecialCustomerKinds));
  for (int kind = 0; kind < kSpecialCustomerKinds; ++kind) {
    Character* customer = cast.GetCharacterInstantiate(kind, 0);
    ASSERT_TRUE(customer) << kind;
    // A queue takes islanders only: a character of another kind would never report its place.
    EXPECT_TRUE(customer->Self().Find<CharacterNpc>()) << kind;
    EXPECT_TRUE(customer->Self().Child(1).Find<Collider>()) << kind;
  }
}

TEST_F(CastTemplatesTest, AnIslanderFidgetsAndComesBackToStanding) {
  const CharacterTemplate islander = CastTemplates()[7];
  Object& object = Root().Spawn(islander.name, islander.build);
  CharacterNpc& npc = object.Get<CharacterNpc>();
  Step();
  // State 10 is the fidget. It is set by hand here so that the test does not have to wait for a
  // random one.
  npc.SetStateIdleEtc(10);
  EXPECT_EQ(npc._animator->GetInt("iState"), 10);
  // Allows five seconds at 60 steps a second. More than 60 steps means that the state was held for
  // over a second and not dropped at once.
  const int steps = StepUntil([&] { return npc._animator->GetInt("iState") == 0; }, 5 * 60);
  EXPECT_GT(steps, 60) << "the whole fidget plays";
}

TEST_F(CastTemplatesTest, EveryoneHasANameInEveryLanguage) {
  const MyLocalizationManager names;
  for (int index = 0; index < 79; ++index)
    for (const Language language : kLanguages) {
      const std::string name = names.FindLocalizationData_CharacterName(language, std::to_string(index));
      EXPECT_NE(name, "") << index;
      // A lookup that hands back its own key, such as "12" for character 12, counts as a missing
      // name too.
      EXPECT_NE(name, std::to_string(index));
    }
}

TEST_F(CastTemplatesTest, TheHomeIslandsPlacementFileMakesItsCast) {
  Object& world = Root().AddChild("world");
  EventCharacterManager& cast = AddEventCharacterManager(Root().AddChild("managers"), world);
  // Loading only reads the records; SetMapInfoCharacter then brings the characters onto the
  // island, and the wait lets them settle.
  cast.LoadMapInfoCharacter("m0s");
  ASSERT_FALSE(cast.GetMapInfoCharacter().empty());
  cast.SetMapInfoCharacter(false);
  Wait(0.3f);
  for (const MapInfoCharacter& record : cast.GetMapInfoCharacter()) {
    const Character* character = cast.GetCharacter(record._iCharacterIndex);
    ASSERT_NE(character, nullptr) << record._iCharacterIndex;
    EXPECT_EQ(character->GetCharacterIndex(), record._iCharacterIndex);
    // The avatar is left out because it is active whatever its record says, as the last line
    // checks.
    if (record._iCharacterIndex != 55) {
      EXPECT_EQ(character->Self().IsActive(), record._bEnable);
    }
  }
  EXPECT_TRUE(cast.GetCharacter(55)->Self().IsActive());
}

}  // namespace
}  // namespace squeeze
