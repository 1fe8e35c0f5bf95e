#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The juice stand's board of fruits.
// TODO: the slots, the fruits and their sorting; until then the skill sorts nothing.
class JuiceGameFruitSlotManager : public Component {
 public:
  static inline Ref<JuiceGameFruitSlotManager> _this;

  // The auto fruit sort skill.
  void AutoFruitSortSkill() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
