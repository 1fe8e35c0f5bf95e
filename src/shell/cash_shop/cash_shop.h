#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/tables/cash_shop_catalog.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class PopupTween;
namespace theme {
class Tabs;
}
namespace ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace ui

// One product in the shop: its picture, banner, price and buy button, and the countdown of a timed offer.
// A CP offer is bought here; a product sold for money goes to the server, which mails its reward.
class CashShopSlot : public Component {
 public:
  Ref<Object> _goTime;
  Ref<ui::Sprite> _sprSlot;
  Ref<ui::Label> _labelTime;
  Ref<Object> _goButton;
  Ref<ui::Label> _labelPrice;
  Ref<ui::Label> _labelTitle, _labelText1, _labelText2, _labelText3;

  // Fills the slot. `actionDelete` runs once a message about the slot is closed, `actionDeletePurchase`
  // after a CP purchase, and `actionDeleteTime` when its countdown runs out.
  void SetStorePruduct(const CashShopProduct& storeProduct, Action<> actionDelete,
                       Action<CashShopSlot*> actionDeletePurchase, Action<CashShopSlot*> actionDeleteTime);
  // Whether the slot shows, and whether its timed offer is live.
  void Enable(bool bEnable);
  void ButtonPurchase();
  // The answer of the purchase question: 1 yes.
  void PurchaseEventItem(int iResult);
  const CashShopProduct& GetStoreProduct() const { return _storeProduct; }
  bool IsUnlock() const { return _bUnlock; }
  bool IsPurchasing() const { return _bPurchasing; }

 private:
  void OnUpdate() override;
  // The time left of a live offer; at its end the slot goes.
  void CountDown();
  // A product sold for money: the server decides, and only its yes completes the purchase.
  void PurchaseMoneyItem(int iResult);
  void PurchaseResult(bool bSuccess);
  void BuyForCp();
  void Message(const std::string& strTitleKey, const std::string& strTextKey);
  bool OnEventTab() const { return _storeProduct._iCategory == 3; }
  bool Timed() const { return _storeProduct._iLimitTime >= 0; }

  CashShopProduct _storeProduct;
  Action<> _actionDelete;
  Action<CashShopSlot*> _actionDeletePurchase;
  Action<CashShopSlot*> _actionDeleteTime;
  std::string _strEndTime;
  bool _bUnlock = false;
  bool _bPurchasing = false;
};

// The cash shop: three tabs (CP, gold, the event offers), each a list of what is on sale now. It closes
// offers that run out or are bought, and saves as it closes when something was bought.
class CashShop : public Component {
 public:
  static constexpr int kTabs = 3;
  static inline Ref<CashShop> _this;

  Ref<PopupTween> _goPopup;
  Ref<theme::Tabs> _tabs;
  std::array<Ref<Object>, kTabs> _goSlotCategory;
  std::array<Ref<ui::ScrollView>, kTabs> _panelSlot;
  std::array<Ref<Object>, kTabs> _goEmpty;
  std::vector<Ref<CashShopSlot>> _listCashShopSlot;
  // Makes the slot of a product under the given list; set by the layout.
  std::function<CashShopSlot&(Object& list, int iProductNo)> _makeSlot;

  // Builds the lists and shows the tab: 0 CP, 1 gold, 2 the event offers.
  void Enable(int iIndex);
  void ButtonCp() { SelectTab(0); }
  void ButtonGold() { SelectTab(1); }
  void ButtonEvent() { SelectTab(2); }
  void ButtonClose();
  void ButtonMoreInfo();
  int SelectedTab() const { return _iTab; }

  // What the slots hear back.
  void DeleteSlot_Purchase(CashShopSlot* slot);
  void DeleteSlot_Time(CashShopSlot* slot);
  void DeleteSlot_Time();
  // A purchase of something owned for good went through.
  void DeleteSlot_Purchase_CashItem(int iProductNum);

  // Whether a product is on sale, by the player's cash-shop state; a passed offer is closed as it is asked.
  static bool OnOffer(const CashShopProduct& product);

 private:
  void OnCreated() override;
  void SelectTab(int iIndex);
  void ResetPopup(int iIndex);
  void RelocationTabPanel();
  void CreateSlot(const CashShopProduct& store, int iCategory);
  void DeleteSlot(CashShopSlot* slot);
  void DeleteAllSlots();
  void Relayout(int iCategory);
  void EnableEnd();

  int _iTab = -1;
};

// Builds the shop's screen on the object given, which the cash-shop service shows and hides.
CashShop& AddCashShop(Object& screen);

}  // namespace squeeze
