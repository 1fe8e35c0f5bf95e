/*
 * Fills and animates the order bubble over a customer. Enable clears what the last customer left,
 * picks pictures from the order number, sizes the background to them and swells the bubble in.
 * SetAnimOrder then steps `_animOrder` through the stages of the wait, which PauseAnimOrder and
 * PlayAnimOrder hold and resume. A changing order swaps its picture each time `_tsESStudent`
 * finishes.
 */
#include "field/characters/character_order.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

constexpr int kSpecialOrder = 19;
constexpr int kChangingOrder = 3;
constexpr int kSpecialCustomer = 4;

}  // namespace

// One tween per object is added on first use and then reused. Starting from the current scale lets
// a new call take over a swell in progress without a jump.
void TweenScale(Object& go, float fTo) {
  Ref<ScaleTween> tween = go.Find<ScaleTween>();
  if (!tween) tween = &go.Add<ScaleTween>(go.LocalScale(), Vec3(fTo), 0.5f, Ease::OutBack);
  tween->from = go.LocalScale();
  tween->to = Vec3(fTo);
  tween->Reset();
  tween->SetEnabled(true);
}

std::string CharacterOrder::OrderSprite(int iIndex) { return fmt::format("order/order_{:02}", iIndex); }

void CharacterOrder::OnCreated() {
  _iPreOrder = -1;
  Focus(false);
}

void CharacterOrder::ShowSlot(int iSlot, int iSprite) {
  ui::Sprite& slot = *_imageOrder.at(CheckedIndex(iSlot, _imageOrder.size()));
  slot.Self().SetActive(true);
  slot.SetPicture(OrderSprite(iSprite));
}

void CharacterOrder::Enable(const Vec3& /*vecTarget*/, int iOrder, int iOrder2, int iAttribute) {
  _iOrder = iOrder;
  _iOrder2 = iOrder2;
  _iAttribute = iAttribute;
  // A bubble serves one customer after another: the last one's changing order must not turn up again at the
  // end of its swell, nor answer for the new one before its own first turn.
  _iPreOrder = -1;
  if (_tsESStudent) {
    _tsESStudent->SetEnabled(false);
    _tsESStudent->Reset();
  }
  _goOrder->SetActive(true);
  _imageOrderBackground->SetSize({kWidth, static_cast<float>(_listOrderWaffleHeight[0])});
  // Slot 0 is left out because both branches below fill it; the others could still show the last
  // order.
  for (size_t i = 1; i < _imageOrder.size(); ++i) _imageOrder[i]->Self().SetActive(false);
  if (iOrder < 10) {
    // Order 3 shows picture 15, "order/order_15".
    SetCustomerOrder({iOrder + 12});
    if (iAttribute == kChangingOrder && _tsESStudent) {
      _tsESStudent->onFinished = {this, &CharacterOrder::ESStudentOrderChange};
      _tsESStudent->Reset();
      _tsESStudent->SetEnabled(true);
    }
  } else {
    int pictures = 1;
    if (iAttribute == kSpecialCustomer) {
      ShowSlot(0, kSpecialOrder);
    } else {
      // Order 202003 has base digit 3, picture 10, and toppings 20200. The 2s at places 0 and 2
      // fill slots 1 and 2, so `pictures` ends at 3 and picks the height for three.
      ShowSlot(0, iOrder % 10 + 7);
      // One digit a topping, from the left: a 2 puts its picture in the bubble.
      int toppings = iOrder / 10;
      int divisor = 10000;
      for (int place = 0; toppings > 0 && divisor > 0; ++place, divisor /= 10) {
        if (toppings / divisor == 2 && place < static_cast<int>(_listOrderWaffle.size()))
          ShowSlot(pictures++, _listOrderWaffle[place]);
        toppings %= divisor;
      }
    }
    _imageOrderBackground->SetSize({kWidth, static_cast<float>(_listOrderWaffleHeight.at(pictures))});
  }
  // Tween grows from the current scale, so it must be 0 first.
  _goOrder->SetLocalScale(0);
  Tween(0.8f);
}

void CharacterOrder::SetCustomerOrder(const std::vector<int>& order) {
  for (size_t i = 0; i < order.size(); ++i) ShowSlot(static_cast<int>(i), order[i]);
  _imageOrderBackground->SetSize({kWidth, static_cast<float>(_listOrderJuiceHeight.at(order.size()))});
}

void CharacterOrder::Disable() {
  _goOrder->SetActive(false);
  _coOrder.Stop();
}

void CharacterOrder::SetAnimOrder(float fWaitTime) {
  _coOrder.Stop();
  _coOrder = Run(IE_AnimOrder(fWaitTime));
}

// With a wait of 20 the stages change at 5, 10 and 15 seconds, and the routine ends at 20. Paused
// steps add no time. The stage is read back from the animator and moves up by one a step at most,
// so none is skipped.
Routine CharacterOrder::IE_AnimOrder(float fWaitTime) {
  SetAnimOrderInteger(1);
  float time = 0;
  while (time < fWaitTime) {
    co_await NextStep();
    if (!_bStop) time += Time::Delta();
    const int stage = _animOrder ? _animOrder->GetInt("iState") : 0;
    if (time >= fWaitTime * 0.25f && stage == 1)
      SetAnimOrderInteger(2);
    else if (time >= fWaitTime * 0.5f && stage == 2)
      SetAnimOrderInteger(3);
    else if (time >= fWaitTime * 0.75f && stage == 3)
      SetAnimOrderInteger(4);
  }
}

void CharacterOrder::SetAnimOrderInteger(int iState) {
  if (_animOrder) _animOrder->SetInt("iState", iState);
}

void CharacterOrder::PauseAnimOrder() {
  if (_animOrder) _animOrder->speed = 0;
  _bStop = true;
}

void CharacterOrder::PlayAnimOrder() {
  if (_animOrder) _animOrder->speed = 1;
  _bStop = false;
}

void CharacterOrder::Focus(bool bEnable) {
  if (_imageOrderBackground)
    _imageOrderBackground->SetPicture(bEnable ? "order/bubble_focus" : "order/bubble");
}

// With orders 2 and 5, `_iPreOrder` goes from -1 to 2, then 5, then 2 again. Restarting the tween
// each time keeps the swap going until Enable switches it off.
void CharacterOrder::ESStudentOrderChange() {
  if (_iPreOrder != _iOrder)
    _iPreOrder = _iOrder;
  else if (_iPreOrder != _iOrder2)
    _iPreOrder = _iOrder2;
  ShowSlot(0, _iPreOrder + 12);
  if (!_tsESStudent) return;
  _tsESStudent->Reset();
  _tsESStudent->SetEnabled(true);
}

void CharacterOrder::Tween(float fScale) { TweenScale(*_goOrder, fScale); }

}  // namespace squeeze
