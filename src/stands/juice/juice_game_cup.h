#pragma once

#include <array>
#include <string>

#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "stands/frame/main_game_ui_manager.h"

namespace squeeze {

class JuiceGameJuiceLine;
class ShakeTween;
class WobbleTween;

// A cup under one of the machine's outputs. It fills over the fill time; a touch stops the pour, ideally
// once it is full and before it overflows; a second touch serves it to the front customer, and dragging it
// down to the trash can throws it away.
class JuiceGameCup : public Component {
 public:
  static constexpr int kStopped = 0, kCompleted = 1, kOverflowed = 2;
  static constexpr int kRest = 0, kShaking = 1, kDone = 2;
  static constexpr float kOverflowSeconds = 3;
  // How far a cup squashes as it arrives, and as it is completed.
  static constexpr float kHop = .08f, kBounce = .14f;

  void Init();
  void StartGame(int iJuiceType);
  void StartTutorial(int iJuiceType, int iTutoSettingNum);
  void CupMove();
  void Release() { _actionRelease(); }
  void ReleaseGame();
  void ReleaseTutorial();
  void SetCupState(int iNum);
  void ResetCup();
  void StopTween();
  void SetCupAnim(int iIndex);
  void InitParticle(int iJuiceType);
  void InitSpriteName();
  void SetSpriteName(int iJuiceType);
  void StopCup();
  void PlayCup();
  void SetFill(float fFill);
  void StartFill();
  void StartFillOver();
  void StopFill() { _coFill.Stop(); }
  void StopFillOver() { _coFillOver.Stop(); }
  float GetFill() const { return _uiSprJuice->FillAmount(); }
  // What is wrong with a cup that was not filled exactly: stopped short of the brim, or run over.
  ServeFault Flaw() const;
  int AnimState() const { return _iAnimState; }

  Ref<ui::Sprite> _uiSprJuice;
  Ref<ui::Sprite> _uiSprJuiceTop;
  Ref<ui::Sprite> _uiSprJuiceDecoSuccess;
  Ref<ui::Sprite> _uiSprJuiceDecoFail;
  Ref<ui::Sprite> _uiSprJuiceCupBottom;
  Ref<PositionTween> _ttJuiceCupTop;
  Ref<Object> _goCupButton;
  Ref<ui::Sprite> _boxColCup;
  Ref<Object> _transDeletePoint;
  Ref<Object> _transReturnPoint;
  Ref<Particles> _particleComplete1;
  Ref<Particles> _particleSelling1;
  std::array<Ref<Object>, 2> _goBubble2;
  Ref<Object> _goBubble1;
  Ref<Particles> _main_1;
  Ref<Particles> _main_2;
  std::array<Color, 6> _colorBubble{};
  Ref<Object> _goParent;
  Ref<ShakeTween> _shake;
  Ref<WobbleTween> _bounce;
  Ref<JuiceGameJuiceLine> _scrJuiceLine;
  RoutineHandle _coFill;
  RoutineHandle _coFillOver;
  Vec3 _vec3OriPos;
  Vec3 _vec3OriLocal;
  Vec3 _vec3InputMousePos;
  Action<> _actionRelease;
  std::array<std::string, 7> _strSpriteName;
  std::array<std::string, 7> _strDecoSuccessName;
  std::array<std::string, 7> _strDecoFailName;
  std::array<std::string, 7> _strJuiceTopName;
  bool _bPouring = false;
  bool _bSuccess = false;
  bool _bDelete = false;
  bool _bReturn = false;
  float _fFillSpeed = 8;
  int _iJuiceType = 7;
  int _iTutoSettingNum = -1;

 private:
  Routine IE_Fill(bool bTutorial);
  Routine IE_FillOver();
  void BackToRest();
  void Bubbles(bool bShow);
  void Trash(bool bOn);
  void Tutorial() const;
  int _iAnimState = kRest;
};

}  // namespace squeeze
