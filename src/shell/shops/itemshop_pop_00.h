#pragma once

#include <array>

#include "core/save/game_data.h"
#include "core/tables/item_info_manager.h"
#include "engine/scene/component.h"

namespace squeeze {

class PopupTween;
namespace ui {
class Label;
class Slider;
class Sprite;
}  // namespace ui

// The quantity panel over the item shop: how many of an item to buy (1) or sell (2), with minus, plus and a
// slider, and what they come to. Confirming hands the entry and the count to the shop, which checks and pays.
// However the panel goes, its back action leaves the stack once, and before the shop hears the confirm: so
// a popup that the shop opens then is what the back key closes next.
class itemshop_pop_00 : public Component {
 public:
  static constexpr int kBuy = 1;
  static constexpr int kSell = 2;

  Ref<ui::Sprite> _sprItemIcon;
  Ref<ui::Label> _labelItemName;
  Ref<ui::Label> _labelCrtCount;
  Ref<ui::Label> _labelMaxCount;
  Ref<ui::Label> _labelSelectCount;
  Ref<ui::Sprite> _sprPriceIcon;
  Ref<ui::Label> _labelText;
  Ref<ui::Label> _labelPrice;
  std::array<Ref<ui::Label>, 2> _labelPriceTwo;
  Ref<ui::Label> _labelDetailText;
  Ref<Object> _goCount;
  Ref<Object> _goScrollBar;
  Ref<ui::Slider> _scrollBar;
  std::array<Ref<Object>, 2> _goSprPriceIcon;
  Ref<PopupTween> _tween;
  int _iOption = 0;
  InventoryData _inventory;
  ItemInfo _item;
  int _iMaxCount = 0;
  int _iCrtCount = 0;
  int _iSelectCount = 0;
  bool _bUpdate = false;
  Action<InventoryData, int> _action;

  void SetItem(int iOption, const InventoryData& inventory);
  void BuyItem(Action<InventoryData, int> action) { _action = std::move(action); }
  void ButtonBuy();
  void ButtonLeft();
  void ButtonRight();
  void ButtonScrollBarMoveStart();
  void ButtonScrollBarMoveEnd();
  void UpdateCount();
  void SetPrice();
  void ButtonClose();
  // Hides the panel, its back action leaving the stack if it is there: the shop calls it after a refusal.
  void Hide();
  void EnableEnd();
  bool IsShown() const;
  // How many the count may reach: what is owned when selling, the room under the own limit when buying.
  int Limit() const { return _iOption == kSell ? _iMaxCount : _iMaxCount - _iCrtCount; }

 private:
  void OnUpdate() override;
  void FollowSlider();
  void LeaveBackStack();
  void MoveCountLabel();

  bool _bBackAction = false;
};

// The panel, hidden, on a layer of its own under `parent`.
itemshop_pop_00& AddItemQuantityPanel(Object& parent, int iLayer);

}  // namespace squeeze
