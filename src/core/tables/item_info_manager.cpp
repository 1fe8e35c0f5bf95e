#include "core/tables/item_info_manager.h"

namespace squeeze {

const ItemInfo* ItemInfoManager::ItemID(int iItemID) {
  if (!_this) return nullptr;
  for (const ItemInfo& item : _this->_listItemInfo)
    if (item._iItemID == iItemID) return &item;
  return nullptr;
}

}  // namespace squeeze
