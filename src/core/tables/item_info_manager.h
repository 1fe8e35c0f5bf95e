#pragma once

#include <string>

#include "core/tables/language.h"
#include "engine/base/list.h"
#include "engine/base/service.h"

namespace squeeze {

// One item or ingredient. Items are numbered 107TTTNNN and ingredients 117002001 to 117002007, but the game
// reads type and tier from their own columns, never from the digits.
struct ItemInfo {
  ItemInfo() = default;
  // An item that is not in the table, priced in gold.
  ItemInfo(int iItemID, int iItemType, std::string strItemName, std::string strItemDetail, int iPrice,
           std::string strSpriteName);

  // Every column as it was written; the game reads only the typed fields below.
  std::string _strItemNumber, _strName, _strNameMark, _strType, _strTier, _strFuncionValue, _strInfoDesc,
      _strAbilityType, _strAbilityValue, _strIsLock, _strShopCategory, _strShopOrder, _strCostType,
      _strCostNumber, _strCostValue, _strCostType2, _strCostNumber2, _strCostValue2, _strIsSell, _strSellType,
      _strSellNumber, _strSellValue, _strInventoryCategory, _strIsEquip, _strOwnLimit, _strTypeSequence;

  int _iItemID = 0;
  std::string _strItemName;      // plain, the same in every language: quests name items by it
  std::string _strItemNameMark;  // what the player sees, with colour marks
  int _iItemType = 0;
  int _iItemTier = 0;
  float _fFunctionValue = 0;  // the capacity of a bag or an ingredient bin
  int _iFunctionValue = 0;
  std::string _strItemDetail;
  int _iAbilityValue = 0;  // what owning it adds to the price of a juice or a waffle
  int _iShopOrder = 0;
  int _iPriceType = 0;  // 1 gold, 2 CP, -1 none
  int _iPrice = 0;
  int _iPriceType2 = 0;  // 2 CP, -1 none
  int _iPrice2 = 0;
  bool _bIsSell = false;
  int _iSellPrice = 0;
  int _iInventoryCategory = 0;  // 1 tools, 2 skills, anything else the third tab
  int _iOwnLimit = 0;           // also how many may be bought; 1 means one of its type is in use
  std::string _strSpriteName;
  std::string _strFunctionValue;
};

// The item table of one language.
class ItemInfoManager : public Service<ItemInfoManager> {
 public:
  static constexpr int kColumns = 26;
  // The types whose function value is a capacity: bags hold items, bins hold ingredients.
  static constexpr int kBagItemType = 21;
  static constexpr int kIngredientStorageType = 12;

  // Reads "{script folder}/item".
  explicit ItemInfoManager(Language language);
  // A table made in code, for tests.
  explicit ItemInfoManager(List<ItemInfo> rows) : _listItemInfo(std::move(rows)) {}

  // Null when no row has it.
  const ItemInfo* ItemID(int iItemID) const;
  // The query loses its blanks; the names in the table are compared as they are.
  const ItemInfo* ItemName(const std::string& strItemName) const;
  int GetItemID(const std::string& strItemName) const;
  List<ItemInfo> ItemType(int iItemType) const;
  // The next tier of the same type, or -1.
  int UpperItemID(int iItemId) const;
  const List<ItemInfo>& ItemList() const { return _listItemInfo; }

  // For tables that do not come from the resources.
  static List<ItemInfo> ReadRows(std::string_view text, const std::string& name);

 private:
  List<ItemInfo> _listItemInfo;
};

// The icon of an item or ingredient in the sprite atlas: "item/item_107005001".
std::string ItemIconName(int iItemID);

// Reads one line of the item table; throws a TableError when it cannot.
ItemInfo ReadItemRow(const std::string& line);

}  // namespace squeeze
