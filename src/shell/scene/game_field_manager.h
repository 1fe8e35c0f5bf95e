#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "field/characters/character_player.h"
#include "field/control/player_control.h"

namespace squeeze {

// Keeps the field usable between the bigger modes: the player's touch movement, the talk that a tap on an
// islander's name tag starts (its script or its service), the facing of the islander talked to, and a few
// player operations.
class GameFieldManager : public Component {
 public:
  static inline Ref<GameFieldManager> _this;

  GameFieldManager(Ref<CharacterPlayer> player, Ref<PlayerControl> control)
      : _scrCharacterPlayer(player), _scrPlayerControl(control) {}

  // The camera follows the avatar again, at once; the mini-games call it as they end.
  void Enable();
  // Before every event script and mini-game: the old joystick stays hidden.
  void Disable() { HideFieldJoystick(); }
  void EnableJoystick();
  void DisableJoystick();
  bool JoystickActive() const { return _scrPlayerControl && _scrPlayerControl->JoystickActive(); }
  Ref<CharacterPlayer> GetPlayerCharacter() const { return _scrCharacterPlayer; }
  void EnablePlayer(bool bEnable);

  // The talk that a tap on a name tag starts: the two face each other, then the character's script runs,
  // or the service that its index names opens.
  void EventCharacterNpc(Ref<Character> scrCharacter);
  // The character talked to turns back to where it faced before the talk.
  void InitCharacterDirection();
  // Closes the service row of the character talked to; false when there is none.
  bool DisableBuildingUI();
  void EnableBuildingUI(int iBuildingFunctionIndex);
  // The avatar plays action iPlayerAction; the action runs at its end.
  void PlayerAction(int iPlayerAction, Action<> action);
  Ref<Character> GetCharacter() const { return _scrCharacter; }

  Ref<CharacterPlayer> _scrCharacterPlayer;
  Ref<PlayerControl> _scrPlayerControl;
  // The always hidden joystick of the field; the touch movement replaced it.
  Ref<Object> _goFieldJoystick;

 private:
  void OnCreated() override { _this = this; }
  void HideFieldJoystick();
  // What a keeper does when talked to without a script of its own to run.
  void OpenService(Character& character);

  Ref<Character> _scrCharacter;
  Vec3 _vecCharacterDirection{};
};

}  // namespace squeeze
