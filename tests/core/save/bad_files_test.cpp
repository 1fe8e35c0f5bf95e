/*
 * Checks how loading treats save files that are damaged, incomplete, out of range or absent, and
 * how a combined save is vetted before it replaces the files. Most tests write text to the real
 * save paths, load, and then compare both the memory and the files on disk. Gold tells the states
 * apart: 1234 after PlayALittle, 350 in a new game. The main file, save0, is held to a stricter
 * rule than the rest, because without it play cannot go on.
 */
#include <nlohmann/json.hpp>

#include "core/save/combined_save.h"
#include "core/save/save_test.h"
#include "server/server_game_data_manager.h"

namespace squeeze {
namespace {

using testing::ElementsAre;

// The name becomes part of the test's name, and apply turns a good file's text into the damaged
// one.
struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> apply;
};

const Damage kDamages[] = {
    {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"not an object", [](const std::string&) { return std::string("[1,2,3]"); }},
    {"a text for a number",
     [](const std::string& text) {
       // The first integer field of every record becomes a text.
       std::string damaged = text;
       // Finds the first key that begins with _i and swaps its value, up to the next comma or
       // brace, for a text: "_iLevel":3 becomes "_iLevel":"7". The result is still valid JSON, so
       // only a check of the field's type can catch it.
       const size_t colon = damaged.find("\":", damaged.find("\"_i"));
       const size_t end = damaged.find_first_of(",}", colon);
       return damaged.replace(colon + 2, end - colon - 2, "\"7\"");
     }},
};

// The parameter is a save file's name and an index into kDamages.
class BadFileTest : public SaveTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(BadFileTest, IsReportedAndKeptAndNeverCrashes) {
  const auto& [name, damage] = GetParam();
  PlayALittle();
  ASSERT_TRUE(data->SaveDataToServer());
  const Path path = SaveFiles::PathOf(name);
  const std::string good = *ReadFile(path);
  const std::string bad = kDamages[damage].apply(good);
  // Makes sure that the damage really changed this file; otherwise the checks below would run on a
  // good one.
  ASSERT_NE(bad, good);
  ASSERT_TRUE(WriteFileSafely(path, bad));

  // The server is added only after the first save, so its upload count covers just what happens
  // after the damage.
  const ServerGameDataManager& server = Root().AddChild("server").Add<ServerGameDataManager>();
  // Memory goes back to a new game first, so any 1234 seen later must have come from the files.
  data->InitGameData();
  data->LoadDataAll();
  EXPECT_THAT(badFiles, ElementsAre(name));
  EXPECT_TRUE(SaveFiles::HasBadFile());
  EXPECT_EQ(ReadFile(path), bad);
  // The copy beside the file has the damaged text too, so it survives when the original is later
  // overwritten. Path(path) makes a temporary, which keeps += from changing path itself.
  EXPECT_EQ(ReadFile(Path(path) += ".bad"), bad);

