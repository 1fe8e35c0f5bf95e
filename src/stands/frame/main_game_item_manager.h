#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace squeeze {

// The owned stand upgrades, by item type.
// TODO: pair each owned upgrade with its row of the item data; until then nothing is owned.
class MainGameItemManager : public Component {
 public:
  struct ItemData {
    float _fFunc = 0;
    int _iTier = 0;
  };

  static inline Ref<MainGameItemManager> _this;

  std::optional<ItemData> GetItem(int /*iItemType*/) const { return std::nullopt; }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
