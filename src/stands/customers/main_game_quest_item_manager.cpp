/*
 * Decides which items customers leave behind during a stand game and puts them in the player's
 * bag. The two load methods first narrow their tables to the rows that quest state, island, day
 * and owned count still allow; without those lists a drop does nothing. DropItem then tries the
 * quest items and falls back to DropNormalItemCheck, which rolls for an ordinary item. Both ways
 * record what was given in _listItemSaved, and they shorten their own list as limits are reached.
 */
#include "stands/customers/main_game_quest_item_manager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/table_reader.h"
#include "core/util/function_manager.h"
#include "engine/platform/random.h"
#include "field/area/area_manager.h"
#include "shell/popups/toast_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_customer_manager.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

std::string TableName(const std::string& table) {
  return table + FunctionManager::GetLocalizationFileName(FunctionManager::_gSystemLang);
}

// Without an inventory the count is 0, so limits above zero look unreached.
int Owned(int iItemNum) {
  InventoryManager* inventory = InventoryManager::_this.Get();
  return inventory ? inventory->CountItemID(iItemNum) : 0;
}

bool BagFull() {
  const InventoryManager* inventory = InventoryManager::_this.Get();
  return inventory && inventory->GetInventoryCount() >= inventory->GetInventoryMaxCount();
}

