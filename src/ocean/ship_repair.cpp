#include "ocean/ship_repair.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "shell/theme/theme.h"

namespace squeeze {

std::string ShipRepair::ShipIcon(int iShipUpgrade) {
  return fmt::format("ui/icon_ship_0{}", std::clamp(iShipUpgrade, 0, kShipLevels - 1));
}

std::string ShipRepair::ShipPicture(int iPicture) {
  return fmt::format("ui/icon_ship_0{}", std::clamp(iPicture, 0, kShipPictures - 1));
}

void ShipRepair::SetShipIconIndex(int iShipUpgrade) {
  if (_sprShip) _sprShip->SetPicture(ShipIcon(iShipUpgrade));
  if (_sprShip2) _sprShip2->SetPicture(ShipIcon(iShipUpgrade));
  _fReveal = 0;
}

void ShipRepair::OnUpdate() {
  if (!_mask || _fReveal >= kRevealSeconds) return;
  _fReveal = std::min(_fReveal + Time::Delta(), kRevealSeconds);
  _mask->SetSize({kPictureSize * _fReveal / kRevealSeconds, kPictureSize});
}

namespace {

// Over the port's panels and the HUD, under the popup that follows.
constexpr int kEffectCanvas = 25;
// The worn ship is weathered grey.
constexpr Color kWorn{0.6f, 0.56f, 0.5f, 1};

}  // namespace

Object& BuildShipRepairEffect(Object& parent) {
  Object& effect = parent.AddChild("repair_effect");
  effect.Add<ui::Canvas>().order = kEffectCanvas;
  theme::Veil(effect, "veil").SetAlpha(0.35f);
  ShipRepair& repair = effect.Add<ShipRepair>();
  repair._sprShip = effect.AddChild("ship").Add<ui::Sprite>(ShipRepair::ShipIcon(0));
  repair._sprShip->SetSize(Vec2(ShipRepair::kPictureSize));
  repair._sprShip->SetTint(kWorn);
  // The window grows from the ship's left edge to its right, the mended ship fixed inside it.
  Object& window = effect.AddChild("mask", {-ShipRepair::kPictureSize / 2, 0, -1});
  ui::Panel& mask = window.Add<ui::Panel>();
  mask.SetPivot({0, 0.5f});
  mask.SetSize({0, ShipRepair::kPictureSize});
  mask.SetClipping(true);
  repair._mask = mask;
  repair._sprShip2 =
      window.AddChild("ship", {ShipRepair::kPictureSize / 2, 0, 0}).Add<ui::Sprite>(ShipRepair::ShipIcon(0));
  repair._sprShip2->SetSize(Vec2(ShipRepair::kPictureSize));
  return effect;
}

}  // namespace squeeze
