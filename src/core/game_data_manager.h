#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/platform/files.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

struct ItemInfo;

// The scene that the loading screen leads to.
inline constexpr const char* kGameScene = "Scenes/Scene_Game";

// The one owner of the island game's saved state. It lives from the title to the return to the title, across
// every scene, and always holds a tree: a new game until something is loaded. Other code edits the records
// it hands out in place; the five masked counters change only through its setters.
class GameDataManager : public Component {
 public:
  static constexpr std::string_view kFile = "save0";
  static constexpr const char* kTitleScene = "Scenes/Scene_Title_Network";
  // The developer's start menu, which plays without a server client.
  static constexpr const char* kMenuScene = "Scenes/Scene_Menu";
  static constexpr int kIslandCount = 9;
  // The area index while the player is inside the old ship. It never reaches a file.
  static constexpr int kOldShipArea = 10;
  static constexpr int kCurrencyCap = 1999999999;
  static constexpr int kAvatar = 55;
  static constexpr int kFirstIngredient = 117002001;

  static inline Ref<GameDataManager> _this;
  // Copies the loaded island (viewport, stands, object options) into the tree; the island's registry sets
  // it, and every save runs it first.
  Action<> _actionSaveArea;
  // Set by the old ship from the first step aboard until the player stands on the home island again.
  bool _bSaveRefusedAboard = false;

  GameData& GetGameData() { return _GameData; }

  // ---- New game, loading
  // Makes a new game the live tree.
  void InitGameData();
  // After login: a first start shows the new game, with fresh stand, mini-game and cash-shop records; a
  // returning player loads every file.
  void SetActionLoadGame(bool bFirst);
  // Does what SetActionLoadGame chose, if it chose.
  void LoadGame();
  // The stand, mini-game, device and cash-shop files, then "save0.sav".
  void LoadDataAll();
  // Reads "save0.sav" and, when it reads, makes it the live tree and loads the game. A missing file changes
  // nothing; a bad one is reported and left as it is, and the game waits for the player to reset it.
  bool LoadData();
  bool ReadFile();
  // A developer's start from a packaged game, "Save/save0_<index>", which no repair touches.
  bool LoadData(int iIndex);
  // The tree cannot be played: its file was unreadable, or it has not nine islands.
  bool GameDataLoadFailedCheck() const;
  // The player chose to reset unplayable data (1), which is asked once more, or declined.
  void PopupReturn_GameDataLoadFail(int iResult);
  // The player confirmed the reset (1), or declined.
  void PopupReturn_DataInit(int iResult);
  // The restart after an ending: a new game that keeps money, purchases, library and endings.
  void ResetSaveFileInfo();
  // Lays the loading screen over the title and loads the game scene behind it, the bar easing toward the
  // load's progress; the game scene shows once the bar is full. Unusable data stop it at the popup. Kept, the
  // screen stays over the island until it shows, which refuses the island's arrival save.
  void LoadScene() { LoadScene(true); }
  void LoadScene(bool bKeepScreen);
  bool IsSceneLoadAsked() const { return _bSceneLoadAsked; }

  // ---- Saving. Every save point writes the whole set as one: either every file changes or none.
  // Copies the island into the tree, and writes "save0.sav" alone when asked to.
  bool SaveData(bool bSave);
  // The island's save point: false when refused, offline, or when the write failed, which the player is
  // told. Nothing is uploaded unless every file was written.
  bool SaveDataToServer();
  void SaveDataToServerAction() { SaveDataToServer(); }
  void SaveDataToOcean(bool bDead);
  bool SaveDataToServer_LoadingScene();
  // Destroys every manager that outlives scenes and loads the title, which makes them anew.
  static void ReturnTitleScene();
  static void ReturnMenuScene();
  // The eight game files and the device's, as withdrawal removes them.
  static void RemoveAllData();
  // Tells the player that the game could not be saved, offering a retry.
  void SaveFailPopup();
  void SaveFailPopupResult(int iResult);
  // Every file of the set, this one's last but the device's and the cash shop's.
  bool WriteSaveSet();
  // The text of "save0.sav", as it would be written now.
  std::string SaveText();

  // ---- Masked counters. Gold and CP are capped; sums are made in 64 bits first.
  int GetGold() const;
  int GetCp() const;
  int GetDay() const;
  int GetXp() const;
  int GetHp() const;
  // The player's level for the experience earned.
  int GetPlayerLevel() const;
  void SetGold(int64_t iGold);
  void SetCp(int64_t iCp);
  void SetDay(int iDay);
  // Saturates rather than wrapping.
  void SetXp(int64_t iXp);
  void SetHp(int iHp);

