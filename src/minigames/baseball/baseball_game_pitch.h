#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Animator;
class Particles;

// The one fruit ball, pitched again and again: along a curve from the monkey's hand to the batter and, when
// it is hit, to the left foul, the right foul or over the fence into the tree.
class BaseballGameBall : public Component {
 public:
  enum STATE { IDLE = 0, THROW = 1, HIT = 2, END = 3 };
  enum DIRECTION {
    STRAIGHTSLOW = 0,
    STRAIGHTFAST = 1,
    RIGHTSLOW = 2,
    LEFTSLOW = 3,
    RIGHTFAST = 4,
    LEFTFAST = 5
  };
  enum DIRECTIONHIT { LEFT = 0, STRAIGHT = 1, RIGHT = 2 };

  // A hit flies along its curve at this rate a second.
  static constexpr float kBallSpeed = 0.75f;
  // A pitch flies on past the batter for half its time again before it counts as a strike.
  static constexpr float kStrikeEnd = 1.5f;

  static inline Ref<BaseballGameBall> _this;

  Ref<Object> _transMonkeyRight;
  Ref<Object> _transMid;
  Ref<Object> _transRight;
  Ref<Object> _transLeft;
  Ref<Object> _transEnd;
  // The control point and the landing point of each hit.
  std::array<Ref<Object>, 2> _transLeftPoul;
  std::array<Ref<Object>, 2> _transMidPoul;
  std::array<Ref<Object>, 2> _transRightPoul;
  // The fruit itself, which hides while a home run sits in the tree.
  Ref<Object> _meshRenderer;
  Ref<Particles> _effectHit;
  // One fruit for each throw kind, of which the pitched one shows.
  std::array<Ref<Object>, 6> _goFruit;

  STATE _eState = IDLE;
  DIRECTION _eDirection = STRAIGHTSLOW;
  DIRECTIONHIT _eDirectionHit = STRAIGHT;
  Vec3 _vec3Start{0};
  Vec3 _vec3Center{0};
  Vec3 _vec3End{0};
  Vec3 _vec3RotationAxis{1, 0, 0};
  float _fTime = 0;
  float _fHitTime = 0;
  float _fStrikeTime = 1;
  float _fRotation = 0;
  float _fBallSpeed = kBallSpeed;
  int _iRotationDir = -1;
  int _iRotationPower = 1440;
  Action<> _actionPlayerIdle;

  void InitGame();
  // Pitches the ball from where it is toward the batter, curving and spinning by its kind.
  void SetDirection(int iKind);
  // The bat has sent it that way.
  void SetDirectionPoul(DIRECTIONHIT eDirection);
  // The ball's flight is over: the monkey gets it back, or the game ends after the last pitch.
  void ReturnHand();
  // The same for a pitch still in the air, leaving the monkey without the ball.
  void ReturnHandThrow();
  // Seconds since the pitch left the hand.
  float PitchSeconds() const { return _fTime * _fStrikeTime; }

  // The point of the curve through three points, at t; past 1 it runs on beyond the end.
  static Vec3 Curve(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t);

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnUpdate() override;
  void Ended();
  void ShowFruit(int iKind);
};

// The monkey on the mound: waits with the ball, throws, and waits for it to come back.
class BaseballGameMonkey : public Component {
 public:
  enum STATE { START = 0, IDLE = 1, THROW = 2, AMAZE = 3, SWING = 4 };

  Ref<Animator> _animator;
  float _fIdleTime = 1;
  bool _bBallReturnHand = false;
  bool _bThrow = false;

  void PlayAnim(STATE eState);
  // The throw's moment of release.
  void ThrowBall();
  void BallReturnHandCheck() { _bBallReturnHand = true; }
  void ThrowStart();

 private:
  Routine IEWait();
};

// The batter, who swings once a pitch at the press of the swing button.
class BaseballGamePlayer : public Component {
 public:
  enum STATE { IDLE = 0, SWING = 1 };

  Ref<Animator> _animator;
  Ref<Animator> _animatorCamera;
  Ref<Particles> _particleSwing;
  bool _bSwing = false;

  void Swing();
  // The bat reaches the ball.
  void HitTime();
  void PlayAnim(STATE eState);
  void SwingFalse() { _bSwing = false; }
  // Seconds from the press of the swing button to the bat reaching the ball, as the swing's clip has it.
  static float ContactSeconds();
};

// Holds the batter and the monkey, and wires them to the ball and the screen.
class BaseballGameCharacterManager : public Component {
 public:
  static inline Ref<BaseballGameCharacterManager> _this;

  Ref<BaseballGamePlayer> _scrPlayer;
  Ref<BaseballGameMonkey> _scrMonkey;

  void InitGame();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

}  // namespace squeeze
