#pragma once

#include "field/maps/sell_point_map.h"

namespace squeeze {

// The map of one island's stands, from the save alone, so that it shows any island, loaded or not: which
// stands are open, their waiting customers, a branch's price, and a chain store's royalty and manager. The
// main menu opens it for the island the player is on.
class menu_island_map_00 : public SellPointMap {
 public:
  static inline Ref<menu_island_map_00> _this;

  using SellPointMap::SellPointMap;

  // Lays the screen out for that area's island and shows it.
  void SetIslandMap(int iAreaIndex);
  void SetIslandMap();
  void SetIcon(int iSelectIndex);
  void ButtonSellpoint(int iPosition);
  // To the voyage map of the same island.
  void ButtonAction();
  void ButtonClose();
  void EnableInfo();
  void DisableInfo();

  const MapSellPoint* _SelectMapSellPoint = nullptr;
  // Shown only when there is a voyage map to open.
  Ref<Object> _goVoyageButton;

 private:
  void OnCreated() override { _this = this; }
  void EnableEnd();
  MapSellPoint* Record(int iPosition) const;
};

// Builds the island map, hidden, on its own layer under `parent`.
menu_island_map_00& AddIslandMap(Object& parent);

}  // namespace squeeze
