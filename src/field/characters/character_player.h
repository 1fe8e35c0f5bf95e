#pragma once

#include <vector>

#include "field/characters/character.h"

namespace squeeze {

class AreaObjectInformationBoard;
class AreaSellPoint;
class Body;
class CharacterAreaObject;
class CharacterNpc;
class CharacterParrot;
class Collider;
class Particles;
class PlayerEffect;
class PlayerUI;

// The player's avatar (55): it walks or runs where the player taps, walks and stands where the story puts it,
// plays the story's actions and meets islanders by its capsule.
class CharacterPlayer : public Character {
 public:
  static constexpr float kWalkStoppingDistance = 0.3f;
  static constexpr float kRunSpeed = 8;
  static constexpr float kRunStoppingDistance = 0.8f;
  // Fidgets come further apart than an islander's.
  static constexpr float kIdleLeast = 10;
  static constexpr float kIdleMost = 15;
  // Lower than this, it fell through the island and is put back.
  static constexpr float kFallHeight = -5;
  // The avatar's object, whose capsule carries the name into every trigger it enters.
  static constexpr const char* kObjectName = "55.PlayerCharacter";

  // Whether what came into a trigger is the avatar, not an islander or a customer walking by.
  static bool IsAvatar(const Collider& other);

  void DisableUI() override;
  void MoveEnd() override;
  void MoveActionReset() override { _action = nullptr; }
  void MoveSet(const Vec2& vec2Position, int iDirection) override;
  // A scripted walk; the callback runs at this and every later arrival until a walk, a run or a reset.
  void Move(Action<Character&> action) override;
  void Position(const Vec2& vec2Position, int iDirection) override;
  void SetPosition(const Vec3& vecPosition) override;
  void StateAnimation(int iAnimation, Action<> action) override;
  void DisableCollider() override;
  void EnableCollider() override;
  void SetCharacterAnimatorAction() override;

  // Where the player sends it.
  void Move(const Vec3& vecPosition);
  void Run(const Vec3& vecPosition);
  void Jump(const Vec3& vec3Position);
  void SetStateIdle();
  void SetStateIdleEtc(int iState);
  // Switches the capsule off and, a moment later, on, so that the triggers it stands in report it again.
  void TriggerEnter();
  void TriggerEnterDelay();
  // Drops the name tags of the islanders within reach, and the menu of the stand it stands at.
  void TriggerOut();
  const std::vector<Ref<CharacterNpc>>& GetTriggerEnterNPCList() const { return _listTriggerEnterNPC; }
  void Hide(bool bHide) { Self().SetActive(!bHide); }
  void EnableGravity(bool bGravity);
  void SetTalkRotationNpc(CharacterNpc* characterNpc);
  void TalkRotationNpc();
  void InitTalkRotationNpc();
  void StopMoveParticle();
  // A balloon with a lock over the head, for a way that stays shut; it goes again by itself.
  void EnableTextBalloon();
  bool IsPlayAnimation() const { return _bPlayAnimation; }
  // The status panel over the avatar: its HP for the hospital, its ship for the port.
  void EnablePlayerUI(int iBuildingFunctionIndex);
  void DisablePlayerUI();
  bool IsPlayerUIShown() const;

  Ref<PlayerUI> _scrPlayerUI;
  Ref<Body> _rigidbodyPlayer;
  Ref<Collider> _capsuleCollider;
  Ref<Particles> _particleMove;
  Ref<PlayerEffect> _scrPlayerEffect;
  // The stand whose menu the avatar opened by walking up to it.
  Ref<AreaSellPoint> _sellPoint;
  // The parrot whose name tag shows.
  Ref<CharacterParrot> _parrotMet;
  // The notice board the avatar is reading.
  Ref<AreaObjectInformationBoard> _scrBoard;
  // The first board the avatar walks up to is the one it reads, until it walks away.
  void SetAreaObjectInformationBoard(AreaObjectInformationBoard* board);
  void DeleteAreaObjectInformationBoard();
  // The button of the board the avatar stands at goes while something else holds the screen, and comes back.
  void SetActiveAreaObjectInformationBoard(bool bActive);
  // The menu of the stand the avatar stands at, the same way.
  void EnableSellPointUIMenu(bool bEnable);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnUpdate() override;
  // Meeting islanders and stands by their triggers.
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  // Bumping into a story prop starts its script, once until the avatar has left it.
  void OnCollision(Collider& other) override;
  void OnCollisionExit(Collider& other) override;

  Routine IE_StateAnimation(int iAnimation, Action<> action);
  void WakeUpEnd(bool bSave);
  void LevelUpEnd();
  // Walking or running there, as the touch control and the story ask.
  void GoTo(const Vec3& vecPosition, E_CHARACTER_STATE eState, int iState, float fSpeed,
            float fStoppingDistance);
  void PlayMoveParticle();

  bool _bPlayAnimation = false;
  Ref<Object> _goTextBalloon;
  Ref<CharacterNpc> _characterNpc;
  std::vector<Ref<CharacterNpc>> _listTriggerEnterNPC;
  // The story props the avatar is touching.
  std::vector<Ref<CharacterAreaObject>> _listAreaobject;
};

}  // namespace squeeze
