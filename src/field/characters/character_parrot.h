#pragma once

#include <array>
#include <vector>

#include "field/characters/character.h"

namespace squeeze {

class Body;
class NavObstacle;

// The parrot (39) that the story places, animates and sends on its one flight. It has no agent: it is put
// where it should be, and its flight is a clip of its own that ends by landing.
class CharacterParrot : public Character {
 public:
  struct StateAnimationRow {
    int iState;
    float fSeconds;
  };
  static constexpr std::array<StateAnimationRow, 12> kStateAnimation = {{{7, 8.1f},
                                                                         {8, 5},
                                                                         {9, 6.2f},
                                                                         {10, 4.2f},
                                                                         {7, 5.1f},
                                                                         {21, 1},
                                                                         {22, 2},
                                                                         {11, 0},
                                                                         {7, 5},
                                                                         {0, 6.1f},
                                                                         {4, 7.2f},
                                                                         {20, 5}}};
  // Where the flight goes, in the island's frame; the height it perches at when placed too low, and after
  // landing.
  static constexpr Vec2 kFlightTarget{8, 8};
  static constexpr float kPerchHeight = 6.5f;
  static constexpr float kLowestPerch = 2;
  static constexpr float kLandingHeight = 4;

  void DisableUI() override;
  void Enable(bool bEnable) override { _bEnable = bEnable; }
  // Starts the flight; the callback runs with the parrot once it has landed.
  void Move(Action<Character&> action) override;
  void Position(const Vec2& vec2Position, int iDirection) override;
  void SetPosition(const Vec3& vecPosition) override;
  void StateAnimation(int iAnimation, Action<> action) override;
  // The end of the flight clip.
  void Landing();

  // ---- Its name tag, shown as the avatar comes near, as over an islander; a tap on it starts its talk.
  void EnableNameTag();
  void DisableNameTag() override;
  void DisableBuildingUI() override { DisableNameTag(); }
  bool IsNameTag() const override { return _bNameTag; }
  void ButtonBillboardUI(int iOption);
  // The objects over the parrot; the last is its name tag.
  std::vector<Ref<Object>> _listBuildingUI;

  Ref<NavObstacle> _navObstacle;
  Ref<Body> _rigidbody;
  // Off but for the flight.
  Ref<Animator> _animatorLanding;

 private:
  void OnCreated() override;
  void OnStart() override;

  Routine IE_StateAnimation(int iAnimation, Action<> action);
  Routine IE_Flight(Vec3 from, Vec3 to, float fSeconds);

  RoutineHandle _coFlight;
};

}  // namespace squeeze
