#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The items that served customers drop.
// TODO: the two drop tables and the drops.
class MainGameQuestItemManager : public Component {
 public:
  static inline Ref<MainGameQuestItemManager> _this;

  void LoadJsonNormalItemDrop() {}
  void LoadJsonItemDrop() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
