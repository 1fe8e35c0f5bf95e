/*
 * Holds the running game's save tree, _GameData, and takes it from a new game or a file on disk,
 * through play, and back to disk and the server client. A load reads into a local record, checks
 * it, repairs it and then starts the scene routine, which also reports a failed load to the
 * player. Saving first brings the tree up to date, then turns it and the other managers' data into
 * texts that are written as one set. _bLoadFailed links the two sides: while it is up, nothing is
 * written over the file that could not be read. The rest are lookups and changes on the tree; many
 * hand out pointers into its vectors, which last until the vector next changes or the tree is
 * replaced.
 */
#include "core/game_data_manager.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/rules/game_save_data_patch_manager.h"
#include "core/save/combined_save.h"
#include "core/save/save_files.h"
#include "core/tables/cash_shop_catalog.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/game_script_define.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/ship_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/base/list.h"
#include "engine/base/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "field/area/area_manager.h"
#include "field/stand/area_sell_point.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "minigames/minigame_data_manager.h"
#include "ocean/ocean_manager.h"
#include "protocol/level.h"
#include "server/account/login_manager.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/app_data_manager.h"
#include "server/network_manager.h"
#include "server/server_game_data_manager.h"
#include "server/services/application_state_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/title/title_03.h"
#include "stands/main_game_data_manager.h"
#include "story/endings/ending_manager.h"
#include "story/quests/quest_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

// The stand on the loaded island that shows this record, if that island is loaded.
AreaSellPoint* LiveSellPoint(int iIsland, int iSellPointIndex) {
  // Null tells the caller to change the saved record itself, as no stand in the scene is showing
  // it.
  return AreaManager::_this ? AreaManager::_this->GetLiveSellPoint(iIsland, iSellPointIndex) : nullptr;
}

// None when the table has no such row, or is not loaded.
const ItemInfo* ItemRow(int iItemID) {
  const ItemInfoManager* items = ItemInfoManager::Find();
  return items ? items->ItemID(iItemID) : nullptr;
}

constexpr std::array kStartingItems{107002001, 107003001, 107004001, 107012001, 107021001, 107032001};
constexpr std::array kStartingQuests{0,  1,  5,  7,  16, 17, 19,  22,  26,  32,  33,  48,  57,  65,  66,
                                     84, 85, 92, 93, 94, 95, 101, 109, 122, 123, 125, 127, 128, 136, 137};
constexpr int kIngredientCount = 7;
constexpr int kLibraryCount = 34;
constexpr int kStartingGold = 350;
constexpr int kStartingHp = 180;
constexpr int kStartingShipHp = 30;
constexpr int kStartingDayCustomer = 5;
// The loading screen waits at most this long for the game scene's island, for a game that starts where none
// is loaded.
constexpr float kIslandPatience = 5;

// The island of the game scene has come in, its people stand where they belong, and the fade that hid them
// has begun to clear: the first pictures of an island are slow to draw, and are drawn under the loading
// screen.
bool IslandShown() {
  const AreaManager* area = AreaManager::_this.Get();
  const EventScreenEffectManager* screen = EventScreenEffectManager::_this.Get();
  // The checks run from the area manager to the fade, so neither pointer is used before it is
  // known to exist. An alpha of exactly 1 still counts as hidden.
  return area && !area->IsLoading() && Scenes::IsLoaded(area->GetArea()) && screen && screen->FadeAlpha() < 1;
}

// Kept on the loading screen over a new game scene: lifts it once the island shows, or after a while. The
// screen's own part, so that no loader that is called off can leave it up.
class LoadingScreenLift : public Component {
  // Counted in steps, which go on while the game's time stands still.
  void OnUpdate() override {
    // The step counter moves on only while the island is not shown, because the second half of the
    // test is skipped once the first holds. The limit is five seconds' worth of steps.
    if (IslandShown() || ++_iSteps >= kIslandPatience * Time::kStepsPerSecond) Self().Destroy();
  }

  int _iSteps = 0;
};

constexpr int kPirateCounts = 7;
constexpr int kFirstShopItem = 107021002;

// The sell points of each island that hold a special store at the start.
std::vector<int> SpecialStores(int island) {
  // The numbers are sell point indexes, 0 to 5, as InitGameData creates them. Islands without a
  // case, such as 0, 2 and 7, start with no special store.
  switch (island) {
    case 1:
      return {3};
    case 3:
      return {1, 3};
    case 4:
    case 5:
      return {0, 3};
    case 6:
      return {0, 1, 3};
    case 8:
      return {2, 3, 4, 5};
    default:
      return {};
  }
}

// Limits only the upper side. A value below the 32-bit range would be mangled by the cast, so
// SetGold and SetCp raise it to INT32_MIN before calling this.
int Capped(int64_t value) {
  return static_cast<int>(std::min<int64_t>(value, GameDataManager::kCurrencyCap));
}

// Takes 64 bits so that a caller can add two counts without overflow and have the result pinned to
// the nearest 32-bit limit.
int Saturated(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

template <class List>
bool Holds(const List& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<int>& list, int value) {
  if (!Holds(list, value)) list.push_back(value);
}

// There is no upper bound: each id from kFirstIngredient upwards counts as an ingredient, so an
// item of another kind must have a lower id.
bool IsIngredient(int id) { return id >= GameDataManager::kFirstIngredient; }

}  // namespace

void GameDataManager::OnCreated() {
  _this = this;
  Scenes::Keep(Self());
}

// ---- New game

