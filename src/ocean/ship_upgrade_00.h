#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace squeeze {

class PopupTween;
struct ShipInfo;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The ship's picture in the effect of an upgrade.
class ShipUpgrade : public Component {
 public:
  void SetShipIcon(const std::string& strShipIcon);

  Ref<ui::Sprite> _sprShip;
};

// One ship of the comparison: its picture and its figures.
struct ShipUpgradeColumn {
  Ref<ui::Sprite> _spr_Icon;
  Ref<ui::Label> _label_Level;
  Ref<ui::Label> _label_Name;
  Ref<ui::Label> _label_Stamina;
  Ref<ui::Label> _label_MoveSpeed;
  Ref<ui::Label> _label_CannonSpeed;
  Ref<ui::Label> _label_CannonRange;
  Ref<ui::Label> _label_Power;
  Ref<ui::Label> _label_CannonPrice;
};

// The parts of the upgrade panel that its layout makes.
struct ship_upgrade_00Parts {
  Ref<Object> _goPopup;
  Ref<PopupTween> _tween;
  Ref<Object> _goUpgrade;
  Ref<Object> _goUpgradeButton;
  // This ship and the next.
  ShipUpgradeColumn _1;
  ShipUpgradeColumn _2;
  Ref<ui::Label> _labelUpgrade;
  // Makes the effect's picture under the given parent.
  std::function<Object&(Object&)> _goUpgradeEffect;
  Ref<Object> _goLockUpgrade;
};

// The port's shipyard: this ship beside the next, the next one's price in CP, and the purchase, after which
// the old ship turns into the new one before the player's eyes. Past the last ship the yard builds, a lock
// stands where the button was.
class ship_upgrade_00 : public Component, public ship_upgrade_00Parts {
 public:
  // The ship that follows level 3 is shown as this picture.
  static constexpr int kLastUpgradeLevel = 3;
  static constexpr int kPictureAfterLast = 5;
  static constexpr float kEffectDelay = 0.2f;
  static constexpr float kOldPictureSeconds = 1;
  static constexpr float kNewPictureSeconds = 2;

  ship_upgrade_00() = default;
  explicit ship_upgrade_00(ship_upgrade_00Parts parts) : ship_upgrade_00Parts(std::move(parts)) {}

  // The picture of the ship that follows level n.
  static int NextPicture(int iShipUpgrade);

  void Enable();
  void EnableEnd();
  void Upgrade(int iShipUpgrade);
  void ButtonUpgrade();
  void UpgradeYes(int iUpgradeYes);
  void ButtonClose();
  void Disable() {}
  // An upgrade's effect is under way: the panel answers no purchase until it is over.
  bool IsUpgrading() const { return !_co.IsDone(); }

  RoutineHandle _co;

 private:
  void OnDestroyed() override;
  Routine IE_Upgrade(int iShipUpgrade);
  void Fill(const ShipUpgradeColumn& column, const ShipInfo* ship, int iPicture);
};

// Builds the panel, hidden, under the port's screens.
ship_upgrade_00& AddShipUpgrade(Object& parent);

}  // namespace squeeze
