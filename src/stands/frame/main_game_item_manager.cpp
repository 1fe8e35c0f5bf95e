/*
 * Joins the player's bag with the stand upgrade table to tell what an owned upgrade does. The
 * table is parsed into _listItemData when the component is created, and GetItem then looks up each
 * request afresh in the bag, so a newly bought upgrade counts from the next call.
 */
#include "stands/frame/main_game_item_manager.h"

#include <nlohmann/json.hpp>

#include "core/rules/inventory_manager.h"
#include "core/save/game_data.h"
#include "core/tables/item_info_manager.h"
#include "engine/base/fault.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/resources.h"

namespace squeeze {

void MainGameItemManager::OnCreated() {
  _this = this;
  LoadTradeLevel();
}

std::optional<MainGameItemManager::Item> MainGameItemManager::GetItem(int iItemType) const {
  InventoryManager* bag = InventoryManager::_this.Get();
  const ItemInfoManager* items = ItemInfoManager::Find();
  if (!bag || !items) return std::nullopt;
  const std::vector<InventoryData> owned = bag->Inventory(0);
  // Walks from the newest record back, so with two pans owned the one recorded later wins. The
  // first match settles the answer: if it has no table row, an older upgrade of the type is not
  // tried.
  for (auto record = owned.rbegin(); record != owned.rend(); ++record) {
    const ItemInfo* info = items->ItemID(record->_iItemID);
    if (!info || info->_iItemType != iItemType) continue;
    for (const ItemDataItemData& row : _listItemData) {
      // Item takes its fields as ID, count, function, tier, a different order from the table
      // row's.
      if (row._iItemID == record->_iItemID)
        return Item{row._iItemID, record->_iCount, row._fFunc, row._iTier};
    }
    // An upgrade the table forgot works as if it were not owned.
    ReportFault(fmt::format("the stand upgrade {} has no row in ItemData", record->_iItemID));
    return std::nullopt;
  }
  return std::nullopt;
}

void MainGameItemManager::LoadTradeLevel() {
  if (!_listItemData.empty()) return;
  if (_textItemJason.empty() && Resources::Find()) {
    if (!Resources::Exists(std::string(kTable))) throw Fault("there is no stand upgrade table {}", kTable);
    _textItemJason = Resources::Text(std::string(kTable));
  }
  // With no text and no Resources the list stays empty, and a later call can still fill it.
  if (_textItemJason.empty()) return;
  const std::optional<Json> table = ReadJson(_textItemJason);
  // A malformed table stops the load with a Fault, while a single bad row below is reported and
  // skipped.
  if (!table || !table->is_object() || !table->contains("ItemData") || !(*table)["ItemData"].is_array())
    throw Fault("ItemData is not a table of stand upgrades");
  for (const Json& element : (*table)["ItemData"]) {
    // Brings numbers and texts to one form, so 3 and "3" go through the same parsing; an absent
    // key gives an empty text.
    const auto value = [&element](const char* key) {
      return element.is_object() && element.contains(key) ? JsonText(element[key]) : std::string();
    };
    const std::optional<int> id = ParseInt(value("ItemID"));
    const std::optional<int> tier = ParseInt(value("ItemTier"));
    const std::optional<float> func = ParseFloat(value("ItemFunc"));
    if (!id || !tier || !func) {
      ReportFault(fmt::format("ItemData has a row that is not an upgrade: {}", WriteJson(element)));
      continue;
    }
    _listItemData.push_back({*id, *tier, *func});
  }
}

}  // namespace squeeze
