#pragma once

#include <optional>
#include <vector>

#include "core/save/game_data.h"
#include "core/tables/item_info_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

class PopupTween;
class ShopSparkle;
namespace ui {
class Label;
class Slider;
class Sprite;
}  // namespace ui

class ingrediantshop_item_00;

// One ingredient's tile: its picture, the shop's own price, how many the player has, and a tick while chosen.
// A tile without the ingredient on sale is covered.
class ingrediantshop_item_00 : public Component {
 public:
  Ref<ui::Sprite> _sprIcon;
  Ref<ui::Label> _labelPrice;
  Ref<ui::Label> _labelCount;
  Ref<Object> _goCheck;
  Ref<Object> _goItem;
  Ref<Object> _goHide;
  Ref<ShopSparkle> _particle;
  std::optional<InventoryData> _inventory;
  ItemInfo _item;
  Action<InventoryData, Ref<ingrediantshop_item_00>> _action;

  void SetItem(std::optional<InventoryData> inventory,
               Action<InventoryData, Ref<ingrediantshop_item_00>> action);
  void ButtonCheck();
  void EnableCheck(bool bEnable);
  void ParticlePlay();
  void ParticleStop();
};

// The recipes: which ingredients each stand uses.
class ingrediantshop_pop_00 : public Component {
 public:
  Ref<PopupTween> _tween;

  void Enable();
  void EnableEnd();
  void ButtonRecipe();
};

// The ingredient shop: the seven ingredients for gold, one at a time with a quantity, or every pantry filled
// at once. With option 1 all seven are on sale, otherwise the juice stands' four. It saves nothing itself:
// the next save point writes what was bought.
class ingrediantshop_00 : public Component {
 public:
  static constexpr int kSlots = 7;
  static constexpr int kJuiceSlots = 4;

  Ref<ui::Sprite> _sprItemIcon;
  Ref<ui::Label> _labelItemName;
  Ref<ui::Label> _labelCrtCount;
  Ref<ui::Label> _labelMaxCount;
  Ref<ui::Label> _labelSelectCount;
  Ref<ui::Sprite> _sprPriceIcon;
  Ref<ui::Label> _labelPrice;
  Ref<ui::Label> _labelAllPrice;
  Ref<ui::Slider> _scrollBar;
  Ref<Object> _goSliderThumb;
  Ref<Object> _goIngrediant;
  Ref<Object> _goEmpty;
  Ref<ShopSparkle> _particle;
  std::vector<Ref<ingrediantshop_item_00>> _listIngrediantItem;
  Ref<ingrediantshop_item_00> _scrIngrediantshop_item_00;
  Ref<ingrediantshop_pop_00> _scrRecipe;
  Ref<PopupTween> _tween;
  int _iOption = 0;
  std::optional<InventoryData> _inventory;
  ItemInfo _item;
  int _iMaxCount = 0;
  int _iCrtCount = 0;
  int _iSelectCount = 0;
  bool _bUpdate = false;
  RoutineHandle _co;
  int _iSelectMax = 0;
  int _iPrice = 0;
  int _iIngredientMaxCount = 0;

  void SetOption(int iOption);
  void SetOption();
  int SetButtonAllPrice() const;
  void Check(InventoryData inventory, Ref<ingrediantshop_item_00> scrIngrediantshop_item_00);
  void SetItem(const InventoryData& inventory, int iMaxCount);
  void ButtonBuy();
  void ButtonAll();
  void ButtonAllResult(int iResult);
  void ButtonAllYes();
  void ButtonLeft();
  void ButtonRight();
  void ButtonRight2();
  void ButtonScrollBarMoveStart();
  void ButtonScrollBarMoveEnd();
  void UpdateScrollBarTabClick();
  void UpdateScrollBar();
  void ButtonRecipe();
  void ButtonClose();
  void EnableEnd();
  bool IsSelected() const { return _inventory.has_value(); }

 private:
  void OnEnabled() override;
  void OnUpdate() override;
  void FollowSlider();
  Routine IE_CutIn(int iItemID);
  // Whether slot i is on sale with the option in force.
  bool Shown(int i) const { return _iOption == 1 || i < kJuiceSlots; }
  int Rate() const;
  int PriceOf(const ItemInfo& item, int iCount) const;
  void ClearSelection();
  void WriteCount();
};

// The shop's screen, hidden, under `parent`.
ingrediantshop_00& AddIngredientShop(Object& parent);

}  // namespace squeeze
