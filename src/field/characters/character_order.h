#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

class Animator;
namespace ui {
class Sprite;
}  // namespace ui

// Scales the object to fTo on all three axes over half a second, overshooting a little: bubbles and result
// pictures popping up over a character.
void TweenScale(Object& go, float fTo);

// The bubble over a customer's head: what it wants, and how patient it still is. A juice is one picture; a
// waffle is its shape and a picture for each topping; a changing-order customer switches between two juices;
// a special customer shows one picture. The patience shows as "iState" 1 to 4 of the bubble's clips.
class CharacterOrder : public Component {
 public:
  // The order pictures by index: 0..2 the fruits, 7..9 the waffle shapes, 10 chocolate, 11 cream, 12..18
  // the juices by kind, 19 the special order.
  static std::string OrderSprite(int iIndex);
  // The picture of the topping at each place of a waffle's topping code.
  static constexpr std::array<int, 5> _listOrderWaffle = {11, 0, 1, 2, 10};
  // The bubble's height for as many pictures as the index.
  static constexpr std::array<int, 7> _listOrderWaffleHeight = {130, 140, 170, 200, 230, 260, 290};
  static constexpr std::array<int, 7> _listOrderJuiceHeight = {130, 140, 155, 170, 230, 260, 290};
  static constexpr float kWidth = 128;

  void Enable(const Vec3& vecTarget, int iOrder, int iOrder2, int iAttribute);
  void Disable();
  // Shows the pictures in the first slots, and sizes the bubble for them.
  void SetCustomerOrder(const std::vector<int>& order);
  // The patience stages over that many seconds.
  void SetAnimOrder(float fWaitTime);
  void SetAnimOrderInteger(int iState);
  void PauseAnimOrder();
  void PlayAnimOrder();
  void Focus(bool bEnable);
  // The changing order's tween has finished: the other order shows.
  void ESStudentOrderChange();
  // What a changing-order customer shows now; -1 until its display first changed.
  int GetOrder() const { return _iPreOrder; }
  void Tween(float fScale);

  Ref<Object> _goOrder;
  Ref<ui::Sprite> _imageOrderBackground;
  std::vector<Ref<ui::Sprite>> _imageOrder;
  Ref<ScaleTween> _tsESStudent;
  Ref<Animator> _animOrder;

 private:
  void OnCreated() override;
  void OnDestroyed() override { _coOrder.Stop(); }

  Routine IE_AnimOrder(float fWaitTime);
  void ShowSlot(int iSlot, int iSprite);

  RoutineHandle _coOrder;
  int _iOrder = 0;
  int _iOrder2 = -1;
  int _iAttribute = 0;
  int _iPreOrder = -1;
  bool _bStop = false;
};

}  // namespace squeeze
