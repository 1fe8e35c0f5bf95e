#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The score of one stand game.
// TODO: the selling price, the judgements, the combos and the takings; until then every result is empty.
class MainGameInfoManager : public Component {
 public:
  enum class GAMETYPE { JUICE = 0, WAFFLE = 1 };

  struct ResultUIInfo {
    int _iLeftCustomerCount = 0;
    int _iIncreaseGold = 0;
    int _iCool = 0;
    int _iSales = 0;
    int _iExperiencePoint = 0;
    int _iIncreasedPopularity = 0;
    int _iBad = 0;
    int _iDecreasedPopularity = 0;
    int _iCombo = 0;
    int _iMostContinuousCombo = 0;
    int _iPerfectBonus = 0;
    int _iAcquisitionCP = 0;
    int _iGeneralCombo = 0;
    int _iBranchRoyalty = 0;
    int _iGeneralBranchCount = 0;
    int _iGeneralBranch = 0;
    int _iManagerBranchCount = 0;
    int _iManagerBranch = 0;
    int _iIncreaseGoldSpecialCustomer = 0;
    int _iGoldSpecialCustomerCount = 0;
    int _iIncreaseCpSpecialCustomer = 0;
    int _iCpSpecialCustomerCount = 0;
  };

  static inline Ref<MainGameInfoManager> _this;

  void StartGame(GAMETYPE eGameType) { _eGameType = eGameType; }
  ResultUIInfo GetResultInfo() const { return {}; }

  GAMETYPE _eGameType = GAMETYPE::JUICE;
  int _iSellingPrice = 0;
  int _iGamePopularity = 0;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
