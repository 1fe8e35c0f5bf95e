#include "story/endings/ending_manager.h"

#include <nlohmann/json.hpp>

#include "core/save/save_test.h"

namespace squeeze {
namespace {

Json SavedGame() { return *ReadJson(*ReadFile(SaveFiles::PathOf("save0"))); }

TEST_F(SaveTest, ANewGameWhoseSaveIsRefusedLeavesTheGameUnmarked) {
  ASSERT_TRUE(data->SaveDataToServer());
  // Aboard the old ship the island save is refused: the new game does not happen, and nothing of it stays.
  data->SetAreaIndex(GameDataManager::kOldShipArea);
  EndingManager::AgainGameStart();
  EXPECT_FALSE(data->GetGameData()._bResetData);
  // The next save that passes writes the game as it was, so that the next load does not erase it.
  data->SetAreaIndex(0);
  ASSERT_TRUE(data->SaveDataToServer());
  EXPECT_EQ(SavedGame()["_bResetData"], false);
}

}  // namespace
}  // namespace squeeze
