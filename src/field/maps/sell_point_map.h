#pragma once

#include <array>
#include <string>

#include "core/save/game_data.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "islands/island_table.h"

namespace squeeze {

class PopupTween;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The parts that both maps of an island's stands are made of: the island's picture with an icon for each
// stand, the avatar's place, a mark that bobs over the chosen stand, and a panel that tells about it.
struct SellPointMapParts {
  Ref<Object> _goPopup;
  Ref<PopupTween> _tween;
  Ref<ui::Sprite> _sprMap;
  Ref<ui::Label> _labelMapName;
  Ref<Object> _goPlayer;
  Ref<Object> _goMark;
  std::array<Ref<ui::Sprite>, 6> _listSellpoint;
  Ref<ui::Sprite> _sprSelectSellpoint;
  Ref<ui::Sprite> _sprSelectSellpointType;
  Ref<Object> _goCustomer;
  Ref<ui::Label> _labelCustomer;
  Ref<ui::Sprite> _sprCustomerBar;
  Ref<Object> _goChainStore;
  Ref<ui::Label> _labelChainStore;
  Ref<Object> _goRoyalti;
  Ref<ui::Label> _labelRoyalti;
  Ref<Object> _goManager;
  Ref<Object> _goManagerF;
  // The panel as a whole, and the two lines that stand in for it.
  Ref<Object> _goInfo;
  Ref<Object> _goNonBusinessArea;
  Ref<Object> _goUnlockAll;
};

// What the two maps share: where things lie on an island's picture, the icons' looks, the bobbing mark and
// the panel's customer, branch and manager lines.
class SellPointMap : public Component, public SellPointMapParts {
 public:
  static constexpr int kSellPoints = 6;
  // The pirates' island has no stands, and so no mark.
  static constexpr int kNoStandIsland = 7;
  // The mark floats this far above the chosen icon, and bobs this far up from there, a pixel a step.
  static constexpr float kMarkRise = 45;
  static constexpr int kMarkBob = 10;
  // The customer bar: its stub at no customers, and what a full stand adds to it.
  static constexpr int kBarStub = 15;
  static constexpr int kBarSpan = 230;

  explicit SellPointMap(SellPointMapParts parts);

  // Where a ground point (world X, Z) of an island lies on its picture, in the picture's parent's units.
  static Vec3 MapPosition(int iIsland, Vec2 ground);
  // The same from the screen's own tables.
  Vec3 FixPosition(int iIsland, Vec2 ground) const;
  // The island's picture, "" while it has none, and its size on the map.
  static std::string IslandPicture(int iIsland);
  static Vec2 IslandPictureSize(int iIsland);
  // The icon of a stand from its record: "00" is the panel's large one, "01" the map's.
  static std::string SellPointPicture(const MapSellPoint& record, bool bOpenLooks, const char* size);
  static std::string TypePicture(int iType);
  // The length of the customer bar for a count against a cap, in bar units.
  static int CustomerBarWidth(int iCount, int iCountMax);

  // How each island's ground lies on its picture, taken from the island table when the screen is made: map
  // pixels per metre along world X and Z, and the pixels added after.
  std::array<float, IslandTable::kIslandCount> _listFixScaleX{};
  std::array<float, IslandTable::kIslandCount> _listFixScaleY{};
  std::array<float, IslandTable::kIslandCount> _listFixPositionX{};
  std::array<float, IslandTable::kIslandCount> _listFixPositionY{};
  // The save the screen reads its stands from, taken as it opens.
  GameData* _gameData = nullptr;
  int _iAreaIndex = 0;
  int _iSelectSellPointIndex = 0;
  Vec3 _vecMark{};
  int _iMarkY = 0;
  int _iMarkDirection = 1;

 protected:
  // The picture and the name of the island, and the avatar's place when it is there and `bPlayer` is set.
  void ShowIsland(bool bPlayer);
  void ShowIcon(int iPosition, Vec2 ground, std::string picture);
  void HideIcon(int iPosition);
  // The mark goes over icon s.
  void MoveMark(int iPosition);
  // The waiting customers against the cap; the bar may hide at none.
  void ShowCustomers(const MapSellPoint& record, bool bBarAtNone);
  // A chain store's royalty line and whose manager runs it.
  void ShowManagers(const MapSellPoint& record, int iRoyaltiShown);
  void HideBusiness();
  // Takes the save, and shows the screen.
  void Open();
  // The saved stands of the island shown, or null without a save.
  std::vector<MapSellPoint>* Records() const;
  void ButtonSound() const;

 private:
  void OnUpdate() override;
};

// Builds the parts of a map under `parent`: a holder for the screen, and in it, hidden, a card with the
// picture, the icons and the panel. The card's own buttons are each screen's.
SellPointMapParts BuildSellPointMap(Object& parent, const std::string& name, Object*& holder, Object*& card);

}  // namespace squeeze
