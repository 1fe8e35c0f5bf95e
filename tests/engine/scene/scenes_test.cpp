/*
 * Loads, holds, replaces and unloads scenes by name and watches what becomes of their objects.
 * SetUp registers three scenes, each built as a single Resident that records its creation and
 * destruction in the journal. Loads take several steps, so the tests step until the handle says
 * done, and then ask Scenes what is really there.
 */
#include "engine/scene/scenes.h"

#include "support/engine_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;

struct Resident : Component {
  Resident(std::vector<std::string>& journal) : journal(journal) {}
  // The path starts with the scene's name, and the object bears the same name, hence entries such
  // as "Title/Title".
  void OnCreated() override { journal.push_back("created " + Self().Path()); }
  void OnDestroyed() override { journal.push_back("destroyed " + Self().Path()); }
  std::vector<std::string>& journal;
};

class ScenesTest : public EngineTest {
 protected:
  void SetUp() override {
    for (const char* name : {"Title", "Game", "Shop"}) {
      // Registering only stores the builder; nothing enters the journal until a load runs it. The
      // name is captured by value because the loop variable is gone by then.
      Scenes::Register(name, [this, name](Object& root) { root.AddChild(name).Add<Resident>(journal); });
    }
  }

  std::vector<std::string> journal;
};

TEST_F(ScenesTest, ALoadNeverFinishesInTheStepThatAsksAndOldObjectsGoFirst) {
  SceneLoad title = Scenes::Load("Title");
  EXPECT_FALSE(title.IsDone());
  StepUntil([&] { return title.IsDone(); });
  SceneLoad game = Scenes::Load("Game");
  std::vector<float> progress;
  while (!game.IsDone()) {
    // Read before each step, so two readings or more prove that the load took at least two steps.
    progress.push_back(game.Progress());
    Step();
  }
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_GE(progress.size(), 2u);
  // The old scene is destroyed before the new one is created, so the two never overlap in a plain
  // load.
  EXPECT_THAT(journal, ElementsAre("created Title/Title", "destroyed Title/Title", "created Game/Game"));
  EXPECT_TRUE(Scenes::Find("Game"));
  EXPECT_FALSE(Scenes::Find("Title"));
}

TEST_F(ScenesTest, AHeldLoadWaitsAtNineTenthsAlsoWhenHeldAfterItBegan) {
  // The handle is moved into the condition, which keeps it for as long as the stepping lasts.
  StepUntil([load = Scenes::Load("Title")] { return load.IsDone(); });
  SceneLoad game = Scenes::Load("Game");
  Step();
  game.Hold(true);
  // Far more steps than a load needs, so it is the hold that keeps it from ending.
  Step(30);
  EXPECT_FALSE(game.IsDone());
  EXPECT_FLOAT_EQ(game.Progress(), SceneLoad::kHeldAt);
  EXPECT_TRUE(Scenes::IsLoaded("Title")) << "the old scene lives on while held";
  game.Hold(false);
  StepUntil([&] { return game.IsDone(); });
  EXPECT_TRUE(Scenes::IsLoaded("Game"));
}

TEST_F(ScenesTest, ALaterLoadReplacesOneUnderWayAndALoadOutlivesItsCaller) {
  Object& caller = Scenes::Kept().AddChild("caller");
  SceneLoad first = Scenes::Load("Title");
  caller.Destroy();
  SceneLoad second = Scenes::Load("Game");
  EXPECT_TRUE(first.IsDone()) << "a replaced load counts as done";
  StepUntil([&] { return second.IsDone(); });
  // Being done does not mean that the scene arrived: the replaced load is done, yet Title is not
  // loaded.
  EXPECT_FALSE(Scenes::IsLoaded("Title"));
  EXPECT_TRUE(Scenes::IsLoaded("Game"));
}

TEST_F(ScenesTest, AdditiveScenesLoadBesideAndUnloadByNameWhileKeptObjectsSurvive) {
  Object& keeper = Root().AddChild("keeper");
  // Taken out of the current scene, the keeper outlives the load of Game, which clears away the
  // rest.
  Scenes::Keep(keeper);
  StepUntil([load = Scenes::Load("Game")] { return load.IsDone(); });
  StepUntil([load = Scenes::LoadAdditive("Shop")] { return load.IsDone(); });
  EXPECT_TRUE(Scenes::IsLoaded("Game"));
  EXPECT_TRUE(Scenes::IsLoaded("Shop"));

  // Unloading a scene that has not arrived yet calls its load off.
  SceneLoad again = Scenes::LoadAdditive("Title");
  Scenes::Unload("Title");
  StepUntil([unload = Scenes::Unload("Shop")] { return unload.IsDone(); });
  // Gives the load that was called off time to show up, had it gone on regardless.
  Step(5);
  EXPECT_TRUE(again.IsDone());
  EXPECT_FALSE(Scenes::IsLoaded("Title"));
  EXPECT_FALSE(Scenes::IsLoaded("Shop"));
  EXPECT_TRUE(Scenes::IsLoaded("Game"));
  EXPECT_TRUE(Scenes::Find("keeper"));
}

TEST_F(ScenesTest, ObjectsAreFoundByNameTagAndTypeAmongTheActive) {
  Object& stand = Root().AddChild("stand");
  stand.SetTag("SellPoint");
  stand.Add<Resident>(journal);
  Object& hidden = Root().AddChild("hidden");
  hidden.SetTag("SellPoint");
  hidden.Add<Resident>(journal);
  // Hidden has the same tag and component as stand, so it differs only in being inactive, and each
  // lookup must pass it over.
  hidden.SetActive(false);
  EXPECT_EQ(Scenes::Find("stand"), Ref<Object>(stand));
  EXPECT_FALSE(Scenes::Find("hidden"));
  EXPECT_THAT(Scenes::FindTagged("SellPoint"), ElementsAre(Ref<Object>(stand)));
  // SetUp builds no scene, so the two residents here are the only ones and one of them is active.
  EXPECT_EQ(Scenes::FindAll<Resident>().Count(), 1);
}

TEST_F(ScenesTest, ARoutineCanWaitForALoad) {
  struct Loader : Component {
    Routine IE_Load() {
      const SceneLoad load = Scenes::Load("Shop");
      co_await load;
      // Read as soon as the wait ends, to show that the scene is in place when the routine
      // resumes.
      arrived = Scenes::IsLoaded("Shop");
    }
    bool arrived = false;
  };
  // It lives among the kept objects because the load clears the current scene, and a routine ends
  // with its object.
  Loader& loader = Scenes::Kept().AddChild("loader").Add<Loader>();
  loader.Run(loader.IE_Load());
  StepUntil([&] { return loader.arrived; });
}

}  // namespace
}  // namespace squeeze