void GameDataManager::InitGameData() {
  // The whole tree is replaced, so whatever should outlive a new game has to be copied out
  // beforehand, as ResetSaveFileInfo does. The reference below stays good because the member
  // itself is assigned to, not moved elsewhere.
  _GameData = GameData();
  GameData& data = _GameData;
  // Six entries of 1 here and one more at the end of the function make up the seven of
  // kPirateCounts.
  data._listPirateShipCount.assign(kPirateCounts - 1, 1);
  data._listOcean = {0};

  UserInfoData& user = data._UserInfoData;
  SetDay(1);
  SetXp(0);
  SetHp(kStartingHp);
  user._bHpUpgradeDay = true;
  user._iShipHp = kStartingShipHp;
  user._iDayCustomer = kStartingDayCustomer;

  // InventoryInsert drops an id that has no row in the item table, so the table must be loaded
  // before a new game is made or the bag starts empty.
  for (const int item : kStartingItems) InventoryInsert(item, 1, 0);
  // Ingredients are entered with a count of 0 so that their entries exist from the start;
  // InventoryData_Delete keeps them in the same way when they run out.
  for (int i = 0; i < kIngredientCount; ++i) InventoryInsert(kFirstIngredient + i, 0, 0);
  SetGold(kStartingGold);
  SetCp(0);
  ItemShopInventoryInsert(kFirstShopItem, 1);

  for (const int quest : kStartingQuests)
    data._listQuestData.emplace_back(quest, E_QUEST_STATE::_2_NOT_OBTAIN, 1);
  // The display order is kept outside the tree and must be rebuilt whenever the quest list is
  // replaced.
  SetQuestDataOrderByDescendingAccomplish();

  // The number of islands made here is what ReadFile and GameDataLoadFailedCheck demand; a tree
  // with any other number is treated as a failed load.
  for (int island = 0; island < kIslandCount; ++island) {
    MapData& map = data._listMapData.emplace_back();
    map._iMapIndex = island;
    map._bIsFirst = true;
    const std::vector<int> special = SpecialStores(island);
    for (int j = 0; j < 6; ++j) {
      MapSellPoint& point = map._listSellPoint.emplace_back();
      point._iSellPointIndex = j;
      point._iCustomerCountMax = GameDataDefine::_listCustomerMaxCount[0];
      point._iCustomerCount = GameDataDefine::_listCustomerMaxCount[0];
      point._iZavizodoStore = Holds(special, j) ? 1 : 0;
    }
  }
  // The first library entry starts in state 1 and the others in 0; the two SetLibraryData
  // functions later move entries to 1 and to 2.
  for (int index = 1; index <= kLibraryCount; ++index)
    data._listLibrary.push_back({index, index == 1 ? 1 : 0});
  data._listPirateShip = {0};
  data._listPirateShipCount.push_back(1);
}

// ---- Loading

void GameDataManager::LoadScene(bool bKeepScreen) {
  _bSceneLoadAsked = true;
  AudioManager::This().VolumeDown(false);
  // A load still under way is stopped first, or two routines would drive the same bar and scenes.
  _coLoadScene.Stop();
  _coLoadScene = Run(IE_LoadScene(bKeepScreen));
}

// Runs in steps: brings in the loading scene, starts the game scene, holds it, and eases the bar
// towards the real progress. The game scene is let go when the bar reaches 1, or at once if there
// is no LoadingManager to show a bar.
Routine GameDataManager::IE_LoadScene(bool bKeepScreen) {
  const SceneLoad loading = Scenes::LoadAdditive(kLoadingScene);
  while (!loading.IsDone()) co_await NextStep();
  const SceneLoad game = Scenes::Load(kGameScene);
  // The game scene waits, fully loaded, until the bar is full.
  game.Hold(true);
  float timer = 0;
  while (!game.IsDone()) {
    // Asked at each step, so a failure flagged by ReadFile before the load is caught on the first
    // pass. The routine then ends with the game scene still held, and the popup's answer decides
    // what comes next.
    if (GameDataLoadFailedCheck()) {
      if (LoadingScenePopupManager::_this) {
        const std::string userId =
            AppDataManager::_this ? AppDataManager::_this->_savedAppData._strUserID : "";
        // The account's id, in the player's language, so that the player can quote it.
        const ExcelDataManager& texts = ExcelDataManager::Get();
        // The patterns come from the text table at run time, hence fmt::runtime. The inner call
        // puts the id into its label, and the outer one puts that label into the message.
        const std::string text =
            fmt::format(fmt::runtime(texts.GetGameText("game_data_load_failed")),
                        fmt::format(fmt::runtime(texts.GetGameText("user_id_label")), userId));
        LoadingScenePopupManager::_this->PopupYesNo(
            "", text, {this, &GameDataManager::PopupReturn_GameDataLoadFail},
            texts.GetGameText("game_data_init_button"), texts.GetGameText("button_cancle"), false);
      }
      if (LoadingManager::_this) LoadingManager::_this->StopCoroutine();
      co_return;
    }
    timer += Time::Delta();
    if (LoadingManager::_this) {
      const float progress = game.Progress();
      float fill = LoadingManager::_this->FillAmount();
      // The share of the remaining gap closed in this step. It grows with the timer up to 1, so
      // the bar starts gently and is sure to arrive.
      const float k = Clamp01(timer);
      if (progress >= SceneLoad::kHeldAt) {
        // Progress has reached the point where a held scene stops, so the bar now heads for 1 by
        // itself. With fill at 0.5 and k at 0.2, the new fill is 0.5 + 0.5 * 0.2 = 0.6.
        fill = std::min(fill + (1 - fill) * k, 1.f);
        // The last sliver is not worth a frame of its own.
        if (fill > 0.995f) fill = 1;
        LoadingManager::_this->Loading(fill);
        if (fill >= 1) {
          // The game scene loads its island only once it has started, behind a fade: the loading screen
          // stays over it until the island is in, or a player looks at seconds of a blank screen.
          if (const Ref<Object> scene = bKeepScreen ? Scenes::Find(kLoadingScene) : Ref<Object>())
            if (const Ref<Object> screen = scene->FindChild("loading")) {
              Scenes::Keep(*screen);
              screen->Add<LoadingScreenLift>();
            }
          game.Hold(false);
        }
      } else {
        // While the scene still loads, the bar follows its progress and does not pass it: fill
        // 0.2, progress 0.4 and k 0.5 give 0.3.
        fill = fill + (progress - fill) * k;
        LoadingManager::_this->Loading(fill);
        // Once the bar has caught up, the timer starts over, so the next stretch of progress is
        // eased in from slow again.
        if (fill >= progress) timer = 0;
      }
    } else {
      game.Hold(false);
    }
    co_await NextStep();
  }
}

