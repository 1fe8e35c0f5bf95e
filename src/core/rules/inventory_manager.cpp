/*
 * Changes the player's items, ingredients, gold and CP in the save tree, then sends the new values
 * to the HUD through the setters it registered. The public Insert and Delete calls look up the
 * item's table row by id or name and end in one private overload each, which does the tree call
 * and the pushes. The setters have to be registered before OnStart, whose pushes give the HUD its
 * first values. Inserts and gold changes also have the quests check their progress, except for
 * UseGoldInGame. The shop's list at the end is a second list in the same tree and has no HUD
 * pushes.
 */
#include "core/rules/inventory_manager.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/tables/game_script_define.h"
#include "core/tables/item_info_manager.h"
#include "core/util/utility.h"
#include "shell/popups/toast_manager.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

// The toast that tells a stock is full, with the item's name.
constexpr int kFullToast = 8;

// Dereferenced without a test, so GameDataManager has to exist before any rule here is called.
GameDataManager& Data() { return *GameDataManager::_this; }

// Null when the item table is not there, which callers treat the same as an unknown id.
const ItemInfo* Row(int id) {
  const ItemInfoManager* items = ItemInfoManager::Find();
  return items ? items->ItemID(id) : nullptr;
}

const ItemInfo* RowNamed(const std::string& name) {
  const ItemInfoManager* items = ItemInfoManager::Find();
  return items ? items->ItemName(name) : nullptr;
}

// The ids run without a gap, so 117002001 to 117002007 are ingredients, and an id minus the first
// is its HUD slot: 117002003 is slot 2.
bool IsIngredient(int id) {
  return id >= InventoryManager::kFirstIngredient &&
         id < InventoryManager::kFirstIngredient + InventoryManager::kIngredientCount;
}

// Types that keep their place in the item shop once unlocked.
bool KeepsShopEntry(int type) { return type == 28 || type == 31; }

}  // namespace

void InventoryManager::OnCreated() { _this = this; }

void InventoryManager::OnStart() {
  // The HUD, built before this, has registered its setters as it started.
  SetGold(GetGold());
  // Writing the stored value back changes no sum; it is the way to push it to the HUD.
  SetCp(GetCp());
  PushIngredients();
  if (IsItemID(kHelicopterLanding)) PushSkill(0, true, ItemID(kHelicopterLanding));
  if (IsItemID(kAdvertising)) PushSkill(AdvertisingSlot(), true, ItemID(kAdvertising));
  if (IsItemID(kHelicopterLanding) && IsItemID(kHelicopterMap)) PushHelicopterMap();
}

void InventoryManager::SetCallback(std::function<void(int)> setGold, std::function<void(int)> setCp,
                                   std::function<void(int, int)> setIngredient,
                                   std::function<void(bool, int)> enableIngredient,
                                   std::function<void(int, bool, const InventoryData*)> setSkill) {
  _actionSetGold = std::move(setGold);
  _actionSetCp = std::move(setCp);
  _actionSetIngredient = std::move(setIngredient);
  _actionEnableIngredientSellPoint = std::move(enableIngredient);
  _actionSetSkill = std::move(setSkill);
  _bCallback = true;
}

void InventoryManager::QuestProgressCheck() {
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
}

// Sends every stock the player holds, whichever one changed. An ingredient without a record is
// skipped, so its slot keeps what it last showed.
void InventoryManager::PushIngredients() {
  if (!_actionSetIngredient) return;
  for (int i = 0; i < kIngredientCount; ++i)
    if (const InventoryData* entry = Data().GetInventoryData(kFirstIngredient + i))
      _actionSetIngredient(i, entry->_iCount);
}

void InventoryManager::PushSkill(int slot, bool shown, const InventoryData* item) {
  if (_actionSetSkill) _actionSetSkill(slot, shown, item);
}

// The advertising item takes the first slot that the other skill items leave free: 0 without the
// landing item, 1 with it, and 2 when the map is owned and the helicopter flag is set as well. The
// map alone does not move it.
int InventoryManager::AdvertisingSlot() {
  if (!IsItemID(kHelicopterLanding)) return 0;
  return IsItemID(kHelicopterMap) && Data().GetUserInfoData()._bHelicopter ? 2 : 1;
}

// Passes a null record along with the hidden state when the item is not owned, so the setter has
// to accept null.
void InventoryManager::PushAdvertisingSlot() {
  PushSkill(AdvertisingSlot(), IsItemID(kAdvertising), ItemID(kAdvertising));
}

void InventoryManager::PushHelicopterMap() {
  // Without the helicopter the map's slot is hidden, though the record goes along all the same.
  if (IsItemID(kHelicopterMap) && Data().GetUserInfoData()._bHelicopter)
    PushSkill(1, true, ItemID(kHelicopterMap));
  else
    PushSkill(2, false, ItemID(kHelicopterMap));
}

