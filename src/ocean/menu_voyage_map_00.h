#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The world map of the nine islands: the ones found so far, the selected one's name, stars and stands. In
// ship mode its action opens the island map; in helicopter mode it flies there.
class menu_voyage_map_00 : public Component {
 public:
  static inline Ref<menu_voyage_map_00> _this;

  void SetVoyageMap(int iAreaIndex) { _iAreaIndex = iAreaIndex; }
  void SetVoyageMapHeli(int iAreaIndex) { _iAreaIndex = iAreaIndex; }

  int _iAreaIndex = 0;
  bool _bHeli = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
