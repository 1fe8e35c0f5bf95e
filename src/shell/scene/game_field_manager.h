#pragma once

#include "engine/scene/component.h"
#include "field/characters/character_player.h"
#include "field/control/player_control.h"

namespace squeeze {

// Keeps the field usable between the bigger modes: the player's touch movement, name-tag taps and a few
// player operations.
// TODO: route name-tag taps to scripts and services, restore the NPC's facing, play player actions and
// keep the field joystick hidden; until then it switches the touch movement and names the avatar.
class GameFieldManager : public Component {
 public:
  static inline Ref<GameFieldManager> _this;

  GameFieldManager(Ref<CharacterPlayer> player, Ref<PlayerControl> control)
      : _scrCharacterPlayer(player), _scrPlayerControl(control) {}

  void EnableJoystick() {
    if (_scrPlayerControl) _scrPlayerControl->EnableJoystick();
  }
  void DisableJoystick() {
    if (_scrPlayerControl) _scrPlayerControl->DisableJoystick();
  }
  bool JoystickActive() const { return _scrPlayerControl && _scrPlayerControl->JoystickActive(); }
  Ref<CharacterPlayer> GetPlayerCharacter() const { return _scrCharacterPlayer; }

  Ref<CharacterPlayer> _scrCharacterPlayer;
  Ref<PlayerControl> _scrPlayerControl;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
