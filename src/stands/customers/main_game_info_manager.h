#pragma once

#include <array>

#include "engine/scene/component.h"

namespace squeeze {

enum class ServeFault;

// The score of one stand game: how many were served well and badly, the combos, the special customers'
// bonuses, and what it all earns. The gold and experience of each good serve are paid at once and the
// stand's popularity moves with every judgement; the rest is added up at the end by GetResultInfo.
class MainGameInfoManager : public Component {
 public:
  enum class GAMETYPE { JUICE = 0, WAFFLE = 1 };

  // What a stand game came to, for the result paper, the statistics, the quests and the ad offer.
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

  // The price of a serve when the player's stats are not at hand, and the popularity of a stand never played.
  static constexpr int kSellingPrice = 3000;
  static constexpr int kDefaultPopularity = 10;
  // Perfect games pay this much per good serve.
  static constexpr int kPerfectBonus = 10;
  // Each special customer of the CP kinds brings this many.
  static constexpr int kSpecialCp = 5;
  // Branches of the player's chain earn a share of the good serves' gold: their own and a manager's.
  static constexpr float kGeneralBranchShare = 0.01f;
  static constexpr float kManagerBranchShare = 0.05f;
  // A bad serve costs this much popularity, or all of it when there is less.
  static constexpr int kBadPopularity = 5;

  void StartGame(GAMETYPE eGameType);
  void Open();
  void StartTutorial();
  void SetPlayerInfo(int iPlayerLevel, int iPopularity);
  void Init();

  // One judgement. A batch (the company-support skill, the skip) plays no sound.
  void Cool(bool bSoundOverlap);
  // A bad serve, or a customer gone; the HUD says why.
  void Bad(bool bSoundOverlap, ServeFault eFault);
  void CoolSpecialCustomer(int iAttribute);
  void ComboCheck(bool bCheck, bool bSoundOverlap);

  void SetLeftCustomerCount(int iCount) { _iLeftCustomerCount = iCount; }
  int GetSellingPrice() const { return _iSellingPrice; }
  int GetGamePop() const { return _iGamePopularity; }
  ResultUIInfo GetResultInfo() const;
  void ExitGame() {}

  GAMETYPE _eGameType = GAMETYPE::JUICE;
  int _iLeftCustomerCount = 0;
  int _iSellingPrice = 0;
  int _iIncreaseGold = 0;
  int _iIncreaseCP = 0;
  int _iIncreaseGoldSpecialCustomer = 0;
  int _iGoldSpecialCustomerCount = 0;
  int _iIncreaseCpSpecialCustomer = 0;
  int _iCpSpecialCustomerCount = 0;
  int _iIncreasePopularity = 0;
  int _iDecreasePopularity = 0;
  int _iIncreaseEXP = 0;
  int _iGamePopularity = 0;
  int _iNormalChainStoreCount = 0;
  int _iManagerChainStoreCount = 0;
  int _iCoolCount = 0;
  int _iBadCount = 0;
  int _iComboAllCount = 0;
  int _iComboMaxCountNum = 0;
  std::array<int, 2> _iComboMaxCount{-1, -1};
  int _iNormalComboCount = 0;

 private:
  void OnCreated() override;
  // The saved popularity of this stand's kind.
  int* SavedPopularity() const;
  int MaxPopularity() const;
};

}  // namespace squeeze
