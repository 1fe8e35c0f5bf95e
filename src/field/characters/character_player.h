#pragma once

#include "engine/base/math.h"
#include "field/character.h"
#include "field/walker.h"

namespace squeeze {

// What a character is doing now.
enum class E_CHARACTER_STATE {
  NONE = -1,
  IDLE = 0,
  MOVE = 1,
  RUN = 2,
  CITIZEN = 3,
  CUSTOMER = 4,
  ORDER = 5,
  RESULT = 6,
  REALIGN = 7,
  MOVE_PARROT1 = 8,
  MOVE_PARROT2 = 9,
  MOVE_PARROT3 = 10,
};

// The player's avatar.
// TODO: the avatar's walk and run speeds and clips, its actions and their effects, contacts with keepers and
// stands, and its status panel; until then it walks its way on foot whether sent walking or running.
class CharacterPlayer : public Character {
 public:
  // An action animation is playing; taps do not move the avatar meanwhile.
  bool _bPlayAnimation = false;

  void Move(const Vec3& vecPosition) { Go(vecPosition, E_CHARACTER_STATE::MOVE); }
  void Run(const Vec3& vecPosition) { Go(vecPosition, E_CHARACTER_STATE::RUN); }
  void MoveEnd() {
    _eState = E_CHARACTER_STATE::IDLE;
    Self().Get<Walker>().WalkTo(Self().Position());
  }
  E_CHARACTER_STATE GetState() const {
    return Self().Get<Walker>().IsOnTheWay() ? _eState : E_CHARACTER_STATE::IDLE;
  }

 private:
  void Go(const Vec3& vecPosition, E_CHARACTER_STATE eState) {
    _eState = eState;
    Self().Get<Walker>().WalkTo(vecPosition);
  }

  E_CHARACTER_STATE _eState = E_CHARACTER_STATE::IDLE;
};

}  // namespace squeeze
