#pragma once

#include "core/save/game_data.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// The field skills of the HUD's slots: the advertising pass, the helicopter and its voyage map, and the
// items that are used up by one.
class MapSkillManager : public Component {
 public:
  static inline Ref<MapSkillManager> _this;
  static constexpr int kAdCompanyPass = 107024001;
  static constexpr int kHelicopterMap = 107019001;
  static constexpr int kHelicopter = 107018001;

  // The player flies the helicopter.
  // TODO: the helicopter, its flight over the islands and its landing; until it exists nobody ever flies,
  // and its slot does nothing.
  static bool IsHelicopter() { return false; }

  // Uses the entry's skill; a used-up item answers the slot, whether any is left, and the entry (or none).
  void UseSkill(const InventoryData& inventory, int iSkillIndex,
                Action<int, bool, const InventoryData*> action, int iOption);

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
