#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the item types that the stands ask for, named once for both stands.
namespace item_type {
inline constexpr int kWaffleToppingKit = 7;
inline constexpr int kWafflePan = 5;
inline constexpr int kWaffleDisplay = 6;
inline constexpr int kWafflePump = 14;
inline constexpr int kWaffleCase = 15;
inline constexpr int kWaffleShapeChange = 17;
inline constexpr int kWaffleFruit = 22;
inline constexpr int kWaffleCustomerView = 23;
inline constexpr int kWaffleAutoTakeOff = 27;
}  // namespace item_type

// TODO: pairs the owned stand upgrades with the upgrade table; until it exists nothing is owned.
class MainGameItemManager : public Component {
 public:
  struct Item {
    int _iItemID = 0;
    int _iCount = 0;
    float _fFunc = 0;
    int _iTier = 0;
  };

  static inline Ref<MainGameItemManager> _this;

  std::optional<Item> GetItem(int /*iItemType*/) { return std::nullopt; }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
