#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
}  // namespace ui

// The effects that hang over the avatar on the interface: the level-up banner with the new level.
class UserUiEffectManager : public Component {
 public:
  static inline Ref<UserUiEffectManager> _this;
  static constexpr int kLevelUp = 0;

  // Shows that one effect and hides the others; the level-up shows the player's level.
  void Enable(int iIndex);
  void Disable();
  // Whether the level-up banner is up now.
  static bool IsLevelUpShown();

  std::vector<Ref<Object>> _listUiEffect;
  Ref<ui::Label> _labelLevelup;
  Ref<ui::Label> _labelTitle;  // "Level Up!", written when it shows

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override { Disable(); }
};

// Builds the effects over the avatar, on a canvas of their own that hangs above its head.
UserUiEffectManager& AddUserUiEffects(Object& avatar);

}  // namespace squeeze