// Chooses what LoadGame will do and loads nothing itself. For a first game the other managers are
// reset here, but this manager's tree is not filled: InitGameData must have run by the time the
// scene loads, or the routine finds too few islands and reports a failed load.
void GameDataManager::SetActionLoadGame(bool bFirst) {
  if (!bFirst) {
    _actionLoadGame = &GameDataManager::LoadDataAll;
    return;
  }
  _actionLoadGame = &GameDataManager::LoadScene;
  if (MainGameDataManager::_this) MainGameDataManager::_this->InitData();
  if (MinigameDataManager::_this) MinigameDataManager::_this->InitData();
  if (CashShopManager::_this) CashShopManager::_this->InitCashData();
}

void GameDataManager::LoadGame() {
  // Without an earlier SetActionLoadGame there is nothing to run, and the login is not reported
  // either.
  if (!_actionLoadGame) return;
  (this->*_actionLoadGame)();
  AppsFlyerManger::_this().af_login();
}

// Loads a game shipped among the resources: index 3 reads "Save/save0_3". False means that the
// current tree is untouched and no scene was started.
bool GameDataManager::LoadData(int iIndex) {
  const std::string name = fmt::format("Save/save0_{}", iIndex);
  if (!Resources::Exists(name)) return false;
  const std::optional<Json> json = ReadJson(Resources::Text(name));
  GameData read;
  // RecordFromJson answers true when something went wrong, so either half of this test means that
  // the text is no game. Reading into a local keeps a half-filled record out of the tree.
  if (!json || RecordFromJson(*json, read)) {
    LogError("{} is not a game", name);
    return false;
  }
  _GameData = std::move(read);
  SetQuestDataOrderByDescendingAccomplish();
  LoadScene();
  return true;
}

void GameDataManager::LoadDataAll() {
  // The other managers load first, because LoadData goes on to start the scene and may carry out a
  // pending reset, which reads the cash shop's list of purchases.
  if (MainGameDataManager::_this) MainGameDataManager::_this->LoadSaveData();
  if (MinigameDataManager::_this) MinigameDataManager::_this->LoadSaveData();
  if (AppDataManager::_this) AppDataManager::_this->LoadSaveData();
  if (CashShopManager::_this) CashShopManager::_this->LoadCashData();
  LoadData();
}

bool GameDataManager::LoadData() { return ReadFile(); }

// A missing file returns false and starts no scene, leaving the choice to the caller. A bad file
// also returns false but does start the scene, since it is the loading routine that tells the
// player.
bool GameDataManager::ReadFile() {
  GameData read;
  switch (SaveFiles::Read(kFile, read)) {
    case SaveFiles::ReadResult::Missing:
      return false;
    case SaveFiles::ReadResult::Bad:
      _bLoadFailed = true;
      LoadScene();
      return false;
    case SaveFiles::ReadResult::Read:
      break;
  }
  // A file that parses but has the wrong number of islands is handled like an unreadable one. The
  // current tree is kept and the flag blocks saving, so the file stays as it is.
  if (read._listMapData.size() != kIslandCount) {
    LogError("{} has {} islands", SaveFiles::PathOf(kFile).string(), read._listMapData.size());
    _bLoadFailed = true;
    LoadScene();
    return false;
  }
  _bLoadFailed = false;
  // From here on the record is accepted. Repair, quest order and any pending reset are finished
  // before LoadScene, so the scene starts from the final tree.
  _GameData = std::move(read);
  RepairAfterRead();
  SetQuestDataOrderByDescendingAccomplish();
  if (_GameData._bResetData) {
    // Lowered before the reset starts. ResetSaveFileInfo raises it again on the old tree just
    // before that is written, and then replaces the tree.
    _GameData._bResetData = false;
    ResetSaveFileInfo();
    if (TorvaneManager::_this) TorvaneManager::_this->Send(SERVER_STATE::RESET);
  }
  LoadScene();
  return true;
}

void GameDataManager::RepairAfterRead() {
  // Zero customers a day is taken as a value that was never set and gets the new game's 5.
  if (_GameData._UserInfoData._iDayCustomer == 0)
    _GameData._UserInfoData._iDayCustomer = kStartingDayCustomer;
  // A record without pirate counts gets one entry of 1 for each ship in the table. If the table is
  // not loaded, the list stays empty.
  if (_GameData._listPirateShipCount.empty()) {
    const ShipDataManager* ships = ShipDataManager::Find();
    _GameData._listPirateShipCount.assign(ships ? ships->GetPirateShipDataList().Count() : 0, 1);
  }
  // The old ship is no place to start from. SaveText makes the same swap when writing, so this
  // catches records that still hold that area.
  if (_GameData._iAreaIndex == kOldShipArea) _GameData._iAreaIndex = 0;
}

bool GameDataManager::GameDataLoadFailedCheck() const {
  // The size test also catches a tree that was never filled, in which case no flag has been
  // raised.
  return _bLoadFailed || _GameData._listMapData.size() != kIslandCount;
}

namespace {

// A game-services account signs out before its data are given up.
void SignOutOfGameServices() {
  const AppDataManager* app = AppDataManager::_this.Get();
  const bool services = app && (app->_savedAppData._strConnectedPlatformType == "2" ||
                                app->_savedAppData._strConnectedPlatformType == "3");
  if (services && LoginManager::_this) LoginManager::_this->PlatformLogout();
}

}  // namespace

// Answer 1 does not reset yet but asks a second time through PopupReturn_DataInit. Any other
// answer signs out and leaves the file alone.
void GameDataManager::PopupReturn_GameDataLoadFail(int iResult) {
  if (iResult == 1) {
    if (LoadingScenePopupManager::_this)
      LoadingScenePopupManager::_this->PopupYesNo(
          "", ExcelDataManager::Get().GetGameText("game_data_init_and_replay"),
          {this, &GameDataManager::PopupReturn_DataInit}, "", "", false);
    return;
  }
  SignOutOfGameServices();
  // A game from the developer's menu, which has no server client, goes back to that menu.
  if (!ServerGameDataManager::_this) return ReturnMenuScene();
  ReturnTitleScene();
}

