#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

struct CashShopProduct;
struct ShopProductBannerTextData;

// One offer that was opened for the player. A closed one stays, so that an offer opens only once.
struct LimitTime {
  int _iProductNum = 0;
  int _iCategory = 0;
  int _iCategoryIndex = 0;
  std::string _strStartTime;  // on the game clock
  std::string _strEndTime;
  bool _bEnable = false;  // never used, but in every file
  bool _bPurchase = false;

  template <class Io>
  void Fields(Io& io) {
    io("_iProductNum", _iProductNum);
    io("_iCategory", _iCategory);
    io("_iCategoryIndex", _iCategoryIndex);
    io("_strStartTime", _strStartTime);
    io("_strEndTime", _strEndTime);
    io("_bEnable", _bEnable);
    io("_bPurchase", _bPurchase);
  }
};

// The player's side of the cash shop, "save_cash_data.sav".
struct CashData {
  std::vector<int> _listPurchaseCashItem;  // owned for good, in the order bought
  std::vector<LimitTime> _listLimitTime;   // newest last

  template <class Io>
  void Fields(Io& io) {
    io("_listPurchaseCashItem", _listPurchaseCashItem);
    io("_listLimitTime", _listLimitTime);
  }
};

// The cash shop's state: what the player owns for good, and the limited-time offers opened for them, each
// running on the game clock. It also decides whether the HUD shows the offers' button. The catalogue itself
// is a table (CashShopCatalog); the lookups here read it.
class CashShopManager : public Component {
 public:
  static constexpr std::string_view kFile = "save_cash_data";
  // Owning it turns the videos of the rewarded offers off for good.
  static constexpr int kAdsRemoveProduct = 109018;
  static inline Ref<CashShopManager> _this;

  // ---- The file
  // Forgets the state and reads the file; a missing or unreadable one gives an empty record, and an
  // unreadable one is reported and kept.
  void LoadCashData();
  bool SaveCashData();
  FileText SaveText();
  // Makes the record if there is none.
  void InitCashData();
  void ClearCashData();
  void ClearCashData_ListLimitTime();
  CashData* GetCashData() { return _CashData ? &*_CashData : nullptr; }

  // ---- The catalogue; null when the product is not in it.
  static const CashShopProduct* GetCashShopProduct(int iProductNo);
  static const ShopProductBannerTextData* GetBannerTextData(int iProductNo);

  // ---- Offers
  // Opens the product's offer from now for its hours, replacing any earlier record of it: the countdown
  // starts again and a closed mark goes.
  void CashDataInsert(int iProductNum);
  // A record exists for the product, open or closed.
  bool CashDataExistCheck(int iProductNum) const;
  bool IsCheck(int iProductNum) const { return CashDataExistCheck(iProductNum); }
  LimitTime* FindLimitTime(int iProductNum);
  // "" when there is no record.
  std::string GetEndTime(int iProductNo) const;
  // Buying the item elsewhere closes the offer of the first product that gives it.
  void Delete_CashShopList(int iItemId);
  // Closes the offers whose end has passed, and shows the HUD's offers button while any record exists.
  void EnableEventButton();
  void DisableEventButton();

  // ---- Purchases
  bool IsPurchased(int iProductNum) const;
  // What a completed purchase grants on the shop's side: a product owned for good joins the owned list once,
  // and the window's handler hears of it.
  void PurchaseCashItem(int iProductNum);
  // The window's handler of completed purchases. The newest window's handler replaces the one before, so
  // that a window built after a voyage still hears of its purchases.
  void SetAction_PurchaseCashItem(Action<int> action) { _actionPurchaseCashItem = std::move(action); }
  // Buys a product sold for money through the server, which mails its reward; only the server's yes
  // completes it, and `actionResult` hears how it went. While one purchase waits for its answer another is
  // refused at once (false) and hears nothing. What the shop grants is recorded here, so that it holds even
  // when the window has gone by the time the answer comes.
  bool Purchase(int iProductNo, Action<bool> actionResult);
  bool IsPurchasePending() const { return _iPendingProduct != -1; }
  void Buy(bool bBuy) { _bBuy = bBuy; }
  bool Buy() const { return _bBuy; }
  // Rewarded offers pay without their video: the account's flag, or the product owned.
  bool IsAdsRemoved() const;

  std::optional<CashData> _CashData;

 private:
  void OnCreated() override { _this = this; }

  void PurchaseAnswer(int iProductNo, Action<bool> actionResult, bool bSuccess);

  bool _bBuy = false;
  Action<int> _actionPurchaseCashItem;
  int _iPendingProduct = -1;
};

}  // namespace squeeze
