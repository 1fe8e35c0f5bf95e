#pragma once

#include "engine/scene/component.h"

namespace squeeze {

class Character;

// The services that islanders and buildings offer, one open at a time.
// TODO: dispatch services by number, open and close their screens and put the field back; until then it
// only says whether a service is up, opens nothing and closes nothing.
class BuildingFunctionManager : public Component {
 public:
  static inline Ref<BuildingFunctionManager> _this;

  bool IsEnable() const { return _bEnable; }
  void ButtonBuildingUI(int /*iBuildingFunctionIndex*/, int /*iOption*/, Ref<Character> /*character*/) {}
  void Disable() { _bEnable = false; }

  bool _bEnable = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
