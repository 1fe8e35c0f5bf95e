#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

struct InventoryData;
struct ItemInfo;

// The player's belongings: items, ingredients, gold and CP, the bag's and the bins' capacities, and the
// three skill items of the HUD. Everything lives in the save tree, so the rules work in any scene; a HUD
// setter that is missing skips its push.
class InventoryManager : public Component {
 public:
  static constexpr int kFirstIngredient = 117002001;
  static constexpr int kIngredientCount = 7;
  // The skill items of the HUD's three slots.
  static constexpr int kHelicopterLanding = 107018001;
  static constexpr int kHelicopterMap = 107019001;
  static constexpr int kAdvertising = 107024001;

  static inline Ref<InventoryManager> _this;

  std::function<void(int)> _actionSetGold;
  std::function<void(int)> _actionSetCp;
  std::function<void(int, int)> _actionSetIngredient;               // slot, count
  std::function<void(bool, int)> _actionEnableIngredientSellPoint;  // shown, stand game
  std::function<void(int, bool, const InventoryData*)> _actionSetSkill;
  bool _bCallback = false;

  void SetCallback(std::function<void(int)> setGold, std::function<void(int)> setCp,
                   std::function<void(int, int)> setIngredient,
                   std::function<void(bool, int)> enableIngredient,
                   std::function<void(int, bool, const InventoryData*)> setSkill);

  // ---- Items. Ids the item table lacks change nothing and answer false.
  InventoryData* ItemID(int iItemID);
  InventoryData* Select(int iItemID) { return ItemID(iItemID); }
  bool IsItemID(int iItemID);
  int CountItemID(int iItemID);
  bool Insert(int iItemID, int iCount);
  bool Insert(const std::string& strItemName, int iCount);
  // One item that expires after that many day changes.
  bool InsertDay(int iItemID, int iDays);
  // Refused, changing nothing, for more than is held.
  bool Delete(int iItemID, int iCount);
  bool Delete(const std::string& strItemName, int iCount);
  // The day change of lent items: each ages by one day, and those at their limit go.
  void CheckLimitDay();
  // Type 1 is the whole list itself; any other, a copy of the items without the ingredients.
  std::vector<InventoryData>& Inventory();
  std::vector<InventoryData> Inventory(int iType);
  int CheckInventoryItemCount(int iScriptItemIndex);
  bool CheckInventory(int iCategory, int iScriptItemIndex, int iCount);

  // ---- Ingredients and capacities
  // -1 for an id that is not one of the seven.
  int GetIngredientCount(int iIngredientID);
  // During a stand game: more than the stock takes nothing, and nothing is reported.
  void DeleteIngredient(int iIngredientID, int iCount);
  void SetIngredientMax(int iItemID);
  // -1 without a bin.
  int GetIngredientMaxCount() const;
  int GetInventoryCount() const;
  // 0 without a bag.
  int GetInventoryMaxCount() const;
  bool IsEmpty() const;
  void EnableIngredient(bool bEnable, int iGameIndex);

  // ---- Money. Sums are made in 64 bits and capped; there is no floor, so callers ask IsGold first.
  int GetGold() const;
  int GetCp() const;
  void SetGold(int iGold);
  void SetCp(int iCp);
  void UseGold(int iAmount);
  // Inside a stand game, where quests are not checked.
  void UseGoldInGame(int iAmount);
  void UseCp(int iAmount);
  bool IsGold(int iAmount) const;
  bool IsCp(int iAmount) const;

  // The slot of the advertising item, by which skill items are owned.
  int AdvertisingSlot();
  // Shows the advertising item in its slot, or hides the slot when it is not owned.
  void PushAdvertisingSlot();

 private:
  void OnCreated() override;
  void OnStart() override;
  bool Insert(const ItemInfo& item, int iCount, int iDays);
  bool Delete(const ItemInfo& item, int iCount);
  void PushIngredients();
  void PushSkill(int slot, bool shown, const InventoryData* item);
  void PushHelicopterMap();
  void QuestProgressCheck();
};

// The items that the item shop offers, as they are unlocked.
class ItemShopInventoryManager : public Component {
 public:
  static inline Ref<ItemShopInventoryManager> _this;

  // Once; the count is not read.
  void Insert(int iItemID, int iCount);
  void Insert(const ItemInfo& item);
  // Types 28 and 31 stay for good.
  void Delete(int iItemID, int iCount);
  void Delete(const ItemInfo& item);
  InventoryData* ItemID(int iItemID);
  std::vector<InventoryData>& Inventory();

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
