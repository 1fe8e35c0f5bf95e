/*
 * Builds the status panels that hang on the avatar. AddPlayerUI makes a world canvas as the
 * avatar's child, puts a PlayerUI on it and passes that to the two builders, which store in it
 * references to the texts, icons and bars they make. The texts start empty and the builders set no
 * values of their own; the PlayerUI is how the panels are reached afterwards.
 */
#include "field/services/player_status_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "field/control/player_effect.h"
#include "ocean/ship_repair.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Under the feet, clear of the service row over whoever the avatar talks to.
constexpr float kHeight = -2.2f;
// The panels pop in to a hundredth and a half of their size: at this many pixels a metre they read as the
// name tags do.
constexpr float kPixelsPerMetre = 0.825f;
// In canvas pixels. At 0.825 pixels a metre the width would be about 558 metres, which the pop-in
// scale of 0.015 brings down to about 8.4.
constexpr Vec2 kPanelSize{460, 170};

// A bar's frame, and its fill, which the panel cuts to the share.
ui::Sprite& HullBar(Object& panel, const std::string& name, Vec2 at, float width) {
  Object& frame = panel.AddChild(name, {at.x, at.y, 0});
  // The frame is 20 wider and 12 higher than the fill, which leaves a rim of 10 at the sides and 6
  // above and below.
  frame.Add<ui::Sprite>("ui/bar_back").SetSize({width + 20, PlayerUI::kBarHeight + 12});
  ui::Sprite& fill = frame.AddChild("fill").Add<ui::Sprite>("ui/bar_health");
  fill.SetSize({width, PlayerUI::kBarHeight});
  fill.SetDepth(1);
  // The fill is returned, not the frame, so cutting the bar to a share leaves its frame whole.
  return fill;
}

ui::Sprite& Icon(Object& panel, const std::string& name, Vec2 at, const std::string& picture, float size) {
  ui::Sprite& icon = panel.AddChild(name, {at.x, at.y, 0}).Add<ui::Sprite>(picture);
  icon.SetSize(Vec2(size));
  icon.SetDepth(2);
  return icon;
}

Object& BuildHospital(Object& canvas, PlayerUI& ui) {
  Object& panel = theme::Panel(canvas, "hospital", kPanelSize).Self();
  Icon(panel, "star", {-175, 36}, "ui/star", 56);
  ui._textHospitalLevel = theme::Caption(panel, "level", {-175, 34}, {48, 36}, "", 26);
  // Icons lie at depth 2 and a bar's fill at 1, so a figure that stands on either needs 3 to be
  // seen.
  ui._textHospitalLevel->SetDepth(3);
  ui._textHospitalName = theme::Heading(panel, "name", {40, 36}, "", {300, 48});
  Icon(panel, "heart", {-195, -32}, "ui/heart", 60);
  ui._textHospitalUpgrade = theme::Caption(panel, "upgrade", {-195, -34}, {48, 36}, "", 24);
  ui._textHospitalUpgrade->SetDepth(3);
  ui._imageHospitalHp = HullBar(panel, "hp", {25, -32}, PlayerUI::kHospitalBar);
  ui._textHospitalHp = theme::Caption(panel, "hp_value", {25, -32}, {PlayerUI::kHospitalBar, 36}, "", 26);
  ui._textHospitalHp->SetDepth(3);
  panel.SetActive(false);
  return panel;
}

Object& BuildPort(Object& canvas, PlayerUI& ui) {
  Object& panel = theme::Panel(canvas, "port", kPanelSize).Self();
  // The first ship's picture stands in until another is chosen from _listPortIcon, whose index is
  // the ship's level from 0.
  ui._imagePortIcon = Icon(panel, "icon", {-160, 18}, ShipRepair::ShipIcon(0), 96);
  for (int level = 0; level < ShipRepair::kShipLevels; ++level)
    ui._listPortIcon.push_back(ShipRepair::ShipIcon(level));
  // Stands below the icon, which reaches from 66 down to -30, so it needs no depth of its own.
  ui._textPortLevel = theme::Caption(panel, "level", {-160, -52}, {90, 36}, "", 26);
  ui._textPortName = theme::Heading(panel, "name", {60, 44}, "", {300, 48});
  ui._imagePortHp = HullBar(panel, "hp", {60, -4}, PlayerUI::kPortBar);
  Icon(panel, "coin", {-10, -52}, "ui/coin", 40);
  ui._textPortRepairPrice = theme::Heading(panel, "price", {80, -52}, "", {150, 40});
  panel.SetActive(false);
  return panel;
}

}  // namespace

PlayerUI& AddPlayerUI(Object& avatar) {
  Object& canvas = avatar.AddChild("status", {0, kHeight, 0});
  canvas.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kPixelsPerMetre;
  // The PlayerUI has to exist before the builders run, since they write straight into it.
  PlayerUI& ui = canvas.Add<PlayerUI>();
  ui._goHospital = BuildHospital(canvas, ui);
  ui._goPort = BuildPort(canvas, ui);
  return ui;
}

}  // namespace squeeze