void GameDataManager::PopupReturn_DataInit(int iResult) {
  // Done for both answers, before the choice is looked at: giving up the data and going back to
  // the title both end the session.
  SignOutOfGameServices();
  if (iResult != 1) return ReturnTitleScene();
  if (MinigameDataManager::_this) MinigameDataManager::_this->InitDataCheck();
  if (MainGameDataManager::_this) MainGameDataManager::_this->InitData();
  if (CashShopManager::_this) {
    CashShopManager::_this->InitCashData();
    CashShopManager::_this->ClearCashData();
  }
  InitGameData();
  // Must come before the save below, because WriteSaveSet refuses to write while this flag is up.
  _bLoadFailed = false;
  // The marks of bad files are dropped as well: while one remains, the other save paths write
  // locally but hold back the copy for the server.
  for (const std::string_view name : SaveFiles::kGameFiles) SaveFiles::ForgetBadFile(name);
  SaveDataToServer_LoadingScene();
}

// Starts the game over while keeping gold, cp, the charge flag, cleared endings, the library and
// what was bought. The order matters: copy these out, store the old tree with its reset mark,
// build the new game, put the copies back, save.
void GameDataManager::ResetSaveFileInfo() {
  // Tells the next SaveDataToServer to skip SaveData, so that a loaded island does not write its
  // state into the new tree. The flag stays up if that save is refused, and is used by the next
  // one that gets through.
  _bResetSaveFileInfo = true;
  const int cp = GetCp(), gold = GetGold();
  const bool charge = _GameData._bCharge;
  std::vector<E_ENDING> endings = _GameData._EndingData._listClearEnding;
  std::vector<LibraryData> library = _GameData._listLibrary;
  std::vector<int> purchased;
  if (CashShopManager::_this && CashShopManager::_this->GetCashData())
    purchased = CashShopManager::_this->GetCashData()->_listPurchaseCashItem;
  // What the bought products gave stays in the bag of the new game.
  std::vector<InventoryData> bought;
  if (const CashShopCatalog* catalog = CashShopCatalog::Find()) {
    for (const CashShopProduct& product : catalog->GetCashShopProductList()) {
      // A product counts as bought if its number is in the purchase list; what is then looked up
      // in the bag is its reward's item id.
      if (std::ranges::find(purchased, product._iProductNo) == purchased.end()) continue;
      if (const InventoryData* held = GetInventoryData(product._iRewardNum)) bought.push_back(*held);
    }
  }

  // The old game goes to disk first, still marked for the reset, beside fresh stand and mini-game files: if
  // the new game's save is refused or fails, the next load resets again rather than losing the money.
  if (MinigameDataManager::_this) MinigameDataManager::_this->InitDataCheck();
  if (MainGameDataManager::_this) MainGameDataManager::_this->InitData();
  if (CashShopManager::_this) CashShopManager::_this->ClearCashData_ListLimitTime();
  _GameData._bResetData = true;
  if (ServerGameDataManager::_this)
    ServerGameDataManager::_this->FirstLogin();
  else
    WriteSaveSet();

  InitGameData();
  // These go through the setters so that the values are encoded again and the new game's bests
  // rise to match them.
  SetCp(cp);
  SetGold(gold);
  _GameData._bCharge = charge;
  _GameData._EndingData._listClearEnding = std::move(endings);
  _GameData._listLibrary = std::move(library);
  if (CashShopManager::_this && CashShopManager::_this->GetCashData())
    CashShopManager::_this->GetCashData()->_listPurchaseCashItem = std::move(purchased);
  for (const InventoryData& held : bought) InventoryInsert(held._iItemID, held._iCount, 0);
  SaveDataToServer();
}

// ---- Saving

bool GameDataManager::SaveData(bool bSave) {
  // The popularity lives in the tree already. The loaded island writes its viewport, characters, stands and
  // objects; at sea no island is loaded and the tree is current.
  _actionSaveArea();
  // The patch and the totals below come after the area has been saved, so that they work on the
  // tree as it will be written.
  GameSaveDataPatchManager::Patch0_1(_GameData);
  EndingData& ending = _GameData._EndingData;
  // The ending totals are recounted from the tree at each save, so a change made to them elsewhere
  // is lost here. With 4 quests in the complete state among 30, the count becomes 4.
  ending._iCompleteQuestCount = static_cast<int>(
      std::count_if(_GameData._listQuestData.begin(), _GameData._listQuestData.end(),
                    [](const QuestData& quest) { return quest._eQuestState == E_QUEST_STATE::_3_COMPLETE; }));
  ending._iSumPopularityCount = GetPopularityLevelSum();
  ending._iClearDay = GetDay();
  ending._iOpenedBoxCount = static_cast<int>(_GameData._listUseMapBox.size());
  // With bSave false only the tree is refreshed and the result is true. With bSave true this
  // manager's own file alone is written, and not after a failed load.
  return !bSave || (!_bLoadFailed && SaveFiles::Write(FileText{SaveFiles::PathOf(kFile), SaveText()}));
}

std::string GameDataManager::SaveText() {
  // The old ship is left through island 0; a file that held 10 would start the game nowhere.
  const int area = _GameData._iAreaIndex;
  // The area is changed just while the text is made and then put back, so a game running on the
  // old ship stays there.
  if (area == kOldShipArea) _GameData._iAreaIndex = 0;
  std::string text = RecordText(_GameData);
  _GameData._iAreaIndex = area;
  return text;
}

bool GameDataManager::WriteSaveSet() {
  // An unreadable game stays on disk as it was until the player agrees to reset it.
  if (_bLoadFailed) return false;
  // The tree is written as it stands; a caller that wants the loaded island's latest state must
  // run SaveData(false) first. Managers that do not exist add no file. The texts are gathered
  // first and handed over in one Write call.
  std::vector<FileText> files;
  if (MainGameDataManager::_this) files.push_back(MainGameDataManager::_this->SaveText());
  if (MinigameDataManager::_this)
    for (FileText& file : MinigameDataManager::_this->SaveTexts()) files.push_back(std::move(file));
  files.push_back({SaveFiles::PathOf(kFile), SaveText()});
  if (AppDataManager::_this) files.push_back(AppDataManager::_this->SaveText());
  if (CashShopManager::_this) files.push_back(CashShopManager::_this->SaveText());
  return SaveFiles::Write(files);
}

