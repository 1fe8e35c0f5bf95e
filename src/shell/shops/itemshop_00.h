#pragma once

#include <vector>

#include "core/save/game_data.h"
#include "core/tables/item_info_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

class PopupTween;
class itemshop_pop_00;
namespace theme {
class Tabs;
}
namespace ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace ui

// One row of the item shop: the item, what it does, and its price in the mode shown.
class itemshop_scroll : public Component {
 public:
  Ref<ui::Sprite> _sprItemIcon;
  Ref<ui::Label> _labelItemName;
  Ref<ui::Label> _labelItemDetail;
  Ref<ui::Sprite> _sprPriceIcon;
  Ref<ui::Label> _labelPrice;
  Ref<ui::Label> _labelPriceCP;
  Ref<ui::Label> _labelPriceGold;
  Ref<Object> _goOne;
  Ref<Object> _goTwo;
  InventoryData _inventory;
  ItemInfo _item;
  Action<InventoryData> _action;

  void SetItem(const InventoryData& inventory, int iOption, Action<InventoryData> action);
  void Button();
};

// The item shop: buy mode (1) lists what the shop has unlocked, sell mode (2) what the player can sell back,
// under four tabs. A row opens the quantity panel; a purchase is asked once more, paid, moves the catalogue
// on to the next tier, and closes a cash-shop offer of the same item. Closing saves when anything changed
// hands.
class itemshop_00 : public Component {
 public:
  static constexpr int kBuy = 1;
  static constexpr int kSell = 2;
  static constexpr int kTabs = 4;
  // Beyond this count the shop sells no more of an item, whatever its own limit.
  static constexpr int kMostOwned = 999;
  // Less gold than this left after a purchase earns a warning: the ingredients may become unaffordable.
  static constexpr int kLowGold = 200;

  Ref<ui::ScrollView> _panelScrollView;
  std::vector<Ref<Object>> _listInstantiate;
  Ref<ui::Label> _labelTitleText;
  Ref<ui::Label> _labelButtonText;
  Ref<itemshop_pop_00> _scritemshop_pop_00;
  Ref<theme::Tabs> _tabs;
  std::vector<Ref<Object>> _goTextEmpty;
  Ref<PopupTween> _tween;
  int _iTabIndex = -1;
  std::vector<InventoryData> _listInventory;
  int _iOption = 0;
  int _iCategory = 0;
  int _iUpperItemId = -1;
  bool _bSound = false;
  bool _bBuyOrSell = false;
  int _iPopupPrice = -1;
  int _iPopupPrice2 = -1;
  ItemInfo _iPopupItem;
  int _iPopupSelectCount = 0;

  void SetOption(int iOption);
  int GetOption() const { return _iOption; }
  void ButtonTabAll() { ChooseTab(0); }
  void ButtonTabTool() { ChooseTab(1); }
  void ButtonTabSkill() { ChooseTab(2); }
  void ButtonTabEtc() { ChooseTab(3); }
  void ButtonTabBuy();
  void ButtonTabSell();
  void SortItemMenu(int iCategory, bool bClickTab);
  void ButtonSelectItem(InventoryData inventoryShop);
  void BuyItem(InventoryData inventory, int iSelectCount);
  void PopupGoldCheck(int iResult);
  void PopupBuyItem(int iResult);
  void PopupItemActivation();
  void ButtonClose();
  void EnableEnd();
  // The tab strip's choice.
  void TabChosen(int iTab);

  // The filter of each tab: all, tools, skills, and everything else.
  static int CategoryOfTab(int iTab) { return iTab == 3 ? 4 : iTab; }
  static bool PassesFilter(int iCategory, const ItemInfo& item);

 private:
  void OnEnabled() override;
  void ChooseTab(int iTab);
  Routine IE_SortItemMenu(bool bClickTab);
  void DestroyRows();
  void SwitchMode();
  void MoveCatalogue(const ItemInfo& item);

  RoutineHandle _step;
  // A purchase has been asked and not yet paid or refused: a second yes pays nothing.
  bool _bPending = false;
};

// The shop's screen and its quantity panel, hidden, under `parent`.
itemshop_00& AddItemShop(Object& parent);

}  // namespace squeeze
