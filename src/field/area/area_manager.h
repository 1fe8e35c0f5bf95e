#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The islands as loadable areas: which one is loaded, where its cells lie, its stands and objects.
// TODO: load the island scenes, convert cells, hold the sell points and area objects, and answer the
// loaded area's index (0..8 islands, 10 the old ship); until then the home island is the one loaded.
class AreaManager : public Component {
 public:
  static inline Ref<AreaManager> _this;

  int GetAreaIndex() const { return 0; }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
