/*
 * Keeps the player's cash-shop record, made of the products owned for good and the timed offers
 * opened, and carries money purchases to the server and back. The record is optional: queries
 * treat a missing one as empty, while the steps that write to it create it first. Offers are
 * closed by a mark instead of being removed, so a product's record still shows that its offer was
 * opened. A purchase runs from Purchase through the server's answer to PurchaseAnswer, which tells
 * the caller, records the product and sees to the save.
 */
#include "shell/cash_shop/cash_shop_manager.h"

#include <algorithm>
#include <chrono>

#include "core/game_data_manager.h"
#include "core/save/save_files.h"
#include "core/tables/cash_shop_catalog.h"
#include "core/util/function_manager.h"
#include "engine/base/fault.h"
#include "server/services/torvane_manager.h"
#include "shell/hud/main_00.h"

namespace squeeze {

void CashShopManager::LoadCashData() {
  // Reading into a fresh record keeps anything of the previous state from surviving in the new
  // one.
  CashData read;
  SaveFiles::Read(kFile, read);
  _CashData = std::move(read);
}

FileText CashShopManager::SaveText() {
  InitCashData();
  return SaveFiles::Text(kFile, *_CashData);
}

bool CashShopManager::SaveCashData() { return SaveFiles::Write(SaveText()); }

void CashShopManager::InitCashData() {
  if (!_CashData) _CashData.emplace();
}

void CashShopManager::ClearCashData() {
  // Empties the record in place, so a pointer from GetCashData stays valid; with no record, none
  // is made.
  if (_CashData) *_CashData = {};
}

void CashShopManager::ClearCashData_ListLimitTime() {
  if (_CashData) _CashData->_listLimitTime.clear();
}

// ---- The catalogue

const CashShopProduct* CashShopManager::GetCashShopProduct(int iProductNo) {
  const CashShopCatalog* catalog = CashShopCatalog::Find();
  return catalog ? catalog->GetCashShopProduct(iProductNo) : nullptr;
}

const ShopProductBannerTextData* CashShopManager::GetBannerTextData(int iProductNo) {
  const CashShopCatalog* catalog = CashShopCatalog::Find();
  return catalog ? catalog->GetBannerTextData(iProductNo) : nullptr;
}

// ---- Offers

void CashShopManager::CashDataInsert(int iProductNum) {
  const CashShopProduct* product = GetCashShopProduct(iProductNum);
  if (!product) throw Fault("the cash shop has no product {}", iProductNum);
  InitCashData();
  const DateTime now = FunctionManager::GetCurruntDateTime();
  LimitTime entry;
  entry._iProductNum = iProductNum;
  entry._iCategory = product->_iCategory;
  entry._iCategoryIndex = product->_iCategoryIndex;
  entry._strStartTime = now.Text();
  // An offer of 24 hours opened at 10:00 ends at 10:00 the next day.
  entry._strEndTime = (now + std::chrono::hours(product->_iLimitTime)).Text();
  std::vector<LimitTime>& list = _CashData->_listLimitTime;
  // Keeps one record per product, which the lookups rely on as they stop at the first match.
  // Adding at the back then keeps the newest last.
  std::erase_if(list, [iProductNum](const LimitTime& held) { return held._iProductNum == iProductNum; });
  list.push_back(std::move(entry));
  EnableEventButton();
}

bool CashShopManager::CashDataExistCheck(int iProductNum) const {
  return _CashData && std::ranges::any_of(_CashData->_listLimitTime, [iProductNum](const LimitTime& held) {
           return held._iProductNum == iProductNum;
         });
}

// The pointer leads into the vector, so it must not be held across CashDataInsert or a clear.
LimitTime* CashShopManager::FindLimitTime(int iProductNum) {
  if (!_CashData) return nullptr;
  const auto found = std::ranges::find(_CashData->_listLimitTime, iProductNum, &LimitTime::_iProductNum);
  return found == _CashData->_listLimitTime.end() ? nullptr : &*found;
}

std::string CashShopManager::GetEndTime(int iProductNo) const {
  if (!_CashData) return "";
  const auto found = std::ranges::find(_CashData->_listLimitTime, iProductNo, &LimitTime::_iProductNum);
  return found == _CashData->_listLimitTime.end() ? "" : found->_strEndTime;
}

void CashShopManager::Delete_CashShopList(int iItemId) {
  const CashShopCatalog* catalog = CashShopCatalog::Find();
  if (!catalog) return;
  const List<CashShopProduct>& products = catalog->GetCashShopProductList();
  const auto first = std::ranges::find(products, iItemId, &CashShopProduct::_iRewardNum);
  if (first == products.end()) return;
  if (LimitTime* held = FindLimitTime(first->_iProductNo)) held->_bPurchase = true;
}

void CashShopManager::EnableEventButton() {
  if (!_CashData || _CashData->_listLimitTime.empty()) return DisableEventButton();
  const std::string now = FunctionManager::GetCurruntDateTime().Text();
  for (LimitTime& held : _CashData->_listLimitTime) {
    // The mark means closed, whether by purchase or by time; setting it again changes nothing.
    if (FunctionManager::GetTimeCompare(now, held._strEndTime)) held._bPurchase = true;
  }
  // A closed offer keeps the button: it stays for as long as any record exists.
  if (main_00::_this) main_00::_this->SetEventButton(true);
}

void CashShopManager::DisableEventButton() {
  if (main_00::_this) main_00::_this->SetEventButton(false);
}

// ---- Purchases

bool CashShopManager::IsPurchased(int iProductNum) const {
  return _CashData && std::ranges::find(_CashData->_listPurchaseCashItem, iProductNum) !=
                          _CashData->_listPurchaseCashItem.end();
}

void CashShopManager::PurchaseCashItem(int iProductNum) {
  const CashShopProduct* product = GetCashShopProduct(iProductNum);
  // A product already owned stops here too, so the window's handler is not called a second time
  // for it.
  if (!product || !product->_bRegularProduct || IsPurchased(iProductNum)) return;
  InitCashData();
  _CashData->_listPurchaseCashItem.push_back(iProductNum);
  if (_actionPurchaseCashItem) _actionPurchaseCashItem(iProductNum);
}

bool CashShopManager::Purchase(int iProductNo, Action<bool> actionResult) {
  // One purchase at a time goes to the server.
  if (_iPendingProduct != -1) return false;
  // True means the request was accepted, not that it succeeded: here the caller has already heard
  // the failure before this returns.
  if (!GetCashShopProduct(iProductNo) || !TorvaneManager::_this) {
    actionResult(false);
    return true;
  }
  // Set before the call, so that an answer arriving within it finds the mark to clear; set
  // afterwards, the mark would stay and refuse every later purchase.
  _iPendingProduct = iProductNo;
  TorvaneManager::_this->Purchase(iProductNo, {this, [this, iProductNo, actionResult](bool bSuccess) {
                                                 PurchaseAnswer(iProductNo, actionResult, bSuccess);
                                               }});
  return true;
}

void CashShopManager::PurchaseAnswer(int iProductNo, Action<bool> actionResult, bool bSuccess) {
  // Cleared before any handler runs, so a handler may start the next purchase.
  _iPendingProduct = -1;
  if (!bSuccess) return actionResult(false);
  _bBuy = true;
  if (iProductNo == kAdsRemoveProduct) TorvaneManager::_bAdsRemove = true;
  // The slot thanks the player first; then the window may replace it or take it away.
  const bool heard = static_cast<bool>(actionResult);
  actionResult(true);
  PurchaseCashItem(iProductNo);
  // With the window gone, nothing else would save what was bought.
  if (!heard && GameDataManager::_this) {
    // This save covers the purchase, so the flag is lowered. It runs after PurchaseCashItem, so
    // that the owned list already holds the product.
    _bBuy = false;
    GameDataManager::_this->SaveDataToServer();
  }
}

bool CashShopManager::IsAdsRemoved() const {
  return TorvaneManager::_bAdsRemove || IsPurchased(kAdsRemoveProduct);
}

}  // namespace squeeze
