#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The voyage map: the islands and the sea lanes, with the ship's way from the island it is set to.
// TODO: the map itself; until the sea exists there is none, and the island map's voyage button shows
// nothing.
class menu_voyage_map_00 : public Component {
 public:
  static inline Ref<menu_voyage_map_00> _this;

  void SetVoyageMap(int iAreaIndex) { _iAreaIndex = iAreaIndex; }

  int _iAreaIndex = 0;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
