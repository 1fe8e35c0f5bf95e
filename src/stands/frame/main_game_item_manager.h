#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the stand upgrades the player owns, by item type, with their tiers and function values; until it
// exists nothing is owned.
class MainGameItemManager : public Component {
 public:
  struct Item {
    int _iItemID = 0;
    int _iCount = 0;
    float _fFunc = 0;
    int _iTier = 0;
  };

  static inline Ref<MainGameItemManager> _this;

  std::optional<Item> GetItem(int /*iItemType*/) const { return std::nullopt; }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
