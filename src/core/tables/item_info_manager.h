#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// One row of the item table.
// TODO: all 26 columns, each as text and as its value, once the item table is compiled.
struct ItemInfo {
  int _iItemID = 0;
  int _iItemType = 0;
  int _iItemTier = 0;
  int _iFunctionValue = 0;
  int _iOwnLimit = 0;
  int _iShopOrder = 0;
};

// The item table, loaded once when the manager is created.
class ItemInfoManager : public Component {
 public:
  static constexpr int kBagItemType = 21;
  static constexpr int kIngredientStorageType = 12;

  static inline Ref<ItemInfoManager> _this;

  // None for an id that no row has, and when there is no table.
  static const ItemInfo* ItemID(int iItemID);

  // The rows in table order. TODO: read from the item table when the manager is created; until then it
  // stays empty and answers as an empty table would.
  std::vector<ItemInfo> _listItemInfo;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
