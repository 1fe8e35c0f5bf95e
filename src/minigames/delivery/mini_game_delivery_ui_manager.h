#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/frame/minigame_pool.h"

namespace squeeze {

class Animator;
class Camera;
class MinigamePause;
class Particles;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// An order's marker over its house: juice or waffle, popping in, blinking before it lapses.
class MiniGameDeliveryOrder : public Component {
 public:
  Ref<ui::Sprite> _uiSprOrder;
  Ref<Animator> _anim;
  int _iIndex = -1;

  void Enable(const Vec3& vec3Pos, int iOrderType, int iIndex);
  void Blink();
  void Disable();
  int GetIndex() const { return _iIndex; }
  void StartTween();
};

// "Cool" with the gold it earned, or "bad", rising over a house and fading.
class MiniGameDeliveryJudgement : public Component {
 public:
  Ref<ui::Sprite> _uiSprIcon;
  Ref<ui::Label> _uiLabelGold;
  Ref<Object> _goSuccess;
  Ref<Object> _goFail;
  Ref<Object> _goBox;

  void Cool(const Vec3& vec3Pos, int iPrice);
  void Bad(const Vec3& vec3Pos);
  void StartTween();
  void DisableAlpha();
  void Disable();

 private:
  Routine IEFade();
  bool _bFading = false;
};

// A puff where a truck came to a house that wanted nothing.
class MiniGameDeliveryMiss : public Component {
 public:
  Ref<Particles> _particleMiss;

  void Miss(const Vec3& vec3Pos);
  void DisableObject();
};

// The chain, shown for two seconds after each cool delivery that lengthens it.
class MiniGameDeliveryCombo : public Component {
 public:
  Ref<ui::Sprite> _uiSprObject;
  Ref<ui::Label> _uiLabelComboCount;
  float _fTime = 0;

  void Enable(int iComboCount);
  void Disable();

 private:
  Routine IEFade();
  bool _bFading = false;
};

// The delivery run's screen: the truck buttons, the time bar, the markers and popups, the running gold, the
// pause and the finish panel that pays.
class MiniGameDeliveryUIManager : public Component {
 public:
  static inline Ref<MiniGameDeliveryUIManager> _this;
  // How high over a house its marker and popups float.
  static constexpr float kMarkerHeight = 2.6f;
  // The two truck buttons share one lock.
  static constexpr float kClickLock = 1.5f;

  Template _goOrder;
  Template _goResult;
  Template _goMiss;
  Ref<Object> _goStop;
  Ref<Object> _goFinish;
  Ref<ui::Sprite> _uiSprGage;
  Ref<ui::Label> _uiLabelTopGold;
  Ref<ui::Label> _uiLabelFinishDelSuccess;
  Ref<ui::Label> _uiLabelFinishMaxCombo;
  Ref<ui::Label> _uiLabelFinishGold;
  Ref<ui::Label> _uiLabelFinishLevel;
  Ref<ui::Label> _uiLabelLevel;
  Ref<Camera> _camera;
  Ref<MiniGameDeliveryCombo> _scrCombo;
  Ref<MinigamePause> _pause;
  // Where the pooled markers and popups are made.
  Ref<Object> _goPool;
  MinigamePool<MiniGameDeliveryOrder> _listOrder;
  MinigamePool<MiniGameDeliveryJudgement> _listResult;
  MinigamePool<MiniGameDeliveryMiss> _listMiss;
  bool _bClick = false;
  bool _bStartGame = false;
  float _fLimitTime = 60;
  float _fMinusGage = 0;

  void InitGame();
  void StartGame();
  bool IsStartGame() const { return _bStartGame; }
  void Gage(float fTimeDelta);
  void ClickJuice();
  void ClickWaffle();
  void EnableClick() { _bClick = false; }
  void ClickMenu();
  void ButtonBack() { ClickMenu(); }
  void ClickReturnGame();
  void Order(const Vec3& vec3Pos, int iOrderType, int iIndex);
  void OrderBlink(int iIndex);
  void OrderDisable(int iIndex);
  void Cool(const Vec3& vec3Pos, int iPrice);
  void Bad(const Vec3& vec3Pos);
  void Miss(const Vec3& vec3Pos);
  void Combo(int iComboCount);
  void SetTopGold(int iGold);
  void Finish(int iCoolCount, int iMaxComboCount, int iGold);
  void ClickFinishGame();

  // A viewport position of the game camera, on this screen.
  static Vec3 ScreenPoint(const Vec3& vec3Pos);
  // Playing: started, not finished, not paused.
  bool IsPlaying() const;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void Click(int iType);

  MinigameOnce _once;
};

}  // namespace squeeze
