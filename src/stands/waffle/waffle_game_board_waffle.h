#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Sprite;
class Widget;
}  // namespace ui
class MainGameTrashCan;

// One topping as it goes on the waffle: cream and fruit grow from nothing, chocolate pours in a stripe.
class WaffleGameBoardTopping : public Component {
 public:
  Ref<ui::Sprite> _sprTopping;

  void SetTopping(float fToppingSpeed, Action<> actionFinish);
  void StartTopping(int iIndex, Vec3 position);
  void ResetTopping();
  void SetSprite(std::string strSprite);
  void FinishTopping() { _actionFinish(); }

 private:
  void OnCreated() override;
  Routine IEGrow();
  Routine IEPour();

  Action<> _actionFinish;
  Vec3 _vecToppingOriPos;
  float _fToppingSpeed = 2;
  RoutineHandle _coTopping;
};

// The tool that seems to put a topping on: it presses, slides or waits beside the waffle. Only looks;
// nothing waits for it.
class WaffleGameBoardToppingKit : public Component {
 public:
  enum class Motion { Press = 0, PressToo = 1, Slide = 2, Wait = 3 };

  Ref<ui::Sprite> _sprToppingKit;
  // The chocolate pour: the bottle tips back and forth while it runs.
  Ref<RotationTween> _animKit;
  Ref<Object> _transDown;
  Ref<Object> _transUp;
  int _iIndex = 0;

  void SetToppingKit(float fSpeed, Action<> actionFinish, Action<> actionFinishAnim);
  void StartToppingKit(bool bChoco);
  void FinishToppingKit();
  void FinishToppingKitAnim();
  void StopToppingKit();
  // Resumes after a pause.
  void StartToppingKit();
  void ResetToppingKit() {}

 private:
  void OnCreated() override;
  Routine IEPress();
  Routine IESlide();
  Routine IEWait();
  void Animate(bool bOn);

  Action<> _actionFinish;
  Action<> _actionFinishAnim;
  Vec3 _vec3ToppingKitOriPos;
  float _fSpeed = 1.9f;
  float _fAnimSpeed = 1;
  RoutineHandle _coMotion;
};

// The end of a kit's chocolate clip.
class WaffleGameToppingKit : public Component {
 public:
  void FinishChocoTopping();
};

// The board where a waffle from the display is finished and served. Every tap on a topping or on the plate
// queues an entry, and the board works the queue off in order, one topping after another, on whatever
// waffle lies on it; a serve entry hands the waffle to the front customer.
class WaffleGameBoardWaffle : public Component {
 public:
  enum class RESERVATION { EMPTY = -1, CREAM = 0, STRAW = 1, LEMON = 2, BLUE = 3, CHOCO = 4, SELL = 5 };

  static inline Ref<WaffleGameBoardWaffle> _this;
  static constexpr int kPlainWaffle = 11111;
  static constexpr float kDefaultToppingSpeed = 2;
  static std::string ToppingPicture(int iTopping);
  static std::string BoardPicture(int iShape);

  // ---- Set in the layout
  Ref<ui::Sprite> _uiSprShape;
  std::array<Ref<Object>, 6> _goReservationCheck;
  // 0 cream, 1 chocolate, 2 the fruit group.
  std::array<Ref<Object>, 3> _goToppingIngredient;
  Ref<Object> _transDeletePoint;
  Ref<Object> _transBoardWaffle;
  Ref<ui::Widget> _uiETBoardWaffle;
  std::array<Ref<PositionTween>, 6> _tpReservation;
  std::array<Ref<WaffleGameBoardTopping>, 5> _scrTopping;
  std::array<Ref<WaffleGameBoardToppingKit>, 4> _scrToppingKit;
  Ref<MainGameTrashCan> _scrTranshcan;
  // Cream, strawberry, lemon, blueberry, chocolate.
  std::array<Ref<ui::Widget>, 5> _boxColToppoing;
  // A served waffle on its way: up to the customer when it pleased, down and away when not. Only looks.
  Ref<ui::Sprite> _uiSprServeFlight;

  // ---- Set-up
  void StartGame();
  void SetItem();

  // ---- Touch
  void ClickCream() { ClickTopping(RESERVATION::CREAM); }
  void ClickStraw() { ClickTopping(RESERVATION::STRAW); }
  void ClickLemon() { ClickTopping(RESERVATION::LEMON); }
  void ClickBlue() { ClickTopping(RESERVATION::BLUE); }
  void ClickChoco() { ClickTopping(RESERVATION::CHOCO); }
  // The serve control.
  void ClickWaffle();
  void Drag(Vec2 delta);
  void ReleaseWaffle();
  // A touch on the waffle begins: if it turns into a drag, its lift serves nothing.
  void PressWaffle() { _bDragged = false; }

  // ---- The queue
  void Reserve(RESERVATION eNum);
  void ReservationAdd(RESERVATION eNum);
  void Topping();
  void SetTopping(int iToppingNum, int iToppingCount);
  void DeleteIngredient(int iToppingNum);
  void FinishTopping();
  // A waffle lands from the display.
  void SetShape(int iShapeNum);
  // Drops the queue; the topping under way finishes.
  void ReservationClear();
  void WaffleReset(bool bSuccess);

  // ---- The customer view
  void CustomerViewAdd(int iWaffleShape, int iToppingNum);
  void CustomerViewDelete(int iToppingNum);
  void CustomerViewClear();
  void CustomerView();

  // ---- Pause hooks
  void StopTopping();
  void PlayTopping();

  // -1 switches them all.
  void EnableToppingBoxCol(int iIndex, bool bEnable);
  void EnabeWaffleFruit(bool bEnable);
  // The waffle can be dragged to the bin only outside the lesson.
  void SetTutorial(bool bTutorial);
  void SetToppingSpeed(float fToppingSpeed) { _fOriToppingSpeed = fToppingSpeed; }
  void TweenIngredient(int /*iIndex*/) {}
  void FinishToppingKit() {}
  void FinishChocoToppingAnim() {}

  // ---- What the stand, the lesson and the tests read
  bool HoldsWaffle() const;
  const std::vector<RESERVATION>& GetReservations() const { return _listReservation; }
  int GetWaffleTopping() const { return _iWaffleToppingNum; }
  bool IsTopping() const { return _bTopping; }

  std::function<bool(int, int)> _funcSell;
  bool _bTutorial = false;

 private:
  void OnCreated() override { _this = this; }
  void ClickTopping(RESERVATION eTopping);
  void ServeFlight(bool bGood);
  WaffleGameBoardToppingKit* Kit() const;

  std::vector<RESERVATION> _listReservation;
  Vec3 _vec3OriPos;
  RESERVATION _ePreReservation = RESERVATION::EMPTY;
  int _iToppingCount = 0;
  int _iWaffleToppingNum = kPlainWaffle;
  int _iShapeNum = 0;
  int _iLastToppingNum = -1;
  std::array<int, 6> _iReserveToppingCount{};
  std::vector<int> _iCustomerView;
  int _iToppingKitIndex = 1;
  bool _bDelete = false;
  bool _bDragged = false;
  bool _bTopping = false;
  // Set while the front entry's piece is going on; a cleared queue must not lose the next entry to it.
  bool _bFrontStarted = false;
  float _fOriToppingSpeed = kDefaultToppingSpeed;
  std::vector<int> _listCustomerView;
};

}  // namespace squeeze
