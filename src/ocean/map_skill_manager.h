#pragma once

#include "core/save/game_data.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "ocean/helicopter_control.h"

namespace squeeze {

class menu_voyage_map_00;

// The field skills of the HUD's slots: the advertising pass, the helicopter and its voyage map, and the
// items that are used up by one.
class MapSkillManager : public Component {
 public:
  static inline Ref<MapSkillManager> _this;
  static constexpr int kAdCompanyPass = 107024001;
  static constexpr int kHelicopterMap = 107019001;
  static constexpr int kHelicopter = 107018001;

  // What a take-off makes.
  Template _goHelicopter = BuildHelicopter;
  // The voyage map's screen, shown by the map skill, and its controller; without them, the map's own.
  Ref<Object> _goGameMenuTravelMap;
  Ref<menu_voyage_map_00> _scr_menu_voyage_map_00;
  // The helicopter that is out, if any.
  Ref<HelicopterControl> _scrHelicopter;

  // The player flies the helicopter.
  static bool IsHelicopter() { return _this && _this->_scrHelicopter; }
  HelicopterControl* GetHelicopter() const { return _scrHelicopter.Get(); }
  // The voyage map's close button in helicopter mode.
  void DisableVoyageMap();

  // Uses the entry's skill; a used-up item answers the slot, whether any is left, and the entry (or none).
  void UseSkill(const InventoryData& inventory, int iSkillIndex,
                Action<int, bool, const InventoryData*> action, int iOption);

 private:
  void OnCreated() override {
    _this = this;
    _scrHelicopter = nullptr;
  }
  void TakeOff(int iOption);
  menu_voyage_map_00* VoyageMap() const;
};

}  // namespace squeeze
