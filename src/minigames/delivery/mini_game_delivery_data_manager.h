#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The delivery run's level row, the prices a delivery earns, the chain and the takings of this game.
class MiniGameDeliveryDataManager : public Component {
 public:
  static constexpr const char* kTable = "Json/MiniGame/Delivery";
  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 9;
  // Without a player's profile, as when the town opens alone.
  static constexpr int kDefaultPrice = 30;

  // One level's row of the table.
  struct Data {
    int _iLevel = 1;
    float _fLimitTime = 60;
    int _iLimitCount = 1;
    float _fCreateTime = 3;
    float _fMaintainTime = 10;
    int _iLevelUpScore = 1;
    int _iMap = 1;
    float _fCarSpeed = 4;
  };
  struct DataResult {
    int _iCoolCount = 0;
    int _iMaxComboCount = 0;
    int _iGold = 0;
  };

  static inline Ref<MiniGameDeliveryDataManager> _this;

  // The table, as the scene was given it.
  std::string _jsonData;

  // The row of the record's level, a new result, the prices and no chain.
  void InitGame();
  void LoadData();
  const Data& GetData() const { return _Data; }
  const DataResult& GetResultData() const { return _ResultData; }
  int GetComboCount() const { return _iCombo; }
  void ComboUp();
  void CoolCountUp(int iType);
  // The chain breaks: its best is kept.
  void ComboCalculate();
  // The bonus of the chain as it stands: 0 without one, else value × 5 + 10.
  int GetComboGold() const;
  int GetSellPrice(int iType) const;
  // Enough cool deliveries raise the level.
  void ExitGame();
  // The finish closes the chain for good.
  void FinishCombo();

  // The level that the record holds, within the table's levels.
  static int RecordLevel();
  const std::vector<Data>& Rows() const { return _listData; }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;

  std::vector<Data> _listData;
  Data _Data;
  DataResult _ResultData;
  int _iCombo = -1;
  int _iSellPriceJuice = kDefaultPrice;
  int _iSellPriceWaffle = kDefaultPrice;
};

}  // namespace squeeze
