#pragma once

#include <array>
#include <string>

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Sprite;
class Widget;
}  // namespace ui
class Particles;
class WaffleGameDummy;
class WaffleGamePump;

// One pan of the waffle machine: a tap fills it with dough, the waffle bakes, and a tap on the done waffle
// sends it to the display. Left in the pan it shakes, then burns.
class WaffleGameWafflePan : public Component {
 public:
  enum class WAFFLE_BAKE { BAKE_NONE = 0, BAKE = 1, BAKE_OVER = 2 };

  static constexpr float kDefaultBakeSpeed = 21;
  static constexpr float kShakeAfter = 2;
  static constexpr float kBurnAfter = 5;
  static const Color kBurn;

  // The picture names by shape; `{0}` of the pan is its tier.
  static std::string PanPicture(int iShape, int iTier);
  static std::string UnbakedPicture(int iShape);
  static std::string BakedPicture(int iShape);

  // ---- Set in the layout
  Ref<Object> _goWaffle;
  Ref<RotationTween> _ttWaffleMaker;
  Ref<AlphaTween> _taWaffleBaked;
  Ref<ui::Sprite> _uiSprWaffleBaked;
  Ref<ui::Sprite> _uiSprWaffleUnbaked;
  Ref<ui::Sprite> _uiSprWaffleMaker;
  Ref<ui::Widget> _boxColWafflePan;
  Ref<ScaleTween> _tsWaffleUnbaked;
  Ref<WaffleGameDummy> _scrWaffleGameDummy;
  // Steam over a baking waffle, and smoke over a burnt one: not rules, only looks.
  Ref<Particles> _particleSteam;
  Ref<Particles> _particleSmoke;
  Ref<Particles> _particleDone;
  // A ring over the pan: how far the bake has come, then how long until the waffle burns.
  Ref<Object> _goTimer;
  Ref<ui::Sprite> _uiSprTimer;

  // ---- Set-up
  void StartGame();
  void SetItem();
  void SetBakeSpeed(float fBakeSpeed, int iTier);
  void StartTest(bool bShapeChange, float fBakeSpeed);

  // ---- Touch
  void Click();
  // A touch begins: a drag may follow, and then its lift fills nothing.
  void Press() { _bDragged = false; }
  // Shape change: the drag handler is bound only once the upgrade is on.
  void AddDrag();
  void Drag(Vec2 delta);
  void DragEnd();
  void Release();
  void ChangeWafflePan(int iTier);
  void EnableBoxCol(bool bEnable);

  // ---- Baking
  void BakeFinish();
  void ResetWaffle();
  // The pump's gauge, 0 to 1, shortens the bake of a waffle in the pan down to half.
  void SetWaffleBakeDuration(float fGageAmount);

  // ---- Pause hooks, one half each
  void WafflePanTweenTransEnable(bool bEnable);
  void WaffleTweenAlphaEnable(bool bEnable);

  void AutoBakeStop(bool bAutoBakeStop) { _bAutoBakeStop = bAutoBakeStop; }
  void SetTutorial(bool bTutorial) { _bTutorial = bTutorial; }
  void SetTutoEffect(Ref<Object> go) { _goTutoEffect = std::move(go); }

  // ---- What the stand and its tests read
  bool HoldsWaffle() const;
  WAFFLE_BAKE GetBake() const { return _eWaffleBake; }
  int GetShape() const { return _iWaffleShape; }
  float GetBakeOverTime() const { return _fBakeOverTime; }
  bool IsShaking() const;

 private:
  void OnCreated() override;
  void OnLateUpdate() override;
  Routine IEBakeOverStart();
  void OverBake();
  // Sends a done waffle to the display, if it has room; true when it went.
  bool TakeOff();
  bool DisplayHasRoom() const;
  void ShowSteam(bool bSteam, bool bSmoke);

  RoutineHandle _coBakeOverStart;
  Vec3 _vec3WaffleMakerOriPos;
  Color _colorWaffleBurn = kBurn;
  WAFFLE_BAKE _eWaffleBake = WAFFLE_BAKE::BAKE_NONE;
  bool _bDrag = false;
  bool _bDragAdded = false;
  bool _bDragged = false;
  bool _bAutoBakeStop = false;
  bool _bTutorial = false;
  float _fBakeSpeed = kDefaultBakeSpeed;
  int _iWaffleShape = 0;
  int _iTier = 1;
  float _fBakeOverTime = 0;
  Ref<Object> _goTutoEffect;
};

// The three pans and the pump, as one machine.
class WaffleGameMachine : public Component {
 public:
  static inline Ref<WaffleGameMachine> _this;

  std::array<Ref<WaffleGameWafflePan>, 3> _scrWafflePan;
  Ref<WaffleGamePump> _scrWafflePump;
  bool _bShapeChange = false;

  void StartGame();
  void SetTutorial(bool bTuto);
  void SetTutoEffect(Ref<Object> go, int iIndex);
  // -1 switches every pan.
  void EnableWafflePanBoxCol(int iIndex, bool bEnable);
  void EnableWafflePumpBoxCol(bool bEnable);
  void SetShapeChange(bool bShapeChange);
  bool GetShapeChange() const { return _bShapeChange; }
  void WafflePanStop();
  void WafflePanPlay();
  void WaffleRemove();

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
