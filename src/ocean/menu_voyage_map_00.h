#pragma once

#include <array>

#include "core/save/game_data.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class PopupTween;
class menu_island_map_00;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The parts of the voyage map that its layout makes.
struct menu_voyage_map_00Parts {
  static constexpr int kIslands = 9;
  static constexpr int kStars = 10;

  Ref<menu_island_map_00> _scr_menu_island_map_00;
  Ref<Object> _goPopup;
  Ref<PopupTween> _tween;
  std::array<Ref<Object>, kIslands> _listIsland;
  std::array<Ref<Object>, kIslands> _listIslandQuest;
  std::array<Ref<Object>, kIslands> _listCloud;
  Ref<Object> _goPlayer;
  Ref<Object> _goMark;
  Ref<ui::Label> _labelIslandName;
  std::array<Ref<ui::Sprite>, kStars> _listPopularity;
  Ref<ui::Label> _labelSellpointCount;
  Ref<ui::Label> _labelSellpointChainStoreCount;
  Ref<ui::Label> _labelSellCustomerCount;
  Ref<Object> _goPopularity;
  Ref<Object> _goSlot;
  Ref<Object> _goUnlock;
  // The action's caption: the island's map in a ship, the flight in the helicopter.
  Ref<ui::Label> _labelAction;
};

// The world map of the nine islands: the ones found so far, the selected one's name, stars and stands. In
// ship mode its action opens the island map; in helicopter mode it flies there.
class menu_voyage_map_00 : public Component, public menu_voyage_map_00Parts {
 public:
  static inline Ref<menu_voyage_map_00> _this;
  static constexpr int kLockedIsland = 7;
  static constexpr int kLockedIslandQuest = 153;
  static constexpr int kLockedIslandPirate = 5;
  static constexpr int kMarkTop = 10;

  menu_voyage_map_00() = default;
  explicit menu_voyage_map_00(menu_voyage_map_00Parts parts) : menu_voyage_map_00Parts(std::move(parts)) {}

  void SetVoyageMap(int iAreaIndex);
  void SetVoyageMapHeli(int iAreaIndex);
  void EnableEnd();
  void ButtonVoyageMap(int iAreaIndex);
  void ButtonVoyageMap0() { ButtonVoyageMap(0); }
  void ButtonVoyageMap1() { ButtonVoyageMap(1); }
  void ButtonVoyageMap2() { ButtonVoyageMap(2); }
  void ButtonVoyageMap3() { ButtonVoyageMap(3); }
  void ButtonVoyageMap4() { ButtonVoyageMap(4); }
  void ButtonVoyageMap5() { ButtonVoyageMap(5); }
  void ButtonVoyageMap6() { ButtonVoyageMap(6); }
  void ButtonVoyageMap7() { ButtonVoyageMap(7); }
  void ButtonVoyageMap8() { ButtonVoyageMap(8); }
  void ButtonAction();
  void ButtonClose();
  void HeliMoveIsland(int iResult);
  // Ten stars: the whole ones white and full, the one under way green and part full, the rest hidden.
  void SetPopularity(float fPopularity);
  void EnableVoyageMap();
  void DisableVoyageMap();
  void Disable();
  // Draws the map for the selected island.
  void SetVoyageMap();
  bool IsOpen() const;

  GameData* _gameData = nullptr;
  int _iAreaIndex = 0;
  int _iMarkY = 0;
  int _iMarkDirection = 1;
  Vec3 _vecMark;
  bool _bHeli = false;
  // A helicopter flight is under way: the scene is changing.
  bool _bMoving = false;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnUpdate() override;
  void Open(int iAreaIndex, bool bHeli);
};

// Builds the map, hidden, on its own layer under `parent`.
menu_voyage_map_00& AddVoyageMap(Object& parent);

}  // namespace squeeze
