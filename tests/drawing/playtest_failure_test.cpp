#include <gmock/gmock.h>

#include "core/save/game_data.h"
#include "core/save/record_io.h"
#include "engine/platform/files.h"
#include "playtest/runner.h"
#include "playtest/script.h"

namespace squeeze::playtest {
namespace {

// A check that fails ends the run with false and leaves the screen of that moment behind; it draws, so it
// lives with the tests that may.
TEST(PlaytestFailure, AQuestInAnotherStateFailsTheRunAndLeavesTheScreen) {
  TemporaryFolder folder;
  GameData game;
  QuestData quest;
  quest._iQuestIndex = 101;
  quest._eQuestState = E_QUEST_STATE::_4_PROCEEDING;
  game._listQuestData = {quest};
  ASSERT_TRUE(WriteFileSafely(folder.Get() / "save0.sav", RecordText(game)));
  for (const char* wrong : {"expect quest 101 3", "expect quest 102 4", "expect no quest 101"}) {
    std::filesystem::remove("playtest-failure.png");
    EXPECT_FALSE(Runner({.dataFolder = folder.Get()}).Play(ParseScript(wrong, "a.play"), "a.play")) << wrong;
    EXPECT_TRUE(std::filesystem::exists("playtest-failure.png")) << wrong;
  }
  std::filesystem::remove("playtest-failure.png");
}

}  // namespace
}  // namespace squeeze::playtest