// Moments at which the ordinary save must not run. The sea and the loading screen have their own
// ways, SaveDataToOcean and SaveDataToServer_LoadingScene, which do not ask this.
bool GameDataManager::IsSaveRefused() const {
  if (MinigameTutorialManager::_this || OceanManager::_this || LoadingManager::_this) return true;
  if (EndingManager::_this && EndingManager::_this->IsEndingTexture()) return true;
  return _bLoadFailed || _bSaveRefusedAboard || _GameData._iAreaIndex == kOldShipArea || GameLoader::Loaded();
}

// True means that the local files were written, not that the server has the copy. A missing
// connection or a failed write shows the popup, while a refused save returns false in silence.
bool GameDataManager::SaveDataToServer() {
  if (!NetworkManager::InternetConnectCheck()) {
    SaveFailPopup();
    return false;
  }
  if (IsSaveRefused()) return false;
  // After a reset the tree is already what should be stored, so it is not refreshed from the
  // scene. The flag serves for one save.
  if (_bResetSaveFileInfo) {
    _bResetSaveFileInfo = false;
  } else {
    SaveData(false);
  }
  if (!WriteSaveSet()) {
    SaveFailPopup();
    return false;
  }
  // A set read with a bad file would replace the server's copy, which may be the good one.
  if (ServerGameDataManager::_this && !SaveFiles::HasBadFile())
    ServerGameDataManager::_this->SaveLocalDataToGoogle();
  return true;
}

void GameDataManager::SaveDataToOcean(bool bDead) {
  // Being offline ends this quietly, without the popup that SaveDataToServer shows; the wreck is
  // then not marked either.
  if (!NetworkManager::InternetConnectCheck() || _bLoadFailed) return;
  // Only a wreck sets the flag: the offer's reward, saved after a wreck, must not take it back.
  if (bDead) _GameData._bDestroyShip = true;
  if (!WriteSaveSet()) return SaveFailPopup();
  if (ServerGameDataManager::_this && !SaveFiles::HasBadFile())
    ServerGameDataManager::_this->SaveGameDataToServer();
}

// The save used after a reset from the loading screen, where IsSaveRefused would say no because a
// LoadingManager exists. On success it also moves the game on, through SendLoading or back to the
// menu.
bool GameDataManager::SaveDataToServer_LoadingScene() {
  if (!NetworkManager::InternetConnectCheck()) return false;
  if (!WriteSaveSet()) {
    SaveFailPopup();
    return false;
  }
  // Without the server client (the developer's menu) the files are all there is: back to that menu.
  if (ServerGameDataManager::_this)
    ServerGameDataManager::_this->SendLoading();
  else
    ReturnMenuScene();
  return true;
}

void GameDataManager::ReturnTitleScene() {
  // Clears the kept objects, among which OnCreated put this manager, before the title is loaded.
  // The functions here that call this do nothing more with the manager afterwards.
  Scenes::Kept().DestroyChildren();
  if (Scenes::IsRegistered(kTitleScene)) Scenes::Load(kTitleScene);
}

void GameDataManager::ReturnMenuScene() {
  Scenes::Kept().DestroyChildren();
  if (Scenes::IsRegistered(kMenuScene)) Scenes::Load(kMenuScene);
}

void GameDataManager::RemoveAllData() { CombinedSave::RemoveAllData(); }

void GameDataManager::SaveFailPopup() {
  LogError("the game could not be saved");
  // Find is used with a fallback because a save can fail when the text table is not there; the
  // popup then appears with empty texts.
  const ExcelDataManager* texts = ExcelDataManager::Find();
  auto text = [texts](const char* key) { return texts ? texts->GetGameText(key) : std::string(); };
  // At the title there is no game to go back to, so the only way on is to start again.
  if (Title_03::_this) {
    Title_03::_this->TitlePopupOk("", text("popup_save_fail_text"),
                                  {this, [] { ApplicationStateManager::ApplicationQuit(); }});
  } else if (PopupManager::_this) {
    PopupManager::_this->PopupYesNo("", text("popup_save_fail_text"),
                                    {this, &GameDataManager::SaveFailPopupResult},
                                    text("popup_save_fail_button_1"), text("popup_save_fail_button_2"));
  }
}

void GameDataManager::SaveFailPopupResult(int iResult) {
  // Answer 1 tries again and anything else gives up and goes to the title. A retry that fails
  // shows the popup once more, so this repeats until the save works or the player gives up. The
  // retry writes the tree as it is, without refreshing it from the scene.
  if (iResult != 1) return ReturnTitleScene();
  if (!NetworkManager::InternetConnectCheck() || !WriteSaveSet()) return SaveFailPopup();
  if (ServerGameDataManager::_this && !SaveFiles::HasBadFile())
    ServerGameDataManager::_this->SaveGameDataToServer();
}

// ---- Counters

int GameDataManager::GetGold() const { return FunctionManager::DecryptInt(_GameData._iGold); }
// Gold, cp, day, xp and hp are stored encoded, so arithmetic on the fields themselves gives
// nonsense. Read and change them through these getters and setters.
int GameDataManager::GetCp() const { return FunctionManager::DecryptInt(_GameData._iCp); }
int GameDataManager::GetDay() const { return FunctionManager::DecryptInt(_GameData._UserInfoData._iDay); }
int GameDataManager::GetXp() const { return FunctionManager::DecryptInt(_GameData._UserInfoData._iXp); }
int GameDataManager::GetHp() const { return FunctionManager::DecryptInt(_GameData._UserInfoData._iHp); }
// The level is worked out from the xp on each call and is not stored, so the two cannot disagree.
int GameDataManager::GetPlayerLevel() const { return protocol::LevelOfXp(GetXp()); }

void GameDataManager::SetGold(int64_t iGold) {
  // Lower limit first, then the cap, so that the cast inside Capped gets a value that fits:
  // 5,000,000,000 ends at kCurrencyCap and -5,000,000,000 at -2,147,483,648. Amounts below zero
  // are allowed through.
  _GameData._iGold = FunctionManager::EncryptInt(Saturated(Capped(std::max<int64_t>(iGold, INT32_MIN))));
  UpdateCumulativeData(GetGold(), GetCp());
}