// ---- Items

InventoryData* InventoryManager::ItemID(int iItemID) { return Data().GetInventoryData(iItemID); }
bool InventoryManager::IsItemID(int iItemID) { return ItemID(iItemID) != nullptr; }

// An item without a record counts as 0, so this cannot tell a missing record from an empty one;
// IsItemID can.
int InventoryManager::CountItemID(int iItemID) {
  const InventoryData* entry = ItemID(iItemID);
  return entry ? entry->_iCount : 0;
}

bool InventoryManager::Insert(const ItemInfo& item, int iCount, int iDays) {
  // A new advertising grant replaces the old one, so its days start again.
  if (item._iItemID == kAdvertising && IsItemID(kAdvertising)) Delete(item, 1);
  // The tree is written first, because the pushes below read their records back from it.
  Data().InventoryData_Insert(item, iCount, iDays);
  PushIngredients();
  // The landing item takes slot 0, so an advertising item shown there until now has to be shown
  // again in slot 1.
  if (item._iItemID == kHelicopterLanding) {
    PushSkill(0, true, ItemID(kHelicopterLanding));
    if (IsItemID(kAdvertising)) PushSkill(1, true, ItemID(kAdvertising));
  }
  if (item._iItemID == kAdvertising) PushSkill(AdvertisingSlot(), true, ItemID(kAdvertising));
  if (IsItemID(kHelicopterLanding)) PushHelicopterMap();
  QuestProgressCheck();
  return true;
}

bool InventoryManager::Insert(int iItemID, int iCount) {
  const ItemInfo* item = Row(iItemID);
  return item && Insert(*item, iCount, 0);
}

bool InventoryManager::Insert(const std::string& strItemName, int iCount) {
  const ItemInfo* item = RowNamed(strItemName);
  return item && Insert(*item, iCount, 0);
}

bool InventoryManager::InsertDay(int iItemID, int iDays) {
  const ItemInfo* item = Row(iItemID);
  return item && Insert(*item, 1, iDays);
}

// Pushes the ingredient stocks but no skill slot and no quest check. Whoever deletes a skill item
// has to refresh its slot, as the day change does with PushAdvertisingSlot.
bool InventoryManager::Delete(const ItemInfo& item, int iCount) {
  if (!Data().InventoryData_Delete(item, iCount)) return false;
  PushIngredients();
  return true;
}

bool InventoryManager::Delete(int iItemID, int iCount) {
  const ItemInfo* item = Row(iItemID);
  return item && Delete(*item, iCount);
}

bool InventoryManager::Delete(const std::string& strItemName, int iCount) {
  const ItemInfo* item = RowNamed(strItemName);
  return item && Delete(*item, iCount);
}

void InventoryManager::CheckLimitDay() {
  // Ids first: a record that goes must not make the pass skip the one after it.
  std::vector<int> ids;
  for (const InventoryData& entry : Data().GetInventoryData()) ids.push_back(entry._iItemID);
  for (const int id : ids) {
    // Looked up again by id on every turn, since an earlier Delete may have moved or removed
    // records in the list.
    InventoryData* entry = ItemID(id);
    // A limit of 0 or less marks an item that does not age.
    if (!entry || entry->_iLimitUseDay <= 0) continue;
    ++entry->_iUseDay;
    // The day is counted before the test: with a limit of 3 and no days used, the item lasts
    // through two day changes and goes at the third.
    if (entry->_iUseDay >= entry->_iLimitUseDay) Delete(id, 1);
  }
}

std::vector<InventoryData>& InventoryManager::Inventory() { return Data().GetInventoryData(); }

// The type is not read here. The copy leaves out every id from the first ingredient upwards, and
// changes to it do not reach the save.
std::vector<InventoryData> InventoryManager::Inventory(int /*iType*/) {
  std::vector<InventoryData> items;
  for (const InventoryData& entry : Data().GetInventoryData())
    if (entry._iItemID < kFirstIngredient) items.push_back(entry);
  return items;
}

int InventoryManager::CheckInventoryItemCount(int iScriptItemIndex) {
  const ItemInfo* item = Row(GameScriptDefine::ItemIndex_ID(iScriptItemIndex));
  return item ? CountItemID(item->_iItemID) : 0;
}

// A record is enough, whatever its count; neither the category nor the count asked for takes part.
bool InventoryManager::CheckInventory(int /*iCategory*/, int iScriptItemIndex, int /*iCount*/) {
  const ItemInfo* item = Row(GameScriptDefine::ItemIndex_ID(iScriptItemIndex));
  return item && IsItemID(item->_iItemID);
}

// ---- Ingredients and capacities

int InventoryManager::GetIngredientCount(int iIngredientID) {
  if (!IsIngredient(iIngredientID)) return -1;
  // An ingredient that has no record gives 0, while -1 is kept for ids outside the range.
  return CountItemID(iIngredientID);
}

