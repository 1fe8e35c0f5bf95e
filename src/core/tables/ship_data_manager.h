#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The player's ships and the pirate ships, by level.
class ShipDataManager : public Component {
 public:
  static inline Ref<ShipDataManager> _this;

  // Rows of the pirate-ship table, 0 when there is no table. TODO: read the ship and pirate tables when
  // the manager is created; until then it answers as empty tables would.
  static int PirateLevelCount() { return 0; }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
