/*
 * Holds one game's level row, prices, chain and takings. InitGame loads the table if needed and
 * resets the rest, and must run before the other managers read their settings from GetData. Right
 * deliveries go through ComboUp and CoolCountUp, failures through ComboCalculate, and ExitGame
 * weighs the result against the row's goal.
 */
#include "minigames/delivery/mini_game_delivery_data_manager.h"

#include <algorithm>

#include "core/rules/user_info_manager.h"
#include "core/tables/table_reader.h"
#include "engine/platform/resources.h"
#include "minigames/minigame_data_manager.h"

namespace squeeze {

void MiniGameDeliveryDataManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

int MiniGameDeliveryDataManager::RecordLevel() {
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  if (!records) return kMinLevel;
  // A level from a save that no row answers is put back within the table.
  return records->GetDeliveryData().Clamp();
}

void MiniGameDeliveryDataManager::LoadData() {
  // Emptied first so that loading again does not double the rows. Text already in _jsonData takes
  // precedence over the resource.
  _listData.clear();
  if (_jsonData.empty() && Resources::Exists(kTable)) _jsonData = Resources::Bytes(kTable);
  ReadJsonText(_jsonData, kTable, "Delivery", [&](const JsonRow& row) {
    Data data;
    data._iLevel = row.Int("Level");
    data._fLimitTime = row.Float("LimitTime");
    data._iLimitCount = row.Int("LimitCount");
    data._fCreateTime = row.Float("CreateTime");
    data._fMaintainTime = row.Float("MaintainTime");
    data._iLevelUpScore = row.Int("LevelUpScore");
    data._iMap = row.Int("Map");
    data._fCarSpeed = row.Float("CarSpeed");
    _listData.push_back(data);
  });
}

void MiniGameDeliveryDataManager::InitGame() {
  if (_listData.empty()) LoadData();
  const int level = RecordLevel();
  const auto row = std::ranges::find_if(_listData, [&](const Data& data) { return data._iLevel == level; });
  // A level without a row falls back to the first one; with no rows at all, _Data keeps what it
  // held.
  if (row != _listData.end())
    _Data = *row;
  else if (!_listData.empty())
    _Data = _listData.front();
  _ResultData = {};
  if (const UserInfoManager* player = UserInfoManager::_this.Get()) {
    _iSellPriceJuice = player->GetPlayerStatJuicePrice();
    _iSellPriceWaffle = player->GetPlayerStatWafflePrice();
  } else {
    _iSellPriceJuice = _iSellPriceWaffle = kDefaultPrice;
  }
  // Starts at -1 so that the first delivery only brings the chain to 0 and earns no bonus.
  _iCombo = -1;
}

void MiniGameDeliveryDataManager::ComboUp() {
  const int old = _iCombo++;
  // Uses the value before the increase, which gives the same as GetComboGold afterwards: going
  // from 0 to 1 adds 15, from 1 to 2 adds 20.
  if (_iCombo > 0) _ResultData._iGold += old * 5 + 15;
}

void MiniGameDeliveryDataManager::CoolCountUp(int iType) {
  ++_ResultData._iCoolCount;
  _ResultData._iGold += GetSellPrice(iType);
}

void MiniGameDeliveryDataManager::ComboCalculate() {
  // The best starts at 0, so closing an empty chain at -1 changes nothing. Three deliveries in a
  // row record 2.
  _ResultData._iMaxComboCount = std::max(_ResultData._iMaxComboCount, _iCombo);
  _iCombo = -1;
}

void MiniGameDeliveryDataManager::FinishCombo() { ComboCalculate(); }

int MiniGameDeliveryDataManager::GetComboGold() const { return _iCombo <= 0 ? 0 : _iCombo * 5 + 10; }

int MiniGameDeliveryDataManager::GetSellPrice(int iType) const {
  switch (iType) {
    case 0:
      return _iSellPriceJuice;
    case 1:
      return _iSellPriceWaffle;
    default:
      return -1;
  }
}

void MiniGameDeliveryDataManager::ExitGame() {
  // The goal counts right deliveries, not gold. The result is not cleared here, so a second call
  // would ask for the level again.
  if (_ResultData._iCoolCount < _Data._iLevelUpScore) return;
  if (MinigameDataManager::_this) MinigameDataManager::_this->DeliveryLvUp();
}

}  // namespace squeeze
