/*
 * Turns the lines of the item table into ItemInfo rows and answers lookups over them by id, name,
 * type and tier. The constructor and ReadRows both pass each line through ReadItemRow, which keeps
 * the written columns and fills the typed fields from the same row. Lookups scan the list from the
 * front, so where a single row is wanted the first match in table order wins.
 */
#include "core/tables/item_info_manager.h"

#include "core/tables/table_reader.h"
#include "engine/base/text.h"
#include "engine/platform/resources.h"

namespace squeeze {
namespace {

// Only the sign, the point and the digits count, so "1.5 kg" reads 1.5 and "30%" reads 30.
float LenientNumber(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    // Digits on either side of a dropped character join up: "1,200" is kept as "1200".
    if (c == '-' || c == '.' || (c >= '0' && c <= '9')) kept += c;
  }
  const std::optional<float> value = ParseFloat(kept);
  if (!value) throw TableError(fmt::format("the function value \"{}\" has no number", text));
  return *value;
}

// Trim clears the ends and the loop drops the spaces inside, so " Red Cup " becomes "RedCup". A
// tab between two words stays.
std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char c : Trim(text)) {
    if (c != ' ') kept += c;
  }
  return kept;
}

}  // namespace

// The plain name is copied and only then moved into the marked name. Members initialise in the
// order the struct declares them, so _strItemName must stay declared before _strItemNameMark. The
// raw column strings stay empty here.
ItemInfo::ItemInfo(int iItemID, int iItemType, std::string strItemName, std::string strItemDetail, int iPrice,
                   std::string strSpriteName)
    : _iItemID(iItemID),
      _strItemName(strItemName),
      _strItemNameMark(std::move(strItemName)),
      _iItemType(iItemType),
      _strItemDetail(std::move(strItemDetail)),
      _iPriceType(1),
      _iPrice(iPrice),
      _strSpriteName(std::move(strSpriteName)) {}

std::string ItemIconName(int iItemID) { return fmt::format("item/item_{}", iItemID); }

ItemInfo ReadItemRow(const std::string& line) {
  const StarRow row(line);
  // Checked before any column is touched, because the code below reads fixed positions up to
  // column 25.
  row.Expect(ItemInfoManager::kColumns);
  ItemInfo item;
  // Position in this array is the column number, so the order must follow the table and the count
  // must equal kColumns. A new column also shifts the numbers passed to row.Int below.
  std::string* texts[] = {&item._strItemNumber,
                          &item._strName,
                          &item._strNameMark,
                          &item._strType,
                          &item._strTier,
                          &item._strFuncionValue,
                          &item._strInfoDesc,
                          &item._strAbilityType,
                          &item._strAbilityValue,
                          &item._strIsLock,
                          &item._strShopCategory,
                          &item._strShopOrder,
                          &item._strCostType,
                          &item._strCostNumber,
                          &item._strCostValue,
                          &item._strCostType2,
                          &item._strCostNumber2,
                          &item._strCostValue2,
                          &item._strIsSell,
                          &item._strSellType,
                          &item._strSellNumber,
                          &item._strSellValue,
                          &item._strInventoryCategory,
                          &item._strIsEquip,
                          &item._strOwnLimit,
                          &item._strTypeSequence};
  for (int column = 0; column < ItemInfoManager::kColumns; ++column) *texts[column] = row.Text(column);
  item._iItemID = row.Int(0);
  item._strItemName = item._strName;
  item._strItemNameMark = item._strNameMark;
  item._iItemType = row.Int(3);
  item._iItemTier = row.Int(4);
  item._fFunctionValue = LenientNumber(item._strFuncionValue);
  // The cast drops the fraction: 1.5 gives 1.
  item._iFunctionValue = static_cast<int>(item._fFunctionValue);
  item._strItemDetail = item._strInfoDesc;
  item._iAbilityValue = row.Int(8);
  item._iShopOrder = row.Int(11);
  item._iPriceType = row.Int(12);
  item._iPrice = row.Int(14);
  item._iPriceType2 = row.Int(15);
  item._iPrice2 = row.Int(17);
  // Only the exact text "1" makes an item sellable; any other text, an empty one included, gives
  // false.
  item._bIsSell = item._strIsSell == "1";
  item._iSellPrice = row.Int(21);
  item._iInventoryCategory = row.Int(22);
  item._iOwnLimit = row.Int(24);
  return item;
}

List<ItemInfo> ItemInfoManager::ReadRows(std::string_view text, const std::string& name) {
  List<ItemInfo> rows;
  ReadTableText(text, name, [&](const std::string& line) { rows.push_back(ReadItemRow(line)); });
  return rows;
}

ItemInfoManager::ItemInfoManager(Language language) {
  ReadTableLines(ScriptFolder(language) + "/item",
                 [&](const std::string& line) { _listItemInfo.push_back(ReadItemRow(line)); });
}

// The pointer leads into the manager's own list, so it must not outlive the manager.
const ItemInfo* ItemInfoManager::ItemID(int iItemID) const {
  for (const ItemInfo& item : _listItemInfo) {
    if (item._iItemID == iItemID) return &item;
  }
  return nullptr;
}

const ItemInfo* ItemInfoManager::ItemName(const std::string& strItemName) const {
  const std::string query = WithoutBlanks(strItemName);
  for (const ItemInfo& item : _listItemInfo) {
    if (item._strItemName == query) return &item;
  }
  return nullptr;
}

// Turns a missing name into -1, which quest rewards store as their item id.
int ItemInfoManager::GetItemID(const std::string& strItemName) const {
  const ItemInfo* item = ItemName(strItemName);
  return item ? item->_iItemID : -1;
}

// Returns copies in table order, and an empty list when no row has the type.
List<ItemInfo> ItemInfoManager::ItemType(int iItemType) const {
  List<ItemInfo> rows;
  for (const ItemInfo& item : _listItemInfo) {
    if (item._iItemType == iItemType) rows.push_back(item);
  }
  return rows;
}

// Looks for exactly one tier up: from type 21 tier 2 it wants type 21 tier 3. If the tiers skip
// from 2 to 4 the answer is -1, the same as for the top tier or an unknown id.
int ItemInfoManager::UpperItemID(int iItemId) const {
  const ItemInfo* item = ItemID(iItemId);
  if (!item) return -1;
  for (const ItemInfo& other : _listItemInfo) {
    if (other._iItemType == item->_iItemType && other._iItemTier == item->_iItemTier + 1)
      return other._iItemID;
  }
  return -1;
}

}  // namespace squeeze
