#include "field/stand/area_sell_point.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/scene/object.h"

namespace squeeze {
namespace {

void Show(const Ref<Object>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

MapSellPoint* AreaSellPoint::Record() const {
  if (_iIsland < 0 || !GameDataManager::_this) return nullptr;
  // Looked up each time: the island's list may grow while the stand lives.
  for (MapSellPoint& point : GameDataManager::_this->GetMapData(_iIsland)._listSellPoint)
    if (point._iSellPointIndex == _iSellPointIndex) return &point;
  return nullptr;
}

void AreaSellPoint::OnEnabled() { Show(_goFocus, false); }

void AreaSellPoint::MappingGameData(int iIsland, MapSellPoint& mapsellpoint) {
  _iIsland = iIsland;
  mapsellpoint._iSellPointNumber = _iSellPointNumber;
  ShowLooks();
  SetSellPointEnable(mapsellpoint._bEnableSell);
}

void AreaSellPoint::ShowLooks() {
  const MapSellPoint* record = Record();
  if (!record) return;
  const bool special = record->_iZavizodoStore == 1 || record->_iZavizodoStore == 2;
  const bool chain = !special && record->_bChainStore;
  Show(_goZavizodoStore, special);
  Show(_goChainStore, chain);
  Show(_goManaged, chain && record->_iRoyalti == kManagedRoyalti);
  Show(_goLocation, !special && !chain);
}

void AreaSellPoint::SetSellPointEnable(bool bEnableSell) {
  MapSellPoint* record = Record();
  if (!record) return;
  if (bEnableSell && !record->_bEnableSell) {
    record->_iCustomerCountMax = kFirstCustomers;
    record->_iCustomerCount = kFirstCustomers;
  }
  record->_bEnableSell = bEnableSell;
}

bool AreaSellPoint::IsSellPointEnable() const {
  const MapSellPoint* record = Record();
  return record && record->_bEnableSell;
}

bool AreaSellPoint::IsZavizodoStore() const { return GetZavizodoStore() == 2; }

void AreaSellPoint::SetCustomerCountMax(int iCustomerCountMax) {
  if (MapSellPoint* record = Record()) record->_iCustomerCountMax = iCustomerCountMax;
}

void AreaSellPoint::MaxCustomerCount() {
  if (MapSellPoint* record = Record()) record->_iCustomerCount = record->_iCustomerCountMax;
}

void AreaSellPoint::InitCustomerCount() {
  MapSellPoint* record = Record();
  if (!record || !UserInfoManager::_this) return;
  const int day = UserInfoManager::_this->GetPlayerStatDayCustomer();
  record->_iCustomerCount = std::min(record->_iCustomerCountMax, record->_iCustomerCount + day);
}

void AreaSellPoint::SetSellPointCustomerCount(int iCustomerCount) {
  if (MapSellPoint* record = Record())
    record->_iCustomerCount = std::min(record->_iCustomerCountMax, iCustomerCount);
}

int AreaSellPoint::GetCustomerCount() const {
  const MapSellPoint* record = Record();
  return record ? record->_iCustomerCount : 0;
}

int AreaSellPoint::GetCustomerCountMax() const {
  const MapSellPoint* record = Record();
  return record ? record->_iCustomerCountMax : 0;
}

bool AreaSellPoint::GetChainStore() const {
  const MapSellPoint* record = Record();
  return record && record->_bChainStore;
}

int AreaSellPoint::GetRoyalti() const {
  const MapSellPoint* record = Record();
  return record ? record->_iRoyalti : 0;
}

int AreaSellPoint::GetZavizodoStore() const {
  const MapSellPoint* record = Record();
  return record ? record->_iZavizodoStore : 0;
}

std::string AreaSellPoint::GetManagerName() const {
  const MapSellPoint* record = Record();
  return record ? record->_strManagerName : std::string();
}

void AreaSellPoint::EnableUiInfo(bool bEnable) { Show(_goUi, bEnable); }

void AreaSellPoint::Focus(bool bEnable) {
  _co.Stop();
  _co = {};
  _bFocusLit = false;
  Show(_goFocus, false);
  if (bEnable) _co = Run(IE_Focus());
}

Routine AreaSellPoint::IE_Focus() {
  for (;;) {
    co_await Seconds(0.5f);
    _bFocusLit = !_bFocusLit;
    Show(_goFocus, _bFocusLit);
  }
}

}  // namespace squeeze
