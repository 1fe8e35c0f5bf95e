#pragma once

#include <string>

#include "core/tables/language.h"
#include "engine/base/list.h"
#include "engine/base/service.h"

namespace squeeze {

// One product of the cash shop.
struct CashShopProduct {
  static constexpr int kItemReward = 107;

  int _iProductNo = 0;
  std::string _strProductName;
  int _iCategory = 0;       // tab: 1 CP, 2 gold, 3 offers; 4 is never shown
  int _iCategoryIndex = 0;  // order within the tab
  int _iOnePurchase = 0;
  int _iLimitTime = 0;   // hours an offer lasts; -1 for none
  int _iRewardType = 0;  // 107 an item; 108 nothing to buy; else a pack sold for money
  int _iRewardNum = 0;
  int _iRewardCount = 0;
  int _iPriceType = 0;
  int _iPriceCount = 0;  // CP, or -1 when sold for money
  std::string _strSlotImageName;
  bool _bRegularProduct = false;
  int _iPreProductNo = -1;  // what must be owned first
};

struct ShopProductBannerTextData {
  int _iProductNo = 0;
  std::string _strProductTitle;
  std::string _strProductText_1, _strProductText_2, _strProductText_3;
};

// The cash shop's products and, in one language, their banner texts. What the player owns is the cash-shop
// save's business.
class CashShopCatalog : public Service<CashShopCatalog> {
 public:
  // A product that the shop no longer offers, though old tables may still hold it.
  static constexpr int kWithdrawnProduct = 109019;

  // Reads "Json/CashShopData" and "Json/ShopProductBannerTextData{suffix}".
  explicit CashShopCatalog(Language language);

  // Null when there is none.
  const CashShopProduct* GetCashShopProduct(int iProductNo) const;
  const ShopProductBannerTextData* GetBannerTextData(int iProductNo) const;
  const List<CashShopProduct>& GetCashShopProductList() const { return _listCashShopProduct; }
  const List<ShopProductBannerTextData>& GetBannerTextList() const { return _listBannerTextData; }

 private:
  List<CashShopProduct> _listCashShopProduct;
  List<ShopProductBannerTextData> _listBannerTextData;
};

}  // namespace squeeze