// Lowers the count in place instead of going through Delete, so a stock that falls to 0 keeps its
// record. The slot is pushed even when nothing was taken: with 3 held, asking for 5 leaves 3 and
// shows 3.
void InventoryManager::DeleteIngredient(int iIngredientID, int iCount) {
  if (!IsIngredient(iIngredientID)) return;
  InventoryData* entry = ItemID(iIngredientID);
  if (!entry) return;
  if (entry->_iCount >= iCount) entry->_iCount -= iCount;
  if (_actionSetIngredient) _actionSetIngredient(iIngredientID - kFirstIngredient, entry->_iCount);
}

void InventoryManager::SetIngredientMax(int iItemID) {
  // Without a bin there is no capacity to fill to, and the stock stays as it is.
  const int max = GetIngredientMaxCount();
  InventoryData* entry = ItemID(iItemID);
  if (max < 0 || !entry) return;
  // The capacity replaces the count and is not added to it. Any held item is filled this way, but
  // just the ingredients have a HUD slot to push.
  entry->_iCount = max;
  if (IsIngredient(iItemID) && _actionSetIngredient) _actionSetIngredient(iItemID - kFirstIngredient, max);
  const ItemInfoManager* items = ItemInfoManager::Find();
  const ItemInfo* item = items ? items->ItemID(iItemID) : nullptr;
  if (item && ToastManager::_this)
    ToastManager::_this->Toast(kFullToast, {Utility::ConvertTextMarkToast(item->_strItemNameMark)});
}

int InventoryManager::GetIngredientMaxCount() const { return Data().GetIngredientMaxCount(); }
int InventoryManager::GetInventoryCount() const { return Data().GetInventoryCount(); }
int InventoryManager::GetInventoryMaxCount() const { return Data().InventoryMaxCount(); }
// True while there is room for one more, not when the bag holds nothing: 3 items of 10 give true,
// 10 of 10 give false.
bool InventoryManager::IsEmpty() const { return GetInventoryCount() < GetInventoryMaxCount(); }

void InventoryManager::EnableIngredient(bool bEnable, int iGameIndex) {
  if (_actionEnableIngredientSellPoint) _actionEnableIngredientSellPoint(bEnable, iGameIndex);
}

// ---- Money

int InventoryManager::GetGold() const { return Data().GetGold(); }
int InventoryManager::GetCp() const { return Data().GetCp(); }

// The HUD gets the value read back from the tree, not the argument, so it shows what was really
// stored.
void InventoryManager::SetGold(int iGold) {
  Data().SetGold(iGold);
  if (_actionSetGold) _actionSetGold(GetGold());
  QuestProgressCheck();
}

void InventoryManager::SetCp(int iCp) {
  Data().SetCp(iCp);
  if (_actionSetCp) _actionSetCp(GetCp());
}

void InventoryManager::UseGold(int iAmount) {
  UseGoldInGame(iAmount);
  QuestProgressCheck();
}

// The amount is added, so spending passes a negative one: IsGold(300) goes with
// UseGoldInGame(-300). The sum is widened first because 2,000,000,000 plus 500,000,000 does not
// fit in an int.
void InventoryManager::UseGoldInGame(int iAmount) {
  Data().SetGold(int64_t{GetGold()} + iAmount);
  if (_actionSetGold) _actionSetGold(GetGold());
}

void InventoryManager::UseCp(int iAmount) {
  Data().SetCp(int64_t{GetCp()} + iAmount);
  if (_actionSetCp) _actionSetCp(GetCp());
}

bool InventoryManager::IsGold(int iAmount) const { return GetGold() >= iAmount; }
bool InventoryManager::IsCp(int iAmount) const { return GetCp() >= iAmount; }

// ---- The item shop's list

void ItemShopInventoryManager::Insert(int iItemID, int /*iCount*/) {
  if (const ItemInfo* item = Row(iItemID)) Insert(*item);
}

void ItemShopInventoryManager::Insert(const ItemInfo& item) { Data().ItemShopInventoryData_Insert(item); }

void ItemShopInventoryManager::Delete(int iItemID, int /*iCount*/) {
  if (const ItemInfo* item = Row(iItemID)) Delete(*item);
}

// Both ways of deleting end here, so the types that keep their entry are held back for ids and
// rows alike.
void ItemShopInventoryManager::Delete(const ItemInfo& item) {
  if (!KeepsShopEntry(item._iItemType)) Data().ItemShopInventoryData_Delete(item);
}

InventoryData* ItemShopInventoryManager::ItemID(int iItemID) {
  return Data().GetItemShopInventoryData(iItemID);
}
std::vector<InventoryData>& ItemShopInventoryManager::Inventory() {
  return Data().GetItemShopInventoryData();
}

}  // namespace squeeze