// The indices of the saved quests in these states.
std::vector<int> QuestsIn(std::initializer_list<E_QUEST_STATE> states) {
  std::vector<int> indices;
  const QuestManager* quests = QuestManager::_this.Get();
  if (!quests) return indices;
  for (const QuestData& quest : quests->GetQuestDataList())
    if (std::ranges::find(states, quest._eQuestState) != states.end()) indices.push_back(quest._iQuestIndex);
  return indices;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

void MainGameQuestItemManager::NormalItemDrop::NormalItemDropInit(int iQuestName, int iItemNum, int iItemMax,
                                                                  std::string strItemName,
                                                                  std::string strItemText) {
  _iQuestIndex = iQuestName;
  _iItemNum = iItemNum;
  _iItemMax = iItemMax;
  _strItemName = std::move(strItemName);
  _strItemText = std::move(strItemText);
}

// Reads the table anew on each call and keeps the rows whose quest is in one of three states,
// whose day slot is before today and whose item is below its limit.
void MainGameQuestItemManager::LoadJsonNormalItemDrop() {
  std::vector<NormalItemDrop> table;
  ReadJsonTable(TableName("Json/NormalItemDrop"), "NormalItemDrop", [&](const JsonRow& row) {
    NormalItemDrop drop;
    drop.NormalItemDropInit(row.Int("QuestName"), row.Int("ItemNum"), row.Int("Max"), row.Text("ItemName"),
                            row.Text("ItemText"));
    table.push_back(std::move(drop));
  });
  // Replaces the former list, so repeated loads do not pile up rows. Without a quest manager it
  // stays empty, and no ordinary item drops.
  _listNormalItem.emplace();
  if (!QuestManager::_this) return;
  const std::vector<int> taken =
      QuestsIn({E_QUEST_STATE::_4_PROCEEDING, E_QUEST_STATE::_1_ACCOMPLISH, E_QUEST_STATE::_3_COMPLETE});
  GameDataManager* data = GameDataManager::_this.Get();
  const int today = data ? data->GetDay() : 0;
  MainGameDataManager* stands = MainGameDataManager::_this.Get();
  for (size_t i = 0; i < table.size(); ++i) {
    const NormalItemDrop& row = table[i];
    // Without stand data each slot is -1, which counts as never received.
    const auto& days =
        stands ? stands->GetMainGameData()._iGetItemDay : std::array<int, 5>{-1, -1, -1, -1, -1};
    // Day slots go by the row's position in the table, so the order of the rows matters and a row
    // past the last slot never passes. On day 12 a slot holding 11 passes and one holding 12 does
    // not.
    const bool notToday = i < days.size() && days[i] < today;
    if (Contains(taken, row._iQuestIndex) && notToday && Owned(row._iItemNum) < row._iItemMax)
      _listNormalItem->push_back(row);
  }
}

// The full table is read once and kept; the list of usable rows is built from it by quest, island
// and owned count. Only quests in _4_PROCEEDING count here.
void MainGameQuestItemManager::LoadJsonItemDrop() {
  if (!_listItemDrop) {
    _listItemDrop.emplace();
    ReadJsonTable(TableName("Json/ItemDrop"), "ItemDrop", [&](const JsonRow& row) {
      _listItemDrop->push_back({row.Int("QuestName"), row.Int("IslandName"), row.Int("CustomerName"),
                                row.Int("ItemNum"), row.Int("Max"), row.Text("ItemName"),
                                row.Text("ItemText")});
    });
  }
  if (!QuestManager::_this) return;
  const std::vector<int> running = QuestsIn({E_QUEST_STATE::_4_PROCEEDING});
  if (running.empty()) return;
  const AreaManager* areas = AreaManager::_this.Get();
  // With no area manager this is -1, so only the rows valid on any island match.
  const int island = areas ? areas->GetAreaIndex() : -1;
  _listQuestItem.emplace();
  for (const ItemDrop& row : *_listItemDrop)
    if (Contains(running, row._iQuestName) && (row._iIslandName == -1 || row._iIslandName == island) &&
        Owned(row._iItemNum) < row._iItemMax)
      _listQuestItem->push_back(row);
}

void MainGameQuestItemManager::ShowBagFull(const std::string& strItemName) {
  if (ToastManager* toast = ToastManager::_this.Get())
    toast->Toast(0, {fmt::format("{}, <y>{}</y>", ExcelDataManager::GameText("toast_item_inventory_shortage"),
                                 strItemName)});
}

// Keeps one saved entry per item and raises its count on repeats. A skipped customer still yields
// the item, but the queue is not told.
void MainGameQuestItemManager::Grant(int iItemNum, const std::string& strName, const std::string& strText,
                                     bool bSkip) {
  const auto saved = std::ranges::find(_listItemSaved, iItemNum, &Item::_iItemNum);
  if (saved != _listItemSaved.end())
    ++saved->_iItemCount;
  else
    _listItemSaved.push_back({iItemNum, 1, strName, strText});
  if (InventoryManager* inventory = InventoryManager::_this.Get()) inventory->Insert(iItemNum, 1);
  if (!bSkip)
    if (SellCustomerManager* queue = SellCustomerManager::_this.Get()) queue->Item(iItemNum);
}

// Picks one quest item that fits this customer, or any customer when the row says -1. With no
// fitting row, or with the limit reached while the bag has room, the turn passes to the ordinary
// items.
void MainGameQuestItemManager::DropItem(int iCustomer, bool bSkip) {
  if (!_listQuestItem || _listQuestItem->empty()) return DropNormalItemCheck(bSkip);
  std::vector<const ItemDrop*> candidates;
  for (const ItemDrop& row : *_listQuestItem)
    if (row._iCustomerName == iCustomer || row._iCustomerName == -1) candidates.push_back(&row);
  if (candidates.empty()) return DropNormalItemCheck(bSkip);
  const ItemDrop& pick =
      *candidates[candidates.size() == 1 ? 0 : Random::Range(0, static_cast<int>(candidates.size()))];
  // Two quests that want the same item: the player needs enough for both.
  int limit = pick._iItemMax;
  // Only rows of other quests add to the limit: 3 for one quest and 5 for another make 8, while a
  // second row of the picked quest adds nothing.
  for (const ItemDrop* other : candidates)
    if (other != &pick && other->_iItemNum == pick._iItemNum && other->_iQuestName != pick._iQuestName)
      limit += other->_iItemMax;
  const int owned = Owned(pick._iItemNum);
  if (BagFull()) {
    // A full bag still takes an item that is already owned and below its limit. Otherwise the
    // player gets the notice, and no ordinary item is rolled for.
    if (owned == 0 || owned >= limit) return ShowBagFull(pick._strItemName);
  } else if (owned >= limit) {
    return DropNormalItemCheck(bSkip);
  }
  // A copy, because pick refers into _listQuestItem and the erase below moves or removes its rows
  // while still comparing against the picked quest.
  const ItemDrop picked = pick;
  Grant(picked._iItemNum, picked._strItemName, picked._strItemText, bSkip);
  // The count was taken before Grant, hence the + 1: with 7 owned and a limit of 8, this drop
  // reaches it.
  if (owned + 1 >= limit)
    std::erase_if(*_listQuestItem,
                  [&](const ItemDrop& row) { return row._iQuestName == picked._iQuestName; });
}

void MainGameQuestItemManager::DropNormalItemCheck(bool bSkip) {
  if (_bNormalItemDropCheck) return;
  // Index 1 is the drop, so a percent of 0.2 gives weights of 0.8 for nothing and 0.2 for an item.
  const std::array<float, 2> weights = {1 - _fItemDropPercent, _fItemDropPercent};
  if (FunctionManager::Choose(weights) == 1) DropNormalItem(bSkip);
}

// Draws one row and gives it only if the checks pass. A failed attempt leaves
// _bNormalItemDropCheck unset, so a later customer can roll again.
void MainGameQuestItemManager::DropNormalItem(bool bSkip) {
  if (!_listNormalItem || _listNormalItem->empty()) return;
  const int r = Random::Range(0, static_cast<int>(_listNormalItem->size()));
  const NormalItemDrop row = (*_listNormalItem)[r];
  // Checked again because the owned count may have changed since the list was loaded.
  if (Owned(row._iItemNum) >= row._iItemMax) return;
  // An item already in the saved list is not given again, even below its limit; Grant's entries
  // count as well.
  if (std::ranges::find(_listItemSaved, row._iItemNum, &Item::_iItemNum) != _listItemSaved.end()) return;
  if (BagFull()) return ShowBagFull(row._strItemName);
  if (MainGameDataManager* stands = MainGameDataManager::_this.Get()) stands->SetItemDay(row._iItemNum);
  if (InventoryManager* inventory = InventoryManager::_this.Get()) inventory->Insert(row._iItemNum, 1);
  if (!bSkip)
    if (SellCustomerManager* queue = SellCustomerManager::_this.Get()) queue->Item(row._iItemNum);
  _listItemSaved.push_back({row._iItemNum, 1, row._strItemName, row._strItemText});
  // Counted after the insert, so no + 1 is needed here, unlike in DropItem.
  if (Owned(row._iItemNum) >= row._iItemMax) _listNormalItem->erase(_listNormalItem->begin() + r);
  // Reached only after an item was given; it ends the rolls in DropNormalItemCheck.
  _bNormalItemDropCheck = true;
}

}  // namespace squeeze
