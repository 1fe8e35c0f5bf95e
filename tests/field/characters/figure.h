#pragma once

#include "field/characters/character.h"

namespace squeeze {

// A kind of character for the tests: it stands where it is put, walks by arriving `walkSeconds` later, and
// plays any action for a second.
class Figure : public Character {
 public:
  void Enable(bool bEnable) override { _bEnable = bEnable; }
  void DisableUI() override { ++hiddenUi; }
  void Position(const Vec2& vec2Position, int iDirection) override {
    Self().SetPosition({vec2Position.x, 0, vec2Position.y});
    Direction(iDirection);
  }
  void SetPosition(const Vec3& vecPosition) override { Self().SetPosition(vecPosition); }
  void MoveSet(const Vec2& vec2Position, int iDirection) override {
    _vec2Target = vec2Position;
    _iDirection = iDirection;
  }
  void Move(Action<Character&> action) override {
    _action = std::move(action);
    CallAfter(walkSeconds, [this] {
      Position(_vec2Target, _iDirection);
      _action(*this);
    });
  }
  void StateAnimation(int /*iAnimation*/, Action<> action) override {
    CallAfter(1, [action] { action(); });
  }

  float walkSeconds = 1;
  int hiddenUi = 0;
};

}  // namespace squeeze
