/*
 * Presses rows of the developer menu by number and reads the outcome from the save state the
 * fixture shares: whether a scene load was asked for, and which profile, gold and stand records
 * are then in memory. Separate tests run the two input filters over the same texts, and let the
 * save tool turn one save file into another whose level is read back.
 */
#include <nlohmann/json.hpp>

#include "core/save/save_test.h"
#include "core/tables/game_data_define.h"
#include "engine/platform/application.h"
#include "shell/dev/menu_manager.h"
#include "shell/dev/test_scene_manager.h"

namespace squeeze {
namespace {

// The first chapter's opening, as saved in real play: the player named Robin on the home island.
constexpr int kOpening = 101;
// Pressing this row must ask for no scene load, because no snapshot is there to be loaded.
constexpr int kMissing = 112;

class DevMenuTest : public SaveTest {
 protected:
  MenuManager& Menu() { return Root().AddChild("menu").Add<MenuManager>(); }
};

TEST_F(DevMenuTest, SpacersMissingSnapshotsAndALoadWithoutASaveStayInTheMenu) {
  MenuManager& menu = Menu();
  for (const int row : {-1, 1, kMissing}) {
    menu.ButtonSelect(row);
    EXPECT_FALSE(data->IsSceneLoadAsked()) << row;
  }
}

TEST_F(DevMenuTest, TheLoadReadsTheFolderSaves) {
  PlayALittle();
  ASSERT_TRUE(data->SaveDataToServer());
  // Resets the game in memory, so the 1234 gold expected below can only have come back through the
  // load of row 1.
  data->InitGameData();
  Menu().ButtonSelect(1);
  EXPECT_TRUE(data->IsSceneLoadAsked());
  EXPECT_EQ(data->GetGold(), 1234);
}

TEST_F(DevMenuTest, ASnapshotChosenFirstGetsFreshStandAndMiniGameRecords) {
  // With no stand record in memory the snapshot has to bring a fresh one, with popularity 0. A
  // record that is already loaded is kept instead, as the next test shows with 35.
  games->_mainGameData.reset();
  minigames->InitDataCheck();
  Menu().ButtonSelect(kOpening);
  EXPECT_TRUE(data->IsSceneLoadAsked());
  EXPECT_EQ(data->GetUserInfoData()._strUserName, "Robin");
  ASSERT_TRUE(games->_mainGameData.has_value());
  EXPECT_EQ(games->_mainGameData->_iJuicePopularity, 0);
}

TEST_F(DevMenuTest, ASnapshotKeepsTheStandRecordsLoadedBefore) {
  games->InitData();
  games->GetMainGameData()._iJuicePopularity = 35;
  Menu().ButtonSelect(kOpening);
  EXPECT_EQ(games->GetMainGameData()._iJuicePopularity, 35);
}

TEST_F(DevMenuTest, TwoRowsInQuickSuccessionLoadTheFirstOnce) {
  MenuManager& menu = Menu();
  menu.ButtonSelect(kOpening);
  // Row 0 starts a new game, so the snapshot's player name survives only if this second press is
  // ignored.
  menu.ButtonSelect(0);
  EXPECT_EQ(data->GetUserInfoData()._strUserName, "Robin");
}

TEST_F(DevMenuTest, ANewGameStartsFromNothing) {
  Menu().ButtonSelect(0);
  EXPECT_TRUE(data->IsSceneLoadAsked());
  EXPECT_EQ(data->GetGameData()._listMapData.size(), size_t{GameDataDefine::kIslandCount});
}

TEST(DevInputFilter, TypingKeepsLettersHangulKanaAndHanAndSubmittingKeepsLettersAndHangul) {
  const struct {
    std::string text, typed, submitted;
  } cases[] = {
      {"Abc 123!", "Abc123", "Abc123"},
      {"[ff0000]빨강[-]이", "빨강이", "빨강이"},
      {"ㄱㅏ\u1100 かなカナ\u31F0 漢字\u3400 \u3300", "ㄱㅏ\u1100かなカナ\u31F0漢字\u3400\u3300",
       "ㄱㅏ\u1100"},
      {"😀👍🏽 é ß", "", ""},
      {"a\xff\xfe"
       "b",
       "ab", "ab"},
  };
  // A bracketed tag goes as a whole, its letters included, and invalid bytes go without taking
  // their neighbours, so "ab" is left of the last text. Kana and Han pass while typing but not on
  // submitting.
  for (const auto& c : cases) {
    EXPECT_EQ(FilterTyped(c.text), c.typed) << c.text;
    EXPECT_EQ(FilterSubmitted(c.text), c.submitted) << c.text;
  }
  EXPECT_EQ(FilterTyped(std::string(5000, 'x') + "😀").size(), 5000u);
}

class SaveToolTest : public SaveTest {
 protected:
  // Puts save0 in place, or removes it when none is given, and lets a new tool run for one step. A
  // result of -1 means the written file has no level, which keeps that apart from the 0 expected
  // for a save that cannot be used.
  int LevelWritten(std::optional<std::string> save0) {
    const std::string file = (Application::DataFolder() / "save0.sav").string();
    if (save0) {
      EXPECT_TRUE(SaveTool::WriteFile(file, *save0));
    } else {
      std::filesystem::remove(file);
    }
    SaveTool& tool = Root().AddChild("tool").Add<SaveTool>();
    tool._strFileName = "save0";
    Step();
    const std::optional<Json> json =
        ReadJson(SaveTool::ReadFile((Application::DataFolder() / "save_test.sav").string()));
    EXPECT_TRUE(json && json->is_object());
    return json ? json->value("_iLevel", -1) : -1;
  }
};

TEST_F(SaveToolTest, WritesTheLevelItReadOrNothingFromAMissingOrDamagedSave) {
  const struct {
    std::optional<std::string> save0;
    int level;
  } cases[] = {
      {R"({"_iLevel":7,"_iGold":3})", 7}, {std::nullopt, 0}, {"not json", 0}, {R"({"_iLevel":"7"})", 0}};
  // The level of 7 is written first, so an output file left over from it would show up as 7 where
  // the later cases expect 0. A level stored as text counts as unusable too.
  for (const auto& c : cases) EXPECT_EQ(LevelWritten(c.save0), c.level) << c.save0.value_or("(none)");
}

}  // namespace
}  // namespace squeeze
