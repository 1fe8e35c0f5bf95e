#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the juice machine's containers, the blender and the selection of a juice; until it exists the
// stand has no blender.
class JuiceGameJuiceMachineTopManager : public Component {
 public:
  static inline Ref<JuiceGameJuiceMachineTopManager> _this;

  bool _bBlender = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