void GameDataManager::SetCp(int64_t iCp) {
  _GameData._iCp = FunctionManager::EncryptInt(Saturated(Capped(std::max<int64_t>(iCp, INT32_MIN))));
  UpdateCumulativeData(GetGold(), GetCp());
}

void GameDataManager::SetDay(int iDay) { _GameData._UserInfoData._iDay = FunctionManager::EncryptInt(iDay); }
void GameDataManager::SetXp(int64_t iXp) {
  // Xp is held only to the 32-bit range; the currency cap does not apply to it.
  _GameData._UserInfoData._iXp = FunctionManager::EncryptInt(Saturated(iXp));
}
void GameDataManager::SetHp(int iHp) { _GameData._UserInfoData._iHp = FunctionManager::EncryptInt(iHp); }

// Bests only rise. With a best of 500, spending down to 350 leaves 500.
void GameDataManager::UpdateCumulativeData(int iGold, int iCp) {
  CumulativeData& best = _GameData._CumulativeData;
  best._iGold = std::max(best._iGold, iGold);
  best._iCp = std::max(best._iCp, iCp);
}

void GameDataManager::RaiseStandBests(int game, int cool, int bad, int royalty, int combo, int sales) {
  CumulativeData& best = _GameData._CumulativeData;
  best._iCoolCount = std::max(best._iCoolCount, cool);
  best._iBadCount = std::max(best._iBadCount, bad);
  best._iRoyalti = std::max(best._iRoyalti, royalty);
  // Game 0 has the juice records and game 1 the waffle records. Any other number raises just the
  // three shared bests above.
  if (game == 0) {
    best._iComboJuice = std::max(best._iComboJuice, combo);
    best._iSalesJuice = std::max(best._iSalesJuice, sales);
  } else if (game == 1) {
    best._iComboWaffle = std::max(best._iComboWaffle, combo);
    best._iSalesWaffle = std::max(best._iSalesWaffle, sales);
  }
}

void GameDataManager::UpdateCumulativeData_SalesDelivery(int iSalesDelivery) {
  _GameData._CumulativeData._iSalesDelivery =
      std::max(_GameData._CumulativeData._iSalesDelivery, iSalesDelivery);
}

// An area that is not an island falls back to island 0, so the popularity read there is that of
// island 0.
int GameDataManager::CurrentIsland() const {
  const int area = _GameData._iAreaIndex;
  return area >= 0 && area < kIslandCount ? area : 0;
}

void GameDataManager::SetAdObjectBoxTime(float fAdObjectTime) {
  // Zero is a command to reset, not an amount: from 0, calls with 30 and 45 make 75, and a call
  // with 0 starts over.
  _GameData._fAdBoxTime = fAdObjectTime == 0 ? 0 : _GameData._fAdBoxTime + fAdObjectTime;
}

int GameDataManager::GetPopularityLevel() const {
  const int island = CurrentIsland();
  // The size is checked because the tree has no islands until a game has been made or read; the
  // answer is then 0.
  return island < static_cast<int>(_GameData._listMapData.size())
             ? _GameData._listMapData[island]._iPopularityLevel
             : 0;
}

int GameDataManager::GetPopularityXp() const {
  const int island = CurrentIsland();
  return island < static_cast<int>(_GameData._listMapData.size())
             ? _GameData._listMapData[island]._iPopularityXp
             : 0;
}

int GameDataManager::GetPopularityLevelSum() const {
  int sum = 0;
  for (const MapData& map : _GameData._listMapData) sum += map._iPopularityLevel;
  return sum;
}

void GameDataManager::SetAcquireRewardAtOcean(int iType, int iReward) {
  // Kept in the manager, outside the tree, so these two values are not part of the saved game.
  _iAcquireRewardOceanType = iType;
  _iAcquireRewardOcean = iReward;
}

// ---- Inventory

void GameDataManager::InventoryInsert(int iItemID, int iCount, int iDay) {
  // An id without a table row is dropped with no error, as is each id while the table is not
  // loaded.
  if (const ItemInfo* item = ItemRow(iItemID)) InventoryData_Insert(*item, iCount, iDay);
}

void GameDataManager::InventoryData_Insert(const ItemInfo& item, int iCount, int iDay) {
  if (InventoryData* held = GetInventoryData(item._iItemID)) {
    // An item already held only gains count; its day and its in-use mark stay as they were. The
    // sum is made in 64 bits, so 2,147,483,647 + 1 stays at 2,147,483,647.
    held->_iCount = Saturated(int64_t{held->_iCount} + iCount);
    return;
  }
  auto& bag = _GameData._listInventoryData;
  bag.emplace_back(item._iItemID, iCount, iDay, item._iShopOrder);
  // The choice of which item is in use concerns just those that may be owned once; the rest are
  // finished here.
  if (item._iOwnLimit != 1) return;

  // The best of the kind is the one in use: by capacity for bags, by tier for the rest.
  InventoryData* chosen = nullptr;
  int best = 0;
  // These pointers aim into the bag, which is sound because nothing is added or removed after the
  // emplace above.
  std::vector<InventoryData*> kind;
  for (InventoryData& entry : bag) {
    const ItemInfo* row = ItemRow(entry._iItemID);
    if (!row || row->_iItemType != item._iItemType) continue;
    kind.push_back(&entry);
    const int value =
        item._iItemType == ItemInfoManager::kBagItemType ? row->_iFunctionValue : row->_iItemTier;
    // The first entry is taken whatever its value, even 0. After that only a higher value wins, so
    // a tie keeps the entry that came earlier: tiers 2, 3, 3 choose the second.
    if (!chosen || value > best) chosen = &entry, best = value;
  }
  // For a type outside these numbers the condition fails for each entry, so all of that kind are
  // marked as not in use.
  const bool usable = (item._iItemType >= 2 && item._iItemType <= 27) || item._iItemType == 32;
  for (InventoryData* entry : kind) entry->InventoryUse(entry == chosen && usable);
}