  // ---- Profile, statistics and plain values
  UserInfoData& GetUserInfoData() { return _GameData._UserInfoData; }
  void SetUserInfoData(const UserInfoData& data) { _GameData._UserInfoData = data; }
  EndingData& GetEndingData() { return _GameData._EndingData; }
  // Best gold and CP; they only rise.
  void UpdateCumulativeData(int iGold, int iCp);
  // After a stand game, 0 juice or 1 waffle, from its result (`_iCool`, `_iBad`, `_iBranchRoyalty`,
  // `_iCombo`,
  // `_iSales`).
  template <class Result>
  void UpdateCumulativeData(int iGameIndex, const Result& data) {
    RaiseStandBests(iGameIndex, data._iCool, data._iBad, data._iBranchRoyalty, data._iCombo, data._iSales);
  }
  void UpdateCumulativeData_SalesDelivery(int iSalesDelivery);
  int GetAreaIndex() const { return _GameData._iAreaIndex; }
  void SetAreaIndex(int iAreaIndex) { _GameData._iAreaIndex = iAreaIndex; }
  // The island that current-island look-ups read: the old ship counts as island 0.
  int CurrentIsland() const;
  const Vec3& GetAreaViewport() const { return _GameData._vecAreaViewport; }
  int GetIngrediant() const { return _GameData._iIngredient; }
  void SetIngrediant(int iIngrediant) { _GameData._iIngredient = iIngrediant; }
  bool GetAdObjectBox() const { return _GameData._bAdBox; }
  void SetAdObjectBox(bool bAdObjectBox) { _GameData._bAdBox = bAdObjectBox; }
  float GetAdObjectBoxTime() const { return _GameData._fAdBoxTime; }
  // 0 starts the count again; anything else adds to it.
  void SetAdObjectBoxTime(float fAdObjectTime);
  int GetPopularityLevel() const;
  int GetPopularityXp() const;
  int GetPopularityLevelSum() const;
  int GetManagerCount() const { return _iManagerCount; }
  void SetManagerCount(int iManagerCount) { _iManagerCount = iManagerCount; }
  void SetAcquireRewardAtOcean(int iType, int iReward);
  int GetAcquireRewardAtOcean() const { return _iAcquireRewardOcean; }
  int GetAcquireRewardAtOceanType() const { return _iAcquireRewardOceanType; }

  // ---- The bag (ingredients too) and the item shop's unlocked items. Ids the item table lacks are ignored.
  void InventoryInsert(int iItemID, int iCount, int iDay);
  // Adds to an entry of that id, or makes one; for items owned once, picks the best of the kind to use.
  void InventoryData_Insert(const ItemInfo& item, int iCount, int iDay);
  // False, changing nothing, for more than is held. A used-up ingredient keeps its entry at 0.
  bool InventoryData_Delete(const ItemInfo& item, int iCount);
  bool FindItemInventory(int iItemId) const;
  std::vector<InventoryData>& GetInventoryData() { return _GameData._listInventoryData; }
  InventoryData* GetInventoryData(int iItemID);
  // Bag slots in use; ingredients take none.
  int GetInventoryCount() const;
  // The bag's capacity: 0 without a bag item here, -1 there.
  int InventoryMaxCount() const;
  int GetInventoryMaxCount() const;
  int GetIngredientMaxCount() const;
  void ItemShopInventoryInsert(int iItemID, int iCount);
  void ItemShopInventoryData_Insert(const ItemInfo& item);
  void ItemShopInventoryData_Delete(const ItemInfo& item);
  std::vector<InventoryData>& GetItemShopInventoryData() { return _GameData._listItemShopInventoryData; }
  InventoryData* GetItemShopInventoryData(int iItemID);

  // ---- Quests, and the view that puts those reset or accomplished last
  std::vector<QuestData>& GetQuestData() { return _GameData._listQuestData; }
  QuestData* GetQuestData(int iQuestIndex);
  std::vector<QuestData*> GetQuestDataByState(E_QUEST_STATE eQuestState);
  void SetQuestDataOrderByDescendingAccomplish();
  void RemoveUselessQuestData();
  // Resolved afresh from the live list, so a quest's later changes show.
  std::vector<QuestData*> GetQuestDataOrderByDescendingAccomplish();

  // ---- Islands and the friends who manage their sell points
  MapData& GetMapData(int iAreaIndex);
  std::vector<MapData>& GetMapDataList() { return _GameData._listMapData; }
  void SetMapData(int iAreaIndex, const MapData& map);
  std::vector<MapDataCharacter>& GetMapCharacter() { return GetMapData(CurrentIsland())._listCharacter; }
  // The island of a sell point's number; the thousands digit 8 is island 8.
  static int SellPointIsland(int number);
  void FriendsSellPointReset();
  void SetFriendsSellPoint(int BranchNo, const std::string& strNick);
  // Unlinks every friend whose sell point is not listed, numbering the points plainly by their index.
  void SetFriendsSellPoint(const std::vector<int>& listBranchNo);

  // ---- Library, boxes, stamps, oceans and pirates: each index at most once
  std::vector<LibraryData>& GetLibraryData() { return _GameData._listLibrary; }
  // Unlocks the books of a tip keyword such as "팁_포운신전", as unread even when they were read.
  void SetLibraryData(const std::string& strTip);
  // Marks the book read, locked or not.
  void SetLibraryData(int ilibraryIndex);
  void UseMapBox(int iMapBoxIndex);
  bool IsUseMapBox(int iMapBoxIndex) const;
  void DeleteMapBox(int iMapBoxIndex);
  void UseStampAcquire(int iStampAcquireIndex);
  bool IsUseStampAcquire(int iStampAcquireIndex) const;
  void SetOcean(int iOcean);
  bool IsPirate(int iLevel) const;

  // Set by the data reset: the next island save writes the tree as it is.
  bool _bResetSaveFileInfo = false;

 private:
  void OnCreated() override;
  void OnStart() override { InitGameData(); }

  // Whether the save points may run now: stand game, mini-game tutorial, ocean, loading screen, old ship.
  bool IsSaveRefused() const;
  void RaiseStandBests(int game, int cool, int bad, int royalty, int combo, int sales);
  void RepairAfterRead();
  Routine IE_LoadScene(bool bKeepScreen);

  GameData _GameData;
  void (GameDataManager::*_actionLoadGame)() = nullptr;
  std::vector<int> _listQuestDataOrderByDescendingAccomplish;  // quest indices
  int _iManagerCount = 0;
  int _iAcquireRewardOcean = 0;
  int _iAcquireRewardOceanType = 0;
  // "save0.sav" did not read. It stays as it is, unsaved over, until the player resets.
  bool _bLoadFailed = false;
  bool _bSceneLoadAsked = false;
  RoutineHandle _coLoadScene;
};

}  // namespace squeeze