  if (name == "save0") {
    // The game cannot go on with it: the player is asked to reset, and until then nothing saves over it.
    EXPECT_TRUE(data->GameDataLoadFailedCheck());
    EXPECT_EQ(data->GetGold(), 350);
    EXPECT_FALSE(data->SaveDataToServer());
    // Each of these ways to save is tried while the failure stands, and the file must still hold
    // the damaged text afterwards.
    data->SaveFailPopupResult(1);
    data->SaveDataToOcean(false);
    EXPECT_FALSE(data->SaveData(true));
    EXPECT_EQ(ReadFile(path), bad);
    // Agreeing to the reset clears the failure and writes a new file over the damaged one.
    data->PopupReturn_DataInit(1);
    EXPECT_FALSE(data->GameDataLoadFailedCheck());
    EXPECT_NE(ReadFile(path), bad);
  } else {
    EXPECT_FALSE(data->GameDataLoadFailedCheck());
    EXPECT_EQ(data->GetGold(), 1234);
    // The game goes on, but the server's copy is not replaced by a set that lost a file.
    EXPECT_TRUE(data->SaveDataToServer());
    EXPECT_EQ(server.Uploads(), 0);
    EXPECT_EQ(ReadFile(Path(path) += ".bad"), bad);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BadFileTest,
                         testing::Combine(testing::ValuesIn(SaveSetNames()), testing::Range(0, 4)),
                         [](const auto& info) {
                           std::string name =
                               std::get<0>(info.param) + "_" + kDamages[std::get<1>(info.param)].name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "not an object" becomes not_an_object.
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

TEST_F(SaveTest, MissingKeysAndShortListsTakeTheirDefaults) {
  // Short lists are filled up from their defaults and long ones are cut: [3] becomes 3 and four
  // times -1, and ten records become eight. An empty object is valid and gives all defaults, and
  // none of this counts as a bad file.
  const std::pair<std::string_view, std::string> files[] = {
      {"save_maingame_data", R"({"_iJuicePopularity":40,"_iGetItemDay":[3],"_bArrSpecialCustomer":[true]})"},
      {"save_juice", R"({"_iLevel":3,"_bFirst":[false],"_iRecord":[1,2,3,4,5,6,7,8,9,10]})"},
      {"save_sphinx", "{}"},
      {"save_cash_data", R"({"_listLimitTime":[{"_iProductNum":109012}]})"},
  };
  for (const auto& [name, text] : files) ASSERT_TRUE(WriteFileSafely(SaveFiles::PathOf(name), text));
  data->LoadDataAll();
  EXPECT_TRUE(badFiles.empty());

  const auto& stand = games->GetMainGameData();
  EXPECT_EQ(stand._iJuicePopularity, 40);
  EXPECT_THAT(stand._iGetItemDay, ElementsAre(3, -1, -1, -1, -1));
  EXPECT_THAT(stand._bArrSpecialCustomer, ElementsAre(true, false, false, false, false, false));
  const auto& juice = minigames->GetJuicePourData();
  EXPECT_THAT(juice._bFirst, ElementsAre(false, true, true, true, true, true, true, true));
  EXPECT_THAT(juice._iRecord, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(minigames->GetSphinxData()._iLevel, 0);
  // No delivery file was written, so this level is the plain default.
  EXPECT_EQ(minigames->GetDeliveryData()._iLevel, 1);
  ASSERT_EQ(cash->GetCashData()->_listLimitTime.size(), 1u);
  EXPECT_EQ(cash->GetCashData()->_listLimitTime[0]._strEndTime, "");
}

TEST_F(SaveTest, MiniGameLevelsBeyondTheirRowsAreBroughtBackWithinThem) {
  // Levels are clamped to the nearest valid one: 12 becomes 8 and 7 becomes 6, while 0 and -3 both
  // become 1. The file save_monkey holds the baseball data.
  const std::pair<std::string_view, std::string> files[] = {
      {"save_juice", R"({"_iLevel":12})"},
      {"save_monkey", R"({"_iLevel":0})"},
      {"save_delivery", R"({"_iLevel":-3})"},
      {"save_sphinx", R"({"_iLevel":7})"},
  };
  for (const auto& [name, text] : files) ASSERT_TRUE(WriteFileSafely(SaveFiles::PathOf(name), text));
  data->LoadDataAll();
  EXPECT_TRUE(badFiles.empty());
  EXPECT_EQ(minigames->GetJuicePourData()._iLevel, 8);
  EXPECT_EQ(minigames->GetBaseballData()._iLevel, 1);
  EXPECT_EQ(minigames->GetDeliveryData()._iLevel, 1);
  EXPECT_EQ(minigames->GetSphinxData()._iLevel, 6);
}

TEST_F(SaveTest, AMissingGameFileChangesNothing) {
  PlayALittle();
  // An absent file is not a damaged one: the load fails, but the game in memory stays and no reset
  // is asked for.
  EXPECT_FALSE(data->LoadData());
  EXPECT_EQ(data->GetGold(), 1234);
  EXPECT_FALSE(data->GameDataLoadFailedCheck());
}

TEST_F(SaveTest, AGameWithoutNineIslandsIsNotPlayedNorSavedOver) {
  PlayALittle();
  // Saving does not check the number of islands, so a file with eight can be written here. Loading
  // is where it is refused, and from then on the file is protected like a damaged one.
  data->GetGameData()._listMapData.pop_back();
  ASSERT_TRUE(data->SaveData(true));
  const std::string eight = *ReadFile(SaveFiles::PathOf("save0"));
  data->InitGameData();
  EXPECT_FALSE(data->LoadData());
  EXPECT_TRUE(data->GameDataLoadFailedCheck());
  EXPECT_FALSE(data->SaveDataToServer());
  EXPECT_EQ(ReadFile(SaveFiles::PathOf("save0")), eight);
}

TEST_F(SaveTest, ACombinedSaveIsCheckedWholeBeforeAnyFileIsWritten) {
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  const Json good = CombinedSave::GetGameDataToJson();
  const auto before = Files();

  // One fault of each kind: the game itself is missing, another member has a text for a number, or
  // the game has an island too few.
  Json noGame = good;
  noGame.erase("save0");
  Json badMember = good;
  badMember["save_sphinx"]["_iLevel"] = "six";
  Json fewIslands = good;
  fewIslands["save0"]["_listMapData"].erase(0);
  for (const Json* broken : {&noGame, &badMember, &fewIslands}) {
    // The result holds an error, and nullopt means success. Comparing all files with the earlier
    // snapshot shows that a fault in one member keeps the intact members from being written as
    // well.
    EXPECT_NE(CombinedSave::GameDataSave(*broken), std::nullopt);
    EXPECT_EQ(Files(), before);
  }
  EXPECT_NE(CombinedSave::GameDataSaveText("{\"save0\":"), std::nullopt);

  // A member that is absent leaves its file.
  Json partial = good;
  // A missing save_monkey is accepted where a missing save0 was not. The changed area index proves
  // that the rest was really written.
  partial.erase("save_monkey");
  partial["save0"]["_iAreaIndex"] = 5;
  ASSERT_EQ(CombinedSave::GameDataSave(partial), std::nullopt);
  EXPECT_EQ(Files().at("save_monkey.sav"), before.at("save_monkey.sav"));
  EXPECT_NE(Files().at("save0.sav"), before.at("save0.sav"));
}

}  // namespace
}  // namespace squeeze