// Takes the full count or nothing: holding 2 and asking for 3 returns false and changes nothing.
// Taking 3 of 5 leaves 2. Taking the last ones removes the entry, except for an ingredient, which
// stays at 0.
bool GameDataManager::InventoryData_Delete(const ItemInfo& item, int iCount) {
  auto& bag = _GameData._listInventoryData;
  const auto entry = std::find_if(bag.begin(), bag.end(),
                                  [&](const InventoryData& held) { return held._iItemID == item._iItemID; });
  if (entry == bag.end() || entry->_iCount < iCount) return false;
  if (entry->_iCount > iCount) {
    entry->_iCount -= iCount;
  } else if (IsIngredient(entry->_iItemID)) {
    entry->_iCount = 0;
  } else {
    bag.erase(entry);
  }
  // Comes after the change so that the quests are checked against the new count.
  if (QuestManager::_this) QuestManager::_this->ProgressCheckReverse();
  return true;
}

bool GameDataManager::FindItemInventory(int iItemId) const {
  // An entry is enough, whatever its count, so an ingredient that has run out is still found.
  return std::any_of(_GameData._listInventoryData.begin(), _GameData._listInventoryData.end(),
                     [&](const InventoryData& entry) { return entry._iItemID == iItemId; });
}

// The pointer leads into the bag's vector, so it must not be kept across an insert or a delete.
InventoryData* GameDataManager::GetInventoryData(int iItemID) {
  for (InventoryData& entry : _GameData._listInventoryData)
    if (entry._iItemID == iItemID) return &entry;
  return nullptr;
}

int GameDataManager::GetInventoryCount() const {
  // Counts entries, not pieces: 20 of one item take one place. Ingredients take none, as they have
  // their own limit.
  return static_cast<int>(
      std::count_if(_GameData._listInventoryData.begin(), _GameData._listInventoryData.end(),
                    [](const InventoryData& entry) { return !IsIngredient(entry._iItemID); }));
}

// Goes through the bag and gives 0 when no bag item is held, where GetInventoryMaxCount goes
// through the item table and gives -1.
int GameDataManager::InventoryMaxCount() const {
  int most = 0;
  for (const InventoryData& entry : _GameData._listInventoryData)
    if (const ItemInfo* row = ItemRow(entry._iItemID);
        row && row->_iItemType == ItemInfoManager::kBagItemType)
      most = std::max(most, row->_iFunctionValue);
  return most;
}

namespace {

// The answer -1 means that nothing of this type is held or that the item table is not loaded.
// Callers must tell it apart from a real capacity.
int LargestHeld(const GameDataManager& manager, int type) {
  int most = -1;
  const ItemInfoManager* items = ItemInfoManager::Find();
  if (!items) return most;
  for (const ItemInfo& row : items->ItemList())
    if (row._iItemType == type && manager.FindItemInventory(row._iItemID))
      most = std::max(most, row._iFunctionValue);
  return most;
}

}  // namespace

int GameDataManager::GetInventoryMaxCount() const {
  return LargestHeld(*this, ItemInfoManager::kBagItemType);
}
int GameDataManager::GetIngredientMaxCount() const {
  return LargestHeld(*this, ItemInfoManager::kIngredientStorageType);
}

void GameDataManager::ItemShopInventoryInsert(int iItemID, int /*iCount*/) {
  if (const ItemInfo* item = ItemRow(iItemID)) ItemShopInventoryData_Insert(*item);
}

// The shop's list records just whether an item is there: a second insert does nothing and the
// count stays 1, which is why the count passed to ItemShopInventoryInsert is ignored.
void GameDataManager::ItemShopInventoryData_Insert(const ItemInfo& item) {
  if (!GetItemShopInventoryData(item._iItemID))
    _GameData._listItemShopInventoryData.emplace_back(item._iItemID, 1, 0, item._iShopOrder);
}

void GameDataManager::ItemShopInventoryData_Delete(const ItemInfo& item) {
  std::erase_if(_GameData._listItemShopInventoryData,
                [&](const InventoryData& entry) { return entry._iItemID == item._iItemID; });
}

InventoryData* GameDataManager::GetItemShopInventoryData(int iItemID) {
  for (InventoryData& entry : _GameData._listItemShopInventoryData)
    if (entry._iItemID == iItemID) return &entry;
  return nullptr;
}

// ---- Quests

QuestData* GameDataManager::GetQuestData(int iQuestIndex) {
  for (QuestData& quest : _GameData._listQuestData)
    if (quest._iQuestIndex == iQuestIndex) return &quest;
  return nullptr;
}

std::vector<QuestData*> GameDataManager::GetQuestDataByState(E_QUEST_STATE eQuestState) {
  std::vector<QuestData*> found;
  for (QuestData& quest : _GameData._listQuestData)
    if (quest._eQuestState == eQuestState) found.push_back(&quest);
  return found;
}

// Puts the quests whose state is above _1_ACCOMPLISH first and keeps the saved order within both
// groups. If only 16 of the quests 5, 7, 16 is above it, the result is 16, 5, 7. Indexes are
// stored rather than pointers, so the order survives when the quest list grows and moves.
void GameDataManager::SetQuestDataOrderByDescendingAccomplish() {
  std::vector<const QuestData*> order;
  for (const QuestData& quest : _GameData._listQuestData) order.push_back(&quest);
  std::stable_partition(order.begin(), order.end(), [](const QuestData* quest) {
    return quest->_eQuestState > E_QUEST_STATE::_1_ACCOMPLISH;
  });
  _listQuestDataOrderByDescendingAccomplish.clear();
  for (const QuestData* quest : order)
    _listQuestDataOrderByDescendingAccomplish.push_back(quest->_iQuestIndex);
}

// Thins out the display order alone; the quests stay in the tree, and the next call of
// SetQuestDataOrderByDescendingAccomplish lists them again.
void GameDataManager::RemoveUselessQuestData() {
  std::erase_if(_listQuestDataOrderByDescendingAccomplish, [&](int index) {
    const QuestData* quest = GetQuestData(index);
    if (!quest) return true;
    switch (quest->_eQuestState) {
      case E_QUEST_STATE::_0_RESET:
      case E_QUEST_STATE::_1_ACCOMPLISH:
      case E_QUEST_STATE::_4_PROCEEDING:
      case E_QUEST_STATE::_5_ACTIVATION:
        return false;
      default:
        return true;
    }
  });
}

