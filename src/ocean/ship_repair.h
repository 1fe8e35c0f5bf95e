#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Panel;
class Sprite;
}  // namespace ui

// The repair's picture of the player's ship: the ship as it is at its level, twice, the mended one
// showing through a window that opens over the worn one.
class ShipRepair : public Component {
 public:
  static constexpr int kShipLevels = 5;

  // The picture of the ship at that level; a level outside the yard's shows the nearest one.
  static std::string ShipIcon(int iShipUpgrade);
  // A picture of the yard's by its number, 0 to 5: the ship of each level, and the one beyond the last.
  static constexpr int kShipPictures = 6;
  static std::string ShipPicture(int iPicture);

  // The window opens over the worn ship in this long, as the hammers ring.
  static constexpr float kRevealSeconds = 3;
  static constexpr float kPictureSize = 220;

  // Both pictures show the ship at that level, and the window starts to open.
  void SetShipIconIndex(int iShipUpgrade);

  Ref<ui::Sprite> _sprShip;
  Ref<ui::Sprite> _sprShip2;
  Ref<ui::Panel> _mask;

 private:
  void OnUpdate() override;

  float _fReveal = 0;
};

// The repair's effect under the given parent: a veil, the worn ship, and the mended one in its window.
Object& BuildShipRepairEffect(Object& parent);

}  // namespace squeeze
