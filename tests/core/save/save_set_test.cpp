/*
 * Checks the save set from a new game's values to its bytes on disk: the exact text, loading and
 * saving again, the combined object sent to the server, and saves that fail. Most tests change a
 * game with PlayALittle, write the set, and then compare whole files as bytes. A failed or refused
 * save has to leave the folder as it was before.
 */
#include <nlohmann/json.hpp>

#include "core/save/combined_save.h"
#include "core/save/save_test.h"
#include "core/util/function_manager.h"
#include "server/server_game_data_manager.h"

namespace squeeze {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Picks the save set out of a folder listing and drops the ".sav" from its names. A file that is
// absent is left out instead of being given empty bytes, so an empty result means that no file of
// the set exists.
std::map<std::string, std::string> SaveSet(const std::map<std::string, std::string>& files) {
  std::map<std::string, std::string> set;
  for (const std::string& name : SaveSetNames()) {
    const auto found = files.find(name + ".sav");
    if (found != files.end()) set[name] = found->second;
  }
  return set;
}

TEST_F(SaveTest, ANewGameHoldsTheStartingBalance) {
  EXPECT_EQ(data->GetGold(), 350);
  EXPECT_EQ(data->GetCp(), 0);
  EXPECT_EQ(data->GetDay(), 1);
  EXPECT_EQ(data->GetXp(), 0);
  EXPECT_EQ(data->GetHp(), 180);
  const GameData& game = data->GetGameData();
  // Gold and HP are masked in memory, so the raw fields must differ from what the getters return.
  // The cumulative totals are plain numbers and can be compared directly.
  EXPECT_NE(game._iGold, 350);
  EXPECT_NE(game._UserInfoData._iHp, 180);
  EXPECT_EQ(game._CumulativeData._iGold, 350);
  EXPECT_EQ(game._CumulativeData._iCp, 0);

  EXPECT_EQ(game._listInventoryData.size(), 13u);
  EXPECT_EQ(data->GetInventoryCount(), 6);
  // The fixture's item table gives the bag 107021001 a function value of 12, the same as this
  // maximum.
  EXPECT_EQ(data->InventoryMaxCount(), 12);
  EXPECT_TRUE(data->GetInventoryData(107021001)->_bUse);
  EXPECT_EQ(data->GetItemShopInventoryData().size(), 1u);

  const std::vector<QuestData*> waiting = data->GetQuestDataByState(E_QUEST_STATE::_2_NOT_OBTAIN);
  ASSERT_EQ(waiting.size(), 30u);
  EXPECT_EQ(waiting.front()->_strQuestTitle, "2레벨");
  EXPECT_EQ(waiting.back()->_strQuestTitle, "팩토리섬토관2");
  EXPECT_EQ(waiting.back()->_iQuestIndex, 137);

  ASSERT_EQ(game._listMapData.size(), 9u);
  std::vector<int> special;
  for (const MapSellPoint& point : game._listMapData[8]._listSellPoint)
    special.push_back(point._iZavizodoStore);
  EXPECT_THAT(special, ElementsAre(0, 0, 1, 1, 1, 1));
  EXPECT_EQ(game._listMapData[0]._listSellPoint[5]._iCustomerCount, 5);
  EXPECT_THAT(game._listPirateShipCount, ElementsAre(1, 1, 1, 1, 1, 1, 1));
  EXPECT_THAT(game._listPirateShip, ElementsAre(0));
  ASSERT_EQ(game._listLibrary.size(), 34u);
  EXPECT_EQ(game._listLibrary[0]._iState, 1);
  EXPECT_EQ(game._listLibrary[1]._iState, 0);
}

TEST_F(SaveTest, TheFilesHaveTheirKeysInOrder) {
  data->InitGameData();
  const std::string text = data->SaveText();
  // The text is compared as written, so key order and number format count: a zero float must
  // appear as 0.0, not 0.
  EXPECT_THAT(text, StartsWith(R"({"_iAreaIndex":0,"_vecAreaViewport":{"x":0.0,"y":0.0,"z":0.0},"_iGold":)"));
  EXPECT_THAT(text, HasSubstr(R"("_UserInfoData":{"_strUserName":"","_strFranchiseName":"",)"));
  EXPECT_THAT(text, HasSubstr(R"("_listPirateShipCount":[1,1,1,1,1,1,1]})"));
  EXPECT_EQ(text.find('\n'), std::string::npos);

  // A new stand record, exactly as the stands have always written it.
  games->InitData();
  // The whole record is compared, so a field that is added, renamed or moved fails here even if it
  // would still load.
  EXPECT_EQ(
      games->SaveText().bytes,
      R"({"_iJuicePopularity":0,"_iWafflePopularity":0,"_iJuiceRefrigerator":[0,0,0],"_listWaffleCase":[],)"
      R"("_bArrSpecialCustomer":[false,false,false,false,false,false],"_bCompanySupportTuto":false,)"
      R"("_bAutoFruitSortTuto":false,"_bCustomerRecruitTuto":false,"_bWaffleGameFruitTuto":false,)"
      R"("_bWaffleGameShapeChangeTuto":false,"_bIngredientShortageTuto":false,"_bBlenderTuto":false,)"
      R"("_iGetItemDay":[-1,-1,-1,-1,-1],"_bBlender":false,"_bWaffleShapeChange":false,)"
      R"("_bWaffleFruit":false,"_iAdCp":0,"_iAdGold":0,"_iAdCount":0})");
}

TEST_F(SaveTest, EveryFileLoadsAndSavesAgainToTheSameBytes) {
  PlayALittle();
  ASSERT_TRUE(data->SaveDataToServer());
  const auto saved = SaveSet(Files());
  ASSERT_EQ(saved.size(), 9u);

  // Forget it all, then read it back.
  data->InitGameData();
  // Each owner is emptied first, so the values checked after the load can only have come from the
  // files.
  games->InitData();
  minigames->InitDataCheck();
  app->_savedAppData = {};
  cash->ClearCashData();
  data->LoadDataAll();
  EXPECT_EQ(data->GetGold(), 1234);
  EXPECT_EQ(data->GetMapData(6)._listSellPoint[1]._strManagerName, "Jun");
  EXPECT_EQ(minigames->GetJuicePourData()._iLevel, 2);

  ASSERT_TRUE(data->WriteSaveSet());
  // PlayALittle moves fields off their defaults, so a field lost while loading would be written
  // back as its default and change the bytes.
  EXPECT_EQ(SaveSet(Files()), saved);
}

TEST_F(SaveTest, TheCombinedObjectWritesBackTheSameFiles) {
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  const auto saved = SaveSet(Files());
  const Json combined = CombinedSave::GetGameDataToJson();
  std::vector<std::string> members;
  for (const auto& [key, value] : combined.items()) members.push_back(key);
  // The order of the members is checked too. There are eight for nine files, because the app data
  // stays out of the combined object.
  EXPECT_THAT(members, ElementsAre("save0", "save_maingame_data", "save_delivery", "save_juice",
                                   "save_monkey", "save_poun", "save_sphinx", "save_cash_data"));
  // The server reads the profile out of the first member, and unmasks the experience itself.
  EXPECT_EQ(FunctionManager::DecryptInt(combined["save0"]["_UserInfoData"]["_iXp"].get<int>()), 0);

  CombinedSave::RemoveAllData();
  EXPECT_TRUE(SaveSet(Files()).empty());
  // An empty optional means that the text was accepted and written.
  ASSERT_EQ(CombinedSave::GameDataSaveText(WriteJson(combined)), std::nullopt);
  auto restored = SaveSet(Files());
  EXPECT_FALSE(restored.contains("save_app_data"));
  // The app file is not restored from the combined object, so its old bytes are put back by hand
  // before the two sets are compared.
  restored["save_app_data"] = saved.at("save_app_data");
  EXPECT_EQ(restored, saved);
  EXPECT_EQ(CombinedSave::GetGameDataToJson(), combined);
}

TEST_F(SaveTest, AWriteThatFailsAnywhereLeavesEveryFileAsItWas) {
  const ServerGameDataManager& server = Root().AddChild("server").Add<ServerGameDataManager>();
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  const auto before = Files();
  // These changes belong to three different owners, so a save that got through even partly would
  // show in the files.
  data->SetGold(99);
  games->GetMainGameData()._iAdCount = 4;
  cash->GetCashData()->_listPurchaseCashItem.push_back(109016);

  // Nine files with four steps each give 36 failing saves. Moving the fault from file to file also
  // covers a failure after other files of the set have been handled, when their old contents must
  // come back.
  for (const std::string& name : SaveSetNames())
    for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
      SCOPED_TRACE(testing::Message() << name << " at step " << static_cast<int>(step));
      const Path failing = SaveFiles::PathOf(name);
      // The function refers to this pass's path and step, so it must be replaced or cleared before
      // a write happens outside the pass.
      SetWriteFaultForTests([&](const Path& file, WriteStep at) { return file == failing && at == step; });
      const int failures = failedWrites;
      EXPECT_FALSE(data->SaveDataToServer());
      // One failed save is reported once, however many files it involves.
      EXPECT_EQ(failedWrites, failures + 1);
      EXPECT_EQ(Files(), before);
    }
  // The upload has to wait for the local set: 36 failed saves send nothing, and the first good one
  // sends exactly one.
  EXPECT_EQ(server.Uploads(), 0);
  SetWriteFaultForTests(nullptr);
  EXPECT_TRUE(data->SaveDataToServer());
  EXPECT_EQ(server.Uploads(), 1);
  EXPECT_NE(Files(), before);
}

TEST_F(SaveTest, AFirstSaveThatFailsLeavesNoFileBehind) {
  // No older set exists here, so undoing the save means deleting what was already written, not
  // restoring it. Failing at the rename lets the earlier steps of this file succeed first.
  SetWriteFaultForTests([](const Path& file, WriteStep step) {
    return file.filename() == "save_cash_data.sav" && step == WriteStep::Rename;
  });
  EXPECT_FALSE(data->WriteSaveSet());
  EXPECT_TRUE(SaveSet(Files()).empty());
}

TEST_F(SaveTest, OfflineNothingIsSaved) {
  // Without a connection the save is refused before it leaves any local file. SetUp turns the
  // connection on again for the next test.
  Http::SetReachable(false);
  EXPECT_FALSE(data->SaveDataToServer());
  EXPECT_TRUE(SaveSet(Files()).empty());
}

}  // namespace
}  // namespace squeeze