std::vector<QuestData*> GameDataManager::GetQuestDataOrderByDescendingAccomplish() {
  std::vector<QuestData*> view;
  for (const int index : _listQuestDataOrderByDescendingAccomplish)
    if (QuestData* quest = GetQuestData(index)) view.push_back(quest);
  return view;
}

// ---- Islands

MapData& GameDataManager::GetMapData(int iAreaIndex) {
  auto& maps = _GameData._listMapData;
  // The reference leads into the tree, so what is written through it becomes part of the next
  // save.
  return maps[CheckedIndex(iAreaIndex, maps.size())];
}

void GameDataManager::SetMapData(int iAreaIndex, const MapData& map) { GetMapData(iAreaIndex) = map; }

int GameDataManager::SellPointIsland(int number) {
  // The thousands digit less one is the island: 203003002 gives 3 - 1 = 2. Digit 8 would give 7
  // but stands for island 8. A digit of 0 gives -1, so the caller has to check the range.
  const int island = number / 1000 % 10 - 1;
  return island == 7 ? 8 : island;
}

void GameDataManager::FriendsSellPointReset() {
  // On the loaded island through its live stand, so that its card shows it at once.
  for (int island = 0; island < kIslandCount; ++island)
    for (MapSellPoint& point : GetMapData(island)._listSellPoint)
      if (!point._strManagerName.empty() && point._iRoyalti > 4) {
        // Where the stand is live, it is told to drop its manager and the record is not touched
        // here. On the other islands the record is changed directly.
        if (AreaSellPoint* live = LiveSellPoint(island, point._iSellPointIndex)) {
          live->ManagerCancle();
          continue;
        }
        point._strManagerName.clear();
        point._iRoyalti = 1;
      }
}

void GameDataManager::SetFriendsSellPoint(int BranchNo, const std::string& strNick) {
  for (int island = 0; island < kIslandCount; ++island)
    for (MapSellPoint& point : GetMapData(island)._listSellPoint)
      if (point._iSellPointNumber == BranchNo) {
        if (AreaSellPoint* live = LiveSellPoint(island, point._iSellPointIndex)) {
          live->FriendManager(strNick);
          continue;
        }
        point._strManagerName = strNick;
        // A royalty of 5 is what marks a friend's stand: the other functions look for a manager's
        // name together with a value above 4, and going back to 1 ends it.
        point._iRoyalti = 5;
      }
}

// The list names the branches that stay linked. Stands that have a friend and are not in it lose
// the name and go back to a royalty of 1, so an empty list clears them all.
void GameDataManager::SetFriendsSellPoint(const std::vector<int>& listBranchNo) {
  auto& maps = _GameData._listMapData;
  std::vector<int> linked;
  for (int island = 0; island < static_cast<int>(maps.size()) && island < kIslandCount; ++island) {
    // Island 7 in the formula below would give 203008001, the base that island 8 uses, so numbers
    // are never made for the pirate island.
    if (island == GameDataDefine::kPirateIsland) continue;
    // Builds the number that SellPointIsland takes apart: island 2 with index 1 gives 203001001 +
    // 2000 + 1 = 203003002. On island 8, index 3 gives 203008004.
    const int base = island == 8 ? 203008001 : 203001001 + 1000 * island;
    for (const MapSellPoint& point : maps[island]._listSellPoint)
      if (!point._strManagerName.empty() && point._iRoyalti > 4)
        linked.push_back(base + point._iSellPointIndex);
  }
  for (const int number : linked) {
    if (Holds(listBranchNo, number)) continue;
    const int island = SellPointIsland(number);
    if (island < 0 || island >= static_cast<int>(maps.size())) continue;
    for (MapSellPoint& point : maps[island]._listSellPoint)
      if (point._iSellPointIndex + 1 == number % 10) {
        point._iRoyalti = 1;
        point._strManagerName.clear();
      }
  }
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
}

// ---- Library, boxes, stamps, oceans, pirates

void GameDataManager::SetLibraryData(const std::string& strTip) {
  const std::string key = GameScriptDefine::NamePart(strTip);
  const LibraryInfoManager* library = LibraryInfoManager::Find();
  // An empty key must stop here, or it would match table rows that have no key.
  if (key.empty() || !library) return;
  for (const LibraryInfo& row : library->GetLibraryInfo()) {
    if (row._strKey != key) continue;
    for (LibraryData& entry : _GameData._listLibrary)
      if (entry._iIndex == row._iIndex) entry._iState = 1;
  }
}

void GameDataManager::SetLibraryData(int ilibraryIndex) {
  // State 2 is set by index, where the version above finds its entries by the tip's key and sets
  // 1. An index that is not in the list changes nothing.
  for (LibraryData& entry : _GameData._listLibrary)
    if (entry._iIndex == ilibraryIndex) entry._iState = 2;
}

// Entered once however often the box is used, because SaveData takes the number of opened boxes
// from the length of this list.
void GameDataManager::UseMapBox(int iMapBoxIndex) { AddOnce(_GameData._listUseMapBox, iMapBoxIndex); }
bool GameDataManager::IsUseMapBox(int iMapBoxIndex) const {
  return Holds(_GameData._listUseMapBox, iMapBoxIndex);
}
// Makes the box count as unopened again, and the total in the ending data drops at the next
// SaveData.
void GameDataManager::DeleteMapBox(int iMapBoxIndex) { std::erase(_GameData._listUseMapBox, iMapBoxIndex); }
void GameDataManager::UseStampAcquire(int iStampAcquireIndex) {
  AddOnce(_GameData._listStampAcquire, iStampAcquireIndex);
}
bool GameDataManager::IsUseStampAcquire(int iStampAcquireIndex) const {
  return Holds(_GameData._listStampAcquire, iStampAcquireIndex);
}
// The list holds ocean 0 from the start of a new game, so adding 0 again has no effect.
void GameDataManager::SetOcean(int iOcean) { AddOnce(_GameData._listOcean, iOcean); }
bool GameDataManager::IsPirate(int iLevel) const { return Holds(_GameData._listPirateShip, iLevel); }

}  // namespace squeeze
