#pragma once

#include <map>
#include <string>

#include "core/game_data_manager.h"
#include "core/save/save_files.h"
#include "core/tables/item_info_manager.h"
#include "engine/platform/http.h"
#include "minigames/minigame_data_manager.h"
#include "server/app_data_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/loading/loading_manager.h"
#include "stands/main_game_data_manager.h"
#include "support/engine_test.h"

namespace squeeze {

// An item row with only what the bag's rules read.
inline ItemInfo Item(int id, int type, int tier, int functionValue, int ownLimit, int shopOrder) {
  ItemInfo item;
  item._iItemID = id;
  item._iItemType = type;
  item._iItemTier = tier;
  item._iFunctionValue = functionValue;
  item._iOwnLimit = ownLimit;
  item._iShopOrder = shopOrder;
  return item;
}

// Every owner of a save file, on a running engine with an empty data folder, and an item table that holds
// the items of a new game.
class SaveTest : public EngineTest {
 protected:
  void SetUp() override {
    Http::SetReachable(true);
    // A load of the game shows the loading screen, then the game scene: here, two empty scenes.
    Scenes::Register(kLoadingScene, [](Object&) {});
    Scenes::Register(kGameScene, [](Object&) {});
    Object& kept = Root().AddChild("data");
    items.emplace(List<ItemInfo>{
        Item(107002001, 2, 1, 0, 1, 1), Item(107003001, 3, 1, 0, 1, 2), Item(107004001, 4, 1, 0, 1, 3),
        Item(107012001, 12, 1, 30, 1, 4), Item(107021001, 21, 1, 12, 1, 5), Item(107021002, 21, 2, 18, 1, 6),
        Item(107032001, 32, 1, 0, 1, 7), Item(107001004, 1, 0, 0, 0, 8), Item(117002001, 0, 0, 0, 0, 20),
        Item(117002002, 0, 0, 0, 0, 21), Item(117002003, 0, 0, 0, 0, 22), Item(117002004, 0, 0, 0, 0, 23),
        Item(117002005, 0, 0, 0, 0, 24), Item(117002006, 0, 0, 0, 0, 25), Item(117002007, 0, 0, 0, 0, 26)});
    games = &kept.Add<MainGameDataManager>();
    minigames = &kept.Add<MinigameDataManager>();
    app = &kept.Add<AppDataManager>();
    cash = &kept.Add<CashShopManager>();
    data = &kept.Add<GameDataManager>();
    Step();
    cash->InitCashData();
    SaveFiles::onBadFile = [this](std::string_view name, const std::string&) { badFiles.emplace_back(name); };
    SaveFiles::onWriteFailed = [this] { ++failedWrites; };
  }

  void TearDown() override {
    SaveFiles::onBadFile = nullptr;
    SaveFiles::onWriteFailed = nullptr;
    SetWriteFaultForTests(nullptr);
    for (const std::string_view name : SaveFiles::kGameFiles) SaveFiles::ForgetBadFile(name);
    SaveFiles::ForgetBadFile(SaveFiles::kAppFile);
    EngineTest::TearDown();
  }

  // A new game with a little of everything changed, so that no field hides behind its default.
  void PlayALittle() {
    data->InitGameData();
    data->SetGold(1234);
    data->SetCp(56);
    data->SetAreaIndex(3);
    data->GetGameData()._vecAreaViewport = {0.1f, -2.5f, 7};
    data->GetGameData()._strAdCompanyEndTime = "2026-03-01 12:00:00";
    data->GetGameData()._fAdBoxTime = 0.3f;
    data->GetUserInfoData()._strUserName = "미나 \"Mina\"";
    data->GetQuestData()[2].QuestUpdate(E_QUEST_STATE::_4_PROCEEDING);
    data->GetMapData(3)._listCharacter.push_back({GameDataManager::kAvatar, true, {1.5f, 0, -3}, {0, 90, 0}});
    data->GetMapData(6)._listSellPoint[1]._strManagerName = "Jun";
    data->GetMapData(6)._listSellPoint[1]._iRoyalti = 5;
    data->GetEndingData()._listClearEnding = {E_ENDING::EXPLORER};
    data->UseMapBox(204001007);
    games->GetMainGameData()._iJuicePopularity = 150;
    games->GetMainGameData()._listWaffleCase = {3, 1};
    minigames->JuicePourLvUp(820);
    minigames->GetPounData()._listFinishedNum = {4, 2};
    app->_savedAppData._strUserID = "guest-1";
    cash->GetCashData()->_listPurchaseCashItem = {109015};
    cash->GetCashData()->_listLimitTime.push_back(
        {109012, 3, 1, "2026-01-01 09:00:00", "2026-01-02 09:00:00"});
  }

  // Every file of the data folder by name, with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Get()))
      files[entry.path().filename()] = ReadFile(entry.path()).value_or("");
    return files;
  }

  // The item table of the new game's items.
  std::optional<ItemInfoManager> items;
  MainGameDataManager* games = nullptr;
  MinigameDataManager* minigames = nullptr;
  AppDataManager* app = nullptr;
  CashShopManager* cash = nullptr;
  GameDataManager* data = nullptr;
  std::vector<std::string> badFiles;
  int failedWrites = 0;
};

// The nine files of the save set.
inline std::vector<std::string> SaveSetNames() {
  std::vector<std::string> names(SaveFiles::kGameFiles.begin(), SaveFiles::kGameFiles.end());
  names.emplace_back(SaveFiles::kAppFile);
  return names;
}

}  // namespace squeeze
