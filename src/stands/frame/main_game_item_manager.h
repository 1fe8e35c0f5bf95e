#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace squeeze {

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
