/*
 * Loads the shop's products and one language's banner texts into two lists, then finds entries by
 * product number. Only the constructor fills the lists, and the lookups return pointers into them,
 * so a result must not outlive the catalog.
 */
#include "core/tables/cash_shop_catalog.h"

#include "core/tables/table_reader.h"

namespace squeeze {

CashShopCatalog::CashShopCatalog(Language language) {
  ReadJsonTable("Json/CashShopData", "CashShopProduct", [&](const JsonRow& row) {
    const int number = row.Int("Product No");
    // Skipped here, so neither the product list nor GetCashShopProduct ever shows it.
    if (number == kWithdrawnProduct) return;
    // The values fill CashShopProduct by position, so their order must follow the order of its
    // fields.
    _listCashShopProduct.push_back({number, row.Text("Product Name"), row.Int("Category"), row.Int("Order"),
                                    row.Int("One Purchase"), row.Int("Limit Time"), row.Int("Reward Type"),
                                    row.Int("Reward No"), row.Int("Reward Qty"), row.Int("Price Type"),
                                    row.Int("Price Qty"), row.Text("Banner Image"),
                                    row.Int("Regular Product") == 1, row.Int("Previous Product No")});
  });
  ReadJsonTable("Json/ShopProductBannerTextData" + std::string(JsonSuffix(language)), "ShopProductBannerText",
                [&](const JsonRow& row) {
                  _listBannerTextData.push_back({row.Int("No"), row.Text("Title"), row.Text("Text"),
                                                 row.Text("Text_2"), row.Text("Text_3")});
                });
}

const CashShopProduct* CashShopCatalog::GetCashShopProduct(int iProductNo) const {
  for (const CashShopProduct& product : _listCashShopProduct) {
    if (product._iProductNo == iProductNo) return &product;
  }
  return nullptr;
}

// The banner's "No" column holds the product number. If two rows share one, the first is returned.
const ShopProductBannerTextData* CashShopCatalog::GetBannerTextData(int iProductNo) const {
  for (const ShopProductBannerTextData& banner : _listBannerTextData) {
    if (banner._iProductNo == iProductNo) return &banner;
  }
  return nullptr;
}

}  // namespace squeeze
