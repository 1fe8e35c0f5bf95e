#include "shell/cash_shop/cash_shop_manager.h"

#include "core/save/save_files.h"

namespace squeeze {

void CashShopManager::LoadCashData() {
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
  if (_CashData) *_CashData = {};
}

void CashShopManager::ClearCashData_ListLimitTime() {
  if (_CashData) _CashData->_listLimitTime.clear();
}

}  // namespace squeeze
