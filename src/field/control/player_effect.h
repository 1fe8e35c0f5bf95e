#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The avatar's celebrations: fireworks and paper strips in its hands at a level-up, a glow and a heal at
// waking up.
class PlayerEffect : public Component {
 public:
  static constexpr int kLevelUp = 5;
  static constexpr int kWakeUp = 6;

  // The avatar's action number: the level-up or the wake-up shows its own; any other switches all off.
  void Enable(int iPlayerAction);
  void Disable();

  Ref<Object> _goLevelup;
  Ref<Object> _goLevelupFireWork;
  Ref<Object> _goLevelupPaper1;
  Ref<Object> _goLevelupPaper2;
  Ref<Object> _goLevelupPaper3;
  Ref<Object> _goLevelupHandLeft;
  Ref<Object> _goLevelupHandRight;
  Ref<Object> _goWakeup;
  Ref<Object> _goWakeupHeal;

 private:
  void ShowLevelUp(bool bShow);
  void ShowWakeUp(bool bShow);
};

// Builds the celebrations on the avatar, all hidden.
PlayerEffect& AddPlayerEffect(Object& avatar);

// The little panel over the avatar while the hospital or the port serves it: the player's level, name,
// hospital upgrades and HP, or the ship's icon, level, name, hull and repair price.
class PlayerUI : public Component {
 public:
  static constexpr int kHospital = 4;
  static constexpr int kPort = 14;
  // The bars' full widths in their frames, and their height.
  static constexpr float kHospitalBar = 335;
  static constexpr float kPortBar = 235;
  static constexpr float kBarHeight = 37;

  void EnablePlayerUI(int iBuildingFunctionIndex);
  void DisablePlayerUI();
  // Whether the hospital's or the port's panel is up.
  bool IsShown() const;

  Ref<Object> _goHospital;
  Ref<ui::Label> _textHospitalLevel;
  Ref<ui::Label> _textHospitalName;
  Ref<ui::Label> _textHospitalUpgrade;
  Ref<ui::Sprite> _imageHospitalHp;
  // The HP as figures over the bar, so that a full bar reads as full.
  Ref<ui::Label> _textHospitalHp;

  Ref<Object> _goPort;
  Ref<ui::Sprite> _imagePortIcon;
  // One picture for each ship upgrade level.
  std::vector<std::string> _listPortIcon;
  Ref<ui::Label> _textPortLevel;
  Ref<ui::Label> _textPortName;
  Ref<ui::Label> _textPortRepairPrice;
  Ref<ui::Sprite> _imagePortHp;

 private:
  void Open(Object& panel);
  void Hospital();
  void Port();
};

}  // namespace squeeze
