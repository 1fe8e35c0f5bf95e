/*
 * Exercises the game's state through the SaveTest fixture: money, records, the bag, quests,
 * islands and small progress lists, and how they survive saving and loading. Many tests change the
 * state through data, save it, and then read the file again with SavedGame, which tells what is on
 * disk apart from what is in memory. Where loading is tested, memory is reset or spoiled first, so
 * that a right value can come from the file alone. A few plain tests cover records that need no
 * fixture.
 */
#include "core/game_data_manager.h"

#include <nlohmann/json.hpp>

#include "core/rules/game_save_data_patch_manager.h"
#include "core/save/combined_save.h"
#include "core/save/save_test.h"
#include "core/tables/island_service_tables.h"
#include "engine/platform/clock.h"

namespace squeeze {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads the file afresh on each call. The file must exist and parse, since both results are
// dereferenced unchecked.
Json SavedGame() { return *ReadJson(*ReadFile(SaveFiles::PathOf("save0"))); }

TEST_F(SaveTest, CurrenciesAreCappedAfterA64BitSumAndExperienceSaturates) {
  data->SetGold(int64_t{GameDataManager::kCurrencyCap} + 1);
  EXPECT_EQ(data->GetGold(), GameDataManager::kCurrencyCap);
  // Two large balances added would wrap to a negative number in 32 bits.
  data->SetCp(int64_t{1'500'000'000} + 1'500'000'000);
  EXPECT_EQ(data->GetCp(), GameDataManager::kCurrencyCap);
  // The cap works upwards only. A negative balance is kept, while the cumulative record stays at
  // the highest gold reached.
  data->SetGold(-5);
  EXPECT_EQ(data->GetGold(), -5);
  EXPECT_EQ(data->GetGameData()._CumulativeData._iGold, GameDataManager::kCurrencyCap);
  // The sum of 4,000,000,000 is above the 32-bit maximum of 2,147,483,647, where experience stops.
  // It does not use the currency cap.
  data->SetXp(int64_t{2'000'000'000} + 2'000'000'000);
  EXPECT_EQ(data->GetXp(), std::numeric_limits<int32_t>::max());
}

TEST_F(SaveTest, BestValuesOnlyRise) {
  struct Result {
    int _iCool, _iBad, _iBranchRoyalty, _iCombo, _iSales;
  };
  data->UpdateCumulativeData(1, Result{4, 2, 30, 12, 3000});
  data->UpdateCumulativeData(1, Result{3, 1, 10, 5, 100});
  // The first argument decides where combo and sales go. With 1 they reach the waffle records;
  // with 7 the 99 and 99999 leave those records and the juice combo alone, yet the cool count
  // still rises to 9.
  data->UpdateCumulativeData(7, Result{9, 0, 0, 99, 99999});
  // A reference, so the CP record checked below reflects the SetCp calls made after this line.
  const CumulativeData& best = data->GetGameData()._CumulativeData;
  EXPECT_EQ(best._iCoolCount, 9);
  EXPECT_EQ(best._iBadCount, 2);
  EXPECT_EQ(best._iRoyalti, 30);
  EXPECT_EQ(best._iComboWaffle, 12);
  EXPECT_EQ(best._iSalesWaffle, 3000);
  EXPECT_EQ(best._iComboJuice, 0);
  data->SetCp(300);
  data->SetCp(100);
  EXPECT_EQ(best._iCp, 300);
}

TEST_F(SaveTest, TheOldShipReadsAsIslandZeroAndIsNeverSaved) {
  data->GetMapData(0)._listCharacter.push_back({GameDataManager::kAvatar, true, {}, {}});
  data->GetMapData(0)._iPopularityLevel = 4;
  data->SetAreaIndex(GameDataManager::kOldShipArea);
  EXPECT_EQ(data->GetMapCharacter().size(), 1u);
  EXPECT_EQ(data->GetPopularityLevel(), 4);
  // The island save is refused inside; a retry writes the tree, but never the 10.
  EXPECT_FALSE(data->SaveDataToServer());
  data->SaveFailPopupResult(1);
  EXPECT_EQ(SavedGame()["_iAreaIndex"], 0);
  // The file holds 0 while memory keeps the ship's own index, so saving must not change the area
  // the player is in.
  EXPECT_EQ(data->GetAreaIndex(), GameDataManager::kOldShipArea);
}

TEST_F(SaveTest, TheRestartAfterAnEndingKeepsMoneyLibraryAndEndings) {
  PlayALittle();
  data->GetGameData()._bCharge = true;
  data->SetLibraryData(7);
  data->GetGameData()._bResetData = true;
  ASSERT_TRUE(data->SaveDataToServer());

  // The restart's own save fails: the old game is on disk, still marked, and the next load tries again.
  SetWriteFaultForTests(
      [calls = 0](const Path&, WriteStep step) mutable { return step == WriteStep::Create && ++calls > 9; });
  // Clears memory, so that what follows has to come from the files.
  data->InitGameData();
  // The load succeeds even though the restart could not be saved.
  ASSERT_TRUE(data->LoadData());
  EXPECT_EQ(SavedGame()["_bResetData"], true);
  EXPECT_EQ(SavedGame()["_listMapData"][6]["_listSellPoint"][1]["_strManagerName"], "Jun");
  EXPECT_EQ(games->GetMainGameData()._iJuicePopularity, 0);

  // With writing restored, the same load carries the restart through and clears the mark on disk.
  SetWriteFaultForTests(nullptr);
  ASSERT_TRUE(data->LoadData());
  EXPECT_EQ(SavedGame()["_bResetData"], false);
  EXPECT_EQ(data->GetGold(), 1234);
  EXPECT_EQ(data->GetCp(), 56);
  EXPECT_TRUE(data->GetGameData()._bCharge);
  // Library numbers start at 1 and the list at 0, so book 7 is entry 6. State 2 is what
  // SetLibraryData(7) gave it.
  EXPECT_EQ(data->GetLibraryData()[6]._iState, 2);
  EXPECT_THAT(data->GetEndingData()._listClearEnding, ElementsAre(E_ENDING::EXPLORER));
  EXPECT_THAT(cash->GetCashData()->_listPurchaseCashItem, ElementsAre(109015));
  EXPECT_THAT(cash->GetCashData()->_listLimitTime, IsEmpty());
  // Island progress is not carried over: the manager Jun, still in the file after the failed
  // attempt, is gone.
  EXPECT_EQ(data->GetMapData(6)._listSellPoint[1]._strManagerName, "");
  EXPECT_EQ(data->GetAreaIndex(), 0);
}

TEST_F(SaveTest, AWreckAtSeaIsSavedBeforeTheUpload) {
  // No separate save is called here, so the flag can have reached the file through this call
  // alone.
  data->SaveDataToOcean(true);
  EXPECT_EQ(SavedGame()["_bDestroyShip"], true);
  // With only the game's own file there, the combined object holds it alone.
  for (const std::string_view name : SaveFiles::kGameFiles)
    if (name != "save0") SaveFiles::Delete(name);
  const Json combined = CombinedSave::GetGameDataToJson();
  EXPECT_EQ(combined.size(), 1u);
  EXPECT_TRUE(combined.contains("save0"));
}

TEST_F(SaveTest, AFileFromBeforeSomeFieldsIsRepaired) {
  ASSERT_TRUE(data->SaveData(true));
  Json old = SavedGame();
  // Two kinds of old file in one: a section that is missing and a value that is there but zero.
  old.erase("_EndingData");
  old["_UserInfoData"]["_iDayCustomer"] = 0;
  ASSERT_TRUE(WriteFileSafely(SaveFiles::PathOf("save0"), WriteJson(old)));
  // Spoils the value in memory. The 0 after loading shows that a missing section is filled with
  // fresh data and does not keep what was there before.
  data->GetEndingData()._iClearDay = 9;
  ASSERT_TRUE(data->LoadData());
  EXPECT_EQ(data->GetUserInfoData()._iDayCustomer, 5);
  EXPECT_EQ(data->GetEndingData()._iClearDay, 0);
}

TEST_F(SaveTest, TheSaveCountsTheEndingsProgress) {
  data->GetQuestData()[0].QuestUpdate(E_QUEST_STATE::_3_COMPLETE);
  data->GetQuestData()[4].QuestUpdate(E_QUEST_STATE::_3_COMPLETE);
  data->GetMapData(2)._iPopularityLevel = 3;
  data->GetMapData(8)._iPopularityLevel = 2;
  data->UseMapBox(5);
  data->SetDay(12);
  ASSERT_TRUE(data->SaveData(true));
  // These figures are worked out during the save: two completed quests, popularity 3 + 2 = 5 over
  // the islands, one opened box, and the current day as the clear day.
  const Json ending = SavedGame()["_EndingData"];
  EXPECT_EQ(ending["_iCompleteQuestCount"], 2);
  EXPECT_EQ(ending["_iSumPopularityCount"], 5);
  EXPECT_EQ(ending["_iOpenedBoxCount"], 1);
  EXPECT_EQ(ending["_iClearDay"], 12);
}

// ---- The bag

TEST_F(SaveTest, TheBestItemOfAKindIsTheOneInUse) {
  const ItemInfo tier2 = Item(107009002, 9, 2, 0, 1, 30), tier3 = Item(107009003, 9, 3, 0, 1, 31),
                 otherTier3 = Item(107009013, 9, 3, 0, 1, 32), chart = Item(107030001, 30, 1, 0, 1, 33);
  // The rows are copied before emplace replaces the table that holds them.
  List<ItemInfo> rows = items->ItemList();
  rows.insert(rows.end(), {tier2, tier3, otherTier3, chart});
  items.emplace(std::move(rows));
  data->InventoryData_Insert(tier2, 1, 0);
  data->InventoryData_Insert(tier3, 1, 0);
  // An equal tier does not take over. 107009013 arrives second at tier 3, so 107009003 stays in
  // use.
  data->InventoryData_Insert(otherTier3, 1, 0);
  EXPECT_FALSE(data->GetInventoryData(tier2._iItemID)->_bUse);
  EXPECT_TRUE(data->GetInventoryData(tier3._iItemID)->_bUse);
  EXPECT_FALSE(data->GetInventoryData(otherTier3._iItemID)->_bUse);
  // Charts are never "in use".
  data->InventoryData_Insert(chart, 1, 0);
  EXPECT_FALSE(data->GetInventoryData(chart._iItemID)->_bUse);

  // Bags go by what they hold, not by tier.
  data->InventoryInsert(107021002, 1, 0);
  EXPECT_TRUE(data->GetInventoryData(107021002)->_bUse);
  EXPECT_FALSE(data->GetInventoryData(107021001)->_bUse);
  // The capacity is that of the bag in use, so it changes with the better bag.
  EXPECT_EQ(data->GetInventoryMaxCount(), 18);

  // A second one of the same id only adds to the count.
  data->InventoryInsert(tier2._iItemID, 2, 7);
  EXPECT_EQ(data->GetInventoryData(tier2._iItemID)->_iCount, 3);
  // The 7 passed with the second insert is dropped, and the limit from the first one stands.
  EXPECT_EQ(data->GetInventoryData(tier2._iItemID)->_iLimitUseDay, 0);
}

TEST_F(SaveTest, RemovingMoreThanIsHeldChangesNothing) {
  const ItemInfo& ingredient = *items->ItemID(117002003);
  const ItemInfo& drop = *items->ItemID(107001004);
  data->InventoryData_Insert(ingredient, 4, 0);
  data->InventoryData_Insert(drop, 2, 0);
  // Asking for 3 of 2 fails as a whole and does not take the 2 that are there.
  EXPECT_FALSE(data->InventoryData_Delete(drop, 3));
  EXPECT_EQ(data->GetInventoryData(drop._iItemID)->_iCount, 2);
  EXPECT_TRUE(data->InventoryData_Delete(drop, 2));
  EXPECT_FALSE(data->FindItemInventory(drop._iItemID));
  // An ingredient used up keeps its row with a count of 0 and still fills its slot, whereas the
  // drop's row above disappeared with its last piece.
  const int slots = data->GetInventoryCount();
  EXPECT_TRUE(data->InventoryData_Delete(ingredient, 4));
  EXPECT_TRUE(data->FindItemInventory(ingredient._iItemID));
  EXPECT_EQ(data->GetInventoryData(ingredient._iItemID)->_iCount, 0);
  EXPECT_EQ(data->GetInventoryCount(), slots);
  // An id that the table does not know is ignored.
  data->InventoryInsert(999, 1, 0);
  EXPECT_FALSE(data->FindItemInventory(999));
}

TEST_F(SaveTest, WithoutABagTheTwoCapacitiesDiffer) {
  data->InventoryData_Delete(*items->ItemID(107021001), 1);
  // Callers cannot swap these two: without a bag one answers 0 and the other -1.
  EXPECT_EQ(data->InventoryMaxCount(), 0);
  EXPECT_EQ(data->GetInventoryMaxCount(), -1);
  data->ItemShopInventoryInsert(107021002, 5);
  EXPECT_EQ(data->GetItemShopInventoryData().size(), 1u);
}

TEST(MapInfoCharacter, ReadsAPlacementLine) {
  // Fields are separated by stars and the first is skipped. The seventh decides about moving: 1
  // here means yes, and the 2 in the later line means no.
  const MapInfoCharacter moving("x*3*7*15*32*0*1*4*1");
  EXPECT_EQ(moving._iCharacterIndex, 3);
  EXPECT_EQ(moving._iCharacterImageIndex, 7);
  EXPECT_EQ(moving._iPositionX, 15);
  EXPECT_EQ(moving._iPositionY, 32);
  EXPECT_TRUE(moving._bMove);
  EXPECT_EQ(moving._iMoveRange, 4);
  EXPECT_TRUE(moving._bEnable);
  EXPECT_FALSE(MapInfoCharacter("x*3*7*15*32*0*2*4*1")._bMove);
  // Reading ends at the first field that is not a number. The index before it is kept, and the
  // rest stay at their defaults.
  const MapInfoCharacter broken("x*3*seven");
  EXPECT_EQ(broken._iCharacterIndex, 3);
  EXPECT_EQ(broken._iCharacterImageIndex, 0);
  EXPECT_FALSE(broken._bEnable);
}

TEST(InventoryData, RunsOutOnTheDayOfItsLimit) {
  // The third argument is the limit in days. A limit of 0 means the item is kept for good.
  InventoryData lent(107025001, 1, 7, 0), kept(107002001, 1, 0, 0);
  // Each call uses up one day. Six calls pass, and the seventh reaches the limit and returns true.
  for (int day = 1; day < 7; ++day) EXPECT_FALSE(lent.InventoryUseDay());
  EXPECT_TRUE(lent.InventoryUseDay());
  EXPECT_EQ(lent._iUseDay, 7);
  EXPECT_FALSE(kept.InventoryUseDay());
  // Without a limit the days are not even counted.
  EXPECT_EQ(kept._iUseDay, 0);
}

// ---- Quests

TEST_F(SaveTest, TheQuestViewPutsResetAndAccomplishedQuestsLast) {
  auto& quests = data->GetQuestData();
  quests = {{5, E_QUEST_STATE::_1_ACCOMPLISH, 1},
            {7, E_QUEST_STATE::_4_PROCEEDING, 1},
            {9, E_QUEST_STATE::_1_ACCOMPLISH, 1},
            {11, E_QUEST_STATE::_3_COMPLETE, 1}};
  data->SetQuestDataOrderByDescendingAccomplish();
  auto indices = [&] {
    std::vector<int> order;
    for (const QuestData* quest : data->GetQuestDataOrderByDescendingAccomplish())
      order.push_back(quest->_iQuestIndex);
    return order;
  };
  // Quests 5 and 9 are accomplished and move behind the others. Within both groups the order of
  // the list is kept.
  EXPECT_THAT(indices(), ElementsAre(7, 11, 5, 9));
  // Removes the completed quest 11, and the view loses it too without being sorted again.
  data->RemoveUselessQuestData();
  EXPECT_THAT(indices(), ElementsAre(7, 5, 9));
  // The view shares the records.
  data->GetQuestData(9)->QuestUpdate(E_QUEST_STATE::_5_ACTIVATION);
  EXPECT_EQ(data->GetQuestDataOrderByDescendingAccomplish().back()->_eQuestState,
            E_QUEST_STATE::_5_ACTIVATION);
  EXPECT_EQ(data->GetQuestData(200), nullptr);
  EXPECT_THAT(data->GetQuestDataByState(E_QUEST_STATE::_8_NONE), IsEmpty());
}

TEST_F(SaveTest, AQuestIsStampedInSecondsSince2018) {
  Clock::SetUnixTime(1514764801);  // 2018-01-01 00:00:01 on the test clock's zone
  // The year began at 1514764800 on this clock, which leaves 1.
  EXPECT_EQ(QuestData(0, E_QUEST_STATE::_2_NOT_OBTAIN, 1)._iQuestSort, 1);
}

TEST_F(SaveTest, AQuestTakesItsTitleFromItsKeyword) {
  EXPECT_EQ(QuestData(0, E_QUEST_STATE::_2_NOT_OBTAIN, 1)._strQuestTitle, "2레벨");
  // A quest that has no title to look up shows its number as text.
  EXPECT_EQ(QuestData(500, E_QUEST_STATE::_2_NOT_OBTAIN, 1)._strQuestTitle, "500");
}

// ---- Islands

TEST_F(SaveTest, FriendsManageSellPointsByNumber) {
  // Gives the sell points their numbers. It must run first, because the calls below find points by
  // number.
  GameSaveDataPatchManager::Patch0_2(data->GetGameData());
  data->SetFriendsSellPoint(203003002, "Ara");  // island 2, point 1
  data->SetFriendsSellPoint(203008004, "Bo");   // island 8 by its thousands digit
  data->SetFriendsSellPoint(999, "Nobody");
  EXPECT_EQ(data->GetMapData(2)._listSellPoint[1]._strManagerName, "Ara");
  EXPECT_EQ(data->GetMapData(2)._listSellPoint[1]._iRoyalti, 5);
  EXPECT_EQ(data->GetMapData(8)._listSellPoint[3]._strManagerName, "Bo");

  // A manager hired for CP has no name and stays.
  data->GetMapData(0)._listSellPoint[0]._iRoyalti = 5;
  // The list names the points that keep their friend. Bo's point is not in it, so its royalty
  // falls back to 1.
  data->SetFriendsSellPoint(std::vector<int>{203003002});
  EXPECT_EQ(data->GetMapData(2)._listSellPoint[1]._strManagerName, "Ara");
  EXPECT_EQ(data->GetMapData(8)._listSellPoint[3]._iRoyalti, 1);
  data->FriendsSellPointReset();
  EXPECT_EQ(data->GetMapData(2)._listSellPoint[1]._strManagerName, "");
  EXPECT_EQ(data->GetMapData(2)._listSellPoint[1]._iRoyalti, 1);
  EXPECT_EQ(data->GetMapData(0)._listSellPoint[0]._iRoyalti, 5);
}

TEST_F(SaveTest, ThePatchesNumberSellPointsAndCarryManagersToIslandEight) {
  GameData& game = data->GetGameData();
  GameSaveDataPatchManager::Patch0_2(game);
  // The thousands digit is the island plus one for islands 0 to 6, so 203001004 is on island 0.
  // Island 8 uses the digit 8, and 0 means no number. The last digits do not always follow the
  // position: the first point of island 4 ends in 004.
  EXPECT_EQ(game._listMapData[0]._listSellPoint[3]._iSellPointNumber, 203001004);
  EXPECT_EQ(game._listMapData[6]._listSellPoint[2]._iSellPointNumber, 203007003);
  EXPECT_EQ(game._listMapData[4]._listSellPoint[0]._iSellPointNumber, 203005004);
  EXPECT_EQ(game._listMapData[5]._listSellPoint[5]._iSellPointNumber, 0);
  EXPECT_EQ(game._listMapData[7]._listSellPoint[1]._iSellPointNumber, 0);
  EXPECT_EQ(game._listMapData[8]._listSellPoint[0]._iSellPointNumber, 203008003);

  auto& pirate = game._listMapData[7]._listSellPoint;
  auto& tower = game._listMapData[8]._listSellPoint;
  // Three cases for the move from island 7 to 8: Jun has a royalty of 5 and a target at 1, so he
  // moves. Min has just 4, and Seo's target is at 0, so both stay behind.
  pirate[1] = {1, 0, true, 5, 5, false, 5, 0, "Jun"};
  pirate[2] = {2, 0, true, 5, 5, false, 4, 0, "Min"};
  tower[1]._iRoyalti = tower[2]._iRoyalti = 1;
  tower[3]._iRoyalti = 0;
  pirate[3] = {3, 0, true, 5, 5, false, 5, 0, "Seo"};
  GameSaveDataPatchManager::Patch0_1(game);
  // The second run must leave the result of the first as it is.
  GameSaveDataPatchManager::Patch0_1(game);
  EXPECT_EQ(tower[1]._strManagerName, "Jun");
  EXPECT_EQ(tower[1]._iRoyalti, 5);
  EXPECT_EQ(tower[2]._strManagerName, "");
  EXPECT_EQ(tower[3]._strManagerName, "");
}

// ---- Small lists

TEST_F(SaveTest, ProgressListsHoldEachIndexOnce) {
  data->UseMapBox(5);
  data->UseMapBox(5);
  EXPECT_THAT(data->GetGameData()._listUseMapBox, ElementsAre(5));
  data->DeleteMapBox(5);
  // Deleting a box that is not in the list does nothing.
  data->DeleteMapBox(6);
  EXPECT_FALSE(data->IsUseMapBox(5));
  data->SetOcean(0);
  data->SetOcean(4);
  EXPECT_THAT(data->GetGameData()._listOcean, ElementsAre(0, 4));
  data->UseStampAcquire(2);
  EXPECT_TRUE(data->IsUseStampAcquire(2));
  EXPECT_TRUE(data->IsPirate(0));
  // Being in the ocean list is not enough for IsPirate, since 4 was added there as well.
  EXPECT_FALSE(data->IsPirate(4));
  data->SetLibraryData(7);
  EXPECT_EQ(data->GetLibraryData()[6]._iState, 2);
}

TEST_F(SaveTest, TheAdBoxTimeAddsUpUntilReset) {
  data->SetAdObjectBoxTime(2.5f);
  data->SetAdObjectBoxTime(2.5f);
  EXPECT_EQ(data->GetAdObjectBoxTime(), 5.0f);
  // Zero is the reset. Other values are added, as 2.5 + 2.5 = 5 above.
  data->SetAdObjectBoxTime(0);
  EXPECT_EQ(data->GetAdObjectBoxTime(), 0.0f);
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

TEST_F(SaveTest, ATipUnlocksItsBooksEvenWhenRead) {
  // Books 3 and 9 share a keyword, so one tip has to reach both.
  const LibraryInfoManager library(List<LibraryInfo>{{3, "포운신전"}, {4, "상자"}, {9, "포운신전"}});
  // Marks book 3 as read, state 2. The tip then sets it back to 1, the same as book 9, which was
  // untouched.
  data->SetLibraryData(3);
  data->SetLibraryData("팁_포운신전");
  // Neither an unknown keyword nor a text without the tip prefix changes a book, so book 4 stays
  // at 0.
  data->SetLibraryData("팁_없는팁");
  data->SetLibraryData("no keyword");
  std::vector<int> states;
  for (const LibraryData& entry : data->GetLibraryData()) states.push_back(entry._iState);
  EXPECT_EQ(states[2], 1);
  EXPECT_EQ(states[3], 0);
  EXPECT_EQ(states[8], 1);
}

TEST_F(SaveTest, LoginChoosesBetweenTheNewGameAndTheFiles) {
  data->LoadGame();
  EXPECT_FALSE(data->IsSceneLoadAsked());

  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  // Puts memory back to a new game, so the 1234 gold below must come from the files.
  data->InitGameData();
  data->SetActionLoadGame(false);
  data->LoadGame();
  EXPECT_EQ(data->GetGold(), 1234);
  EXPECT_TRUE(data->IsSceneLoadAsked());

  data->InitGameData();
  // With true LoadGame begins a new game with 350 gold although the files are still there. With
  // false, as above, it reads them.
  data->SetActionLoadGame(true);
  data->LoadGame();
  EXPECT_EQ(data->GetGold(), 350);
}

}  // namespace
}  // namespace squeeze
