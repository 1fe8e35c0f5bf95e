#include "minigames/frame/mini_game_manager.h"

#include "engine/scene/time.h"
#include "field/area/island_test.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/frame/minigame_start.h"
#include "minigames/frame/minigame_start_manager.h"
#include "minigames/frame/minigame_tutorial_manager.h"

namespace squeeze {
namespace {

// A derby that only says when its play begins.
class FakeDerbyStart final : public MinigameStartManager {
 public:
  FakeDerbyStart() : MinigameStartManager(MiniGameManager::kBaseball) {}
  // Counts the calls of PlayGame, so a test can tell a banner still showing (0) from play begun
  // exactly once (1).
  int plays = 0;

 protected:
  void InitGame() override {}
  void PlayGame() override { ++plays; }
  Action<> BackAction() override { return {}; }
};

class MiniGameManagerTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    MakeIsland(0, 1, 3);
    // Registered before any test calls Enable, under the same path that DerbyLoaded asks for; the
    // two must stay alike.
    Scenes::Register(std::string("Scenes/") + MiniGameManager::kBaseballScene, [](Object& root) {
      root.Add<MinigameTutorialManager>();
      FakeDerbyStart& start = root.Add<FakeDerbyStart>();
      start._goStart = BuildStartBanner(root);
    });
    manager = &Root().AddChild("minigames").Add<MiniGameManager>();
    data->InitGameData();
    LoadAndWait(0);
  }

  bool DerbyLoaded() const {
    return Scenes::IsLoaded(std::string("Scenes/") + MiniGameManager::kBaseballScene);
  }
  bool IslandLoaded() const { return Scenes::IsLoaded(areas->GetSceneName(0)); }

  MiniGameManager* manager = nullptr;
};

TEST_F(MiniGameManagerTest, TheDerbyTakesTheIslandsPlaceAndGivesItBackWithTheBridgeMended) {
  data->GetGameData()._listMapData[0]._listMapOption = {0, 0, 1};
  manager->Enable(MiniGameManager::kBaseball);
  EXPECT_TRUE(MiniGameManager::IsEnable());
  // A result of 600 means the steps ran out before the condition held, so the strict comparison
  // turns a stuck swap into a failure.
  ASSERT_LT(StepUntil([&] { return DerbyLoaded() && !manager->IsSwapping(); }, 600), 600);
  EXPECT_FALSE(IslandLoaded());
  // A second entry while one runs changes nothing.
  manager->Enable(MiniGameManager::kSphinx);
  EXPECT_EQ(manager->_iMiniGameIndex, MiniGameManager::kBaseball);

  // The second call comes while the way back may still be under way, and must not disturb it.
  // IsEnable is already false here, before the island has loaded.
  manager->Disable();
  manager->Disable();
  EXPECT_FALSE(MiniGameManager::IsEnable());
  ASSERT_LT(StepUntil([&] { return IslandLoaded() && !manager->IsSwapping(); }, 600), 600);
  EXPECT_FALSE(DerbyLoaded());
  EXPECT_EQ(data->GetGameData()._listMapData[0]._listMapOption[MiniGameManager::kBridgeObject],
            MiniGameManager::kBridgeMended);
}

TEST_F(MiniGameManagerTest, AGameThatIsNotThereStartsNothing) {
  // The delivery's scene is not registered here, and there is no template for the contest or Poun.
  for (const int index :
       std::initializer_list<int>{-1, MiniGameManager::kDelivery, MiniGameManager::kJuicePour,
                                  MiniGameManager::kPoun, MiniGameManager::kGameCount}) {
    manager->Enable(index);
    Step(3);
    EXPECT_FALSE(MiniGameManager::IsEnable()) << index;
    EXPECT_TRUE(IslandLoaded()) << index;
  }
}

TEST_F(MiniGameManagerTest, TheFirstPlayEndsOnlyOnItsOwnSceneAndIsNeverShownAgain) {
  for (const bool played : {false, true}) {
    minigames->GetBaseballData()._bTutorial = played;
    manager->Enable(MiniGameManager::kBaseball);
    ASSERT_LT(StepUntil([&] { return DerbyLoaded() && !manager->IsSwapping(); }, 600), 600);
    Step(2);
    auto* start = static_cast<FakeDerbyStart*>(MinigameStartManager::_running.Get());
    ASSERT_TRUE(start);
    if (!played) {
      // The first play's script runs; an event of another scene that ends meanwhile starts nothing.
      EXPECT_FALSE(start->_goStart->IsActive());
      MinigameTutorialManager::_this->ScriptEnd(30);
      EXPECT_FALSE(start->_goStart->IsActive());
      MinigameTutorialManager::_this->ScriptEnd(
          MiniGameManager::Info(MiniGameManager::kBaseball).firstPlayScene);
    }
    EXPECT_TRUE(start->_goStart->IsActive()) << played;
    EXPECT_TRUE(minigames->GetBaseballData()._bTutorial);
    EXPECT_EQ(start->plays, 0);
    Wait(2);
    EXPECT_FALSE(start->_goStart->IsActive());
    EXPECT_EQ(start->plays, 1);
    manager->Disable();
    ASSERT_LT(StepUntil([&] { return IslandLoaded() && !manager->IsSwapping(); }, 600), 600);
  }
}

TEST_F(MiniGameManagerTest, APauseStopsTheClockUntilResumedOrGone) {
  Object& game = Root().AddChild("game");
  MinigamePause& pause = game.Add<MinigamePause>();
  BuildPausePanel(game, pause, {});
  pause.Pause({});
  EXPECT_TRUE(MinigamePause::IsPaused());
  EXPECT_TRUE(pause._goPanel->IsActive());
  pause.Resume();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(pause._goPanel->IsActive());
  pause.Pause({});
  game.Destroy();
  Step();
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace squeeze
