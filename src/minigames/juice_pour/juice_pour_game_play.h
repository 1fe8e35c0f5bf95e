#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/juice_pour/juice_pour_rules.h"

namespace squeeze {

class Animator;
class AlphaTween;
class Tween;
namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

// One cup on the belt: the colour its sticker asks for, what the levers have poured into it, and its ride
// from the belt's start to its end, where it is judged.
class JuicePourGameCup : public Component {
 public:
  Ref<ui::Sprite> _uiSprJuice;
  Ref<ui::Sprite> _uiSprJuiceTop;
  Ref<ui::Sprite> _uiSprJuiceIcon;
  // The straw and fruit of a cup poured just as its sticker asks.
  Ref<ui::Sprite> _uiSprDeco;
  // The cup's left and right rims.
  std::array<Ref<Object>, 2> _transOffset;
  Ref<Object> _transStart;
  Ref<Object> _transStop;
  Action<bool> _action;
  std::array<bool, juice_pour::kLevers> _bType{};
  bool _bStop = false;
  int _iStartJuiceType = juice_pour::kEmpty;
  int _iEndJuiceType = juice_pour::kEmpty;
  float _fSpeed = 0;

  void SetJuiceType(int iJuiceType);
  void SetCupType(int iLineNum);
  // Whether a stream at this x falls between the rims.
  bool CollisionLine(float fX) const;
  void ResetCup();

 private:
  void OnUpdate() override;
  void ShowJuice();
};

// The cups: a pool of twelve, a new one every so often, and the judgement at the belt's end.
class JuicePourGameCupManager : public Component {
 public:
  static constexpr int kPool = 12;
  static inline Ref<JuicePourGameCupManager> _this;

  Template _goJuiceCup;
  Ref<Object> _transStart;
  Ref<Object> _transStop;
  std::vector<Ref<JuicePourGameCup>> _listJuiceCup;
  float _fCupSpeed = 0;
  float _fOriCreateTime = 0;
  float _fPreCreateTime = 0;
  float _fTime = 0;
  float _fMixJuicePercent = 0;
  bool _bStop = false;

  void InitGame();
  void StartGame();
  void CreateCup();
  // The cup under a stream at this x, the first of the pool that spans it.
  JuicePourGameCup* FindColCup(float fX) const;
  void CupMoveStop(bool bOk);
  void TurboLeverDown();
  void TurboLeverUp();
  void StopGame();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnUpdate() override;
  bool _bRunning = false;
};

// A lever over one tank; pulled, its juice falls in a stream for a moment.
class JuicePourGameLever : public Component {
 public:
  int _iLeverNum = 0;
  Ref<Animator> _animLever;
  bool _bPossibleLeverTouch = false;

  void LeverDown();
  void LeverUp() { _bPossibleLeverTouch = false; }
};

class JuicePourGameBottomManager : public Component {
 public:
  static inline Ref<JuicePourGameBottomManager> _this;
  std::array<Ref<JuicePourGameLever>, juice_pour::kLevers> _scrLever;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

// The stream under a tank, and its splash when it meets no cup.
class JuicePourGameLine : public Component {
 public:
  static constexpr float kPourSeconds = 0.05f;
  static constexpr float kIntoCup = 0.51f;

  Ref<ui::Sprite> _uiSprLine;
  // What the eye keeps of the stream once it has fallen: it fades on for a moment.
  Ref<ui::Sprite> _uiSprTrail;
  Ref<Tween> _taTrail;
  Ref<Object> _goLineFailEffect;
  bool _bLineDown = false;
  int _iLineNum = 0;

  void LineDown();
  void ResetLine();
};

// The machine's middle: the three tanks and their streams, the turbo switch, the icon that judges each cup,
// and the pause.
class JuicePourGameMiddleManager : public Component {
 public:
  static inline Ref<JuicePourGameMiddleManager> _this;
  static constexpr float kTankRest = -78.6f, kTankPour = -60.8f;

  std::array<Ref<Object>, juice_pour::kLevers> _transJuiceContainer;
  std::array<Ref<JuicePourGameLine>, juice_pour::kLevers> _scrLIne;
  Ref<ui::Sprite> _uiSprTurboStick;
  Ref<ui::Label> _uiLabelTurbo;
  Ref<ui::Sprite> _uiSprResult;
  Ref<Tween> _taResult;
  Ref<Tween> _tpResult;
  Ref<Object> _goPause;
  Ref<Object> _goSkip;
  Action<> _actionTurbo;

  void InitGame();
  void ClickTurbo();
  void ClickMenu();
  void ButtonBack() { ClickMenu(); }
  void ResultIcon(bool bOk);
  void TankDown(int iLineNum, bool bDown);
  void TurboLeverDown();
  void TurboLeverUp();
  bool IsTurbo() const { return _bTurbo; }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  bool _bTurbo = false;
};

// The belt under the cups and its wheels.
class JuicePourGameRailManager : public Component {
 public:
  static inline Ref<JuicePourGameRailManager> _this;

  Ref<Object> _transCupStartPoint;
  Ref<Object> _transCupEndPoint;
  std::vector<Ref<Tween>> _ttWheel;
  // The belt's slats, which slide under the cups.
  Ref<Object> _animRail;
  float _fSlatStep = 0;
  float _fRailSpeed = 0;
  float _fBeltSpeed = 0;
  float _fDis = 0;

  void StartGame();
  void SpeedUp();
  void SpeedDown();
  void StopGame();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnUpdate() override;
  float _fBeltOffset = 0;
  bool _bRunning = false;
};

// The top of the stage: the time gauge, both names and scores, and the rival, who scores at a steady pace.
class JuicePourGameTopManager : public Component {
 public:
  static inline Ref<JuicePourGameTopManager> _this;

  Ref<ui::Sprite> _uiSprGage;
  Ref<ui::Widget> _uiPanelGage;
  Ref<ui::Label> _uiLabelPlayerName;
  Ref<ui::Label> _uiSprNPCName;
  Ref<ui::Label> _uiLabelPlayerScore;
  Ref<ui::Label> _uiLabelNPCScore;
  Ref<ui::Sprite> _uiSprNPC;
  // The round and its championship, along the counter.
  Ref<ui::Label> _uiLabelRound;
  std::vector<Ref<Object>> _goNPC;
  float _fLimitTime = 0;
  float _fRecordTime = 0;
  float _fNpcScoreAddTime = 0;
  float _fTime = 0;
  float _fGage = 0;
  float _fOriGageWidth = 0;
  int _iRound = 0;

  void InitGame();
  void StartGame();
  void SetPlayerScore(int iScore);
  // Time left in the round, in seconds.
  float TimeLeft() const { return _fLimitTime - _fTime; }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnUpdate() override;
  bool _bRunning = false;
};

// The round's end: every cup stops where it is and the result opens.
class JuicePourGameExitManager : public Component {
 public:
  static inline Ref<JuicePourGameExitManager> _this;

  std::vector<Ref<ui::Widget>> _boxColButton;
  Ref<Object> _goResult;

  void StopGame();
  bool IsStopped() const { return _bStopped; }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  bool _bStopped = false;
};

// Lets the game's buttons take touches, or not.
void EnableButtons(const std::vector<Ref<ui::Widget>>& buttons, bool bEnable);

}  // namespace squeeze
