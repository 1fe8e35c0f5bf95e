/*
 * Keeps the running score of one stand game and turns it into the result at the end. StartGame
 * picks the stand's price and popularity and zeroes the serve and combo counts through Open. After
 * that each judgement goes through Cool or Bad, which move the counts, the saved popularity and
 * the HUD and hand over to ComboCheck for the chain. GetResultInfo only reads the totals and adds
 * bonuses and branch shares, so calling it again changes nothing.
 */
#include "stands/customers/main_game_info_manager.h"

#include <algorithm>
#include <limits>

#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/util/function_manager.h"
#include "shell/audio/audio_manager.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/main_game_data_manager.h"

namespace squeeze {
namespace {

// A true flag silences the sound, so batches pass true and a single serve passes false.
void Play(GameSound sound, bool bSoundOverlap) {
  if (bSoundOverlap) return;
  if (AudioManager* audio = AudioManager::_this.Get()) audio->PlaySound(sound);
}

}  // namespace

void MainGameInfoManager::OnCreated() {
  if (!_this) _this = this;
}

// The game type has to be set here before the first judgement, because SavedPopularity and
// MaxPopularity choose the stand by it. The default price stays unless both the stand data and the
// user are present.
void MainGameInfoManager::StartGame(GAMETYPE eGameType) {
  _eGameType = eGameType;
  _iSellingPrice = kSellingPrice;
  MainGameDataManager* stands = MainGameDataManager::_this.Get();
  const UserInfoManager* user = UserInfoManager::_this.Get();
  if (stands) {
    const MainGameDataManager::MainGameData& data = stands->GetMainGameData();
    // A copy taken at the start: Cool and Bad change the saved popularity, not this value.
    _iGamePopularity = eGameType == GAMETYPE::JUICE ? data._iJuicePopularity : data._iWafflePopularity;
    if (user)
      _iSellingPrice =
          eGameType == GAMETYPE::JUICE ? user->GetPlayerStatJuicePrice() : user->GetPlayerStatWafflePrice();
  } else {
    _iGamePopularity = kDefaultPopularity;
  }
  Open();
}

void MainGameInfoManager::Open() {
  _iIncreaseGold = _iIncreaseCP = _iIncreasePopularity = _iDecreasePopularity = _iIncreaseEXP = 0;
  const UserInfoManager* user = UserInfoManager::_this.Get();
  _iNormalChainStoreCount = user ? user->GetChainStoreCount() : 0;
  _iManagerChainStoreCount = user ? user->GetManagerCount() : 0;
  _iComboAllCount = _iComboMaxCountNum = _iCoolCount = _iBadCount = 0;
  // -1 is a chain with no good serve yet. The first good serve brings it to 0 and the second to 1,
  // which is the first combo.
  _iComboMaxCount = {-1, -1};
  _iNormalComboCount = 0;
}

void MainGameInfoManager::StartTutorial() {
  _iSellingPrice = 0;
  _iGamePopularity = 0;
}

void MainGameInfoManager::SetPlayerInfo(int /*iPlayerLevel*/, int iPopularity) {
  _iSellingPrice = kSellingPrice;
  _iGamePopularity = iPopularity;
  Open();
}

void MainGameInfoManager::Init() {
  _iNormalComboCount = _iIncreaseGold = _iIncreaseCP = _iLeftCustomerCount = _iSellingPrice = 0;
  _iIncreasePopularity = _iDecreasePopularity = _iIncreaseEXP = _iGamePopularity = 0;
  _iNormalChainStoreCount = _iManagerChainStoreCount = _iCoolCount = _iBadCount = 0;
  _iComboAllCount = _iComboMaxCountNum = 0;
  _iComboMaxCount = {-1, -1};
}

// Points into the live stand data, so Cool and Bad write straight through it. Null when there is
// no stand data, which callers must check.
int* MainGameInfoManager::SavedPopularity() const {
  MainGameDataManager* stands = MainGameDataManager::_this.Get();
  if (!stands) return nullptr;
  MainGameDataManager::MainGameData& data = stands->GetMainGameData();
  return _eGameType == GAMETYPE::JUICE ? &data._iJuicePopularity : &data._iWafflePopularity;
}

// Without the matching customer manager the largest int is returned, which leaves popularity
// uncapped.
int MainGameInfoManager::MaxPopularity() const {
  if (_eGameType == GAMETYPE::JUICE) {
    if (const JuiceGameCustomerManager* juice = JuiceGameCustomerManager::_this.Get())
      return juice->GetMaxPop();
  } else if (const WaffleGameCustomerManager* waffle = WaffleGameCustomerManager::_this.Get()) {
    return waffle->GetMaxPop();
  }
  return std::numeric_limits<int>::max();
}

void MainGameInfoManager::Cool(bool bSoundOverlap) {
  ++_iCoolCount;
  ++_iIncreaseEXP;
  _iIncreaseGold += _iSellingPrice;
  ++_iIncreasePopularity;
  // The cap applies after the step: at a maximum of 50, a popularity of 49 becomes 50 and then
  // stays there.
  if (int* popularity = SavedPopularity()) *popularity = std::min(*popularity + 1, MaxPopularity());
  if (InventoryManager* inventory = InventoryManager::_this.Get()) inventory->UseGoldInGame(_iSellingPrice);
  if (UserInfoManager* user = UserInfoManager::_this.Get()) user->UseXp(1);
  if (MainGameUIManager* hud = MainGameUIManager::_this.Get()) {
    hud->Cool();
    hud->FlyGold(_iSellingPrice);
  }
  ComboCheck(true, bSoundOverlap);
  Play(GameSound::Serve_cool, bSoundOverlap);
}

void MainGameInfoManager::Bad(bool bSoundOverlap, ServeFault eFault) {
  ++_iBadCount;
  ++_iDecreasePopularity;
  // Popularity stops at zero: 7 drops to 2, while 5 or less drops to 0.
  if (int* popularity = SavedPopularity(); popularity && *popularity > 0)
    *popularity = *popularity <= kBadPopularity ? 0 : *popularity - kBadPopularity;
  if (MainGameUIManager* hud = MainGameUIManager::_this.Get()) hud->Bad(eFault);
  ComboCheck(false, bSoundOverlap);
  Play(GameSound::Serve_bad, bSoundOverlap);
}

// Two chains take turns so that the best one survives a bad serve. Three good serves bring chain 0
// to 2; a bad one then restarts chain 1 at -1. Four more good serves bring chain 1 to 3, so the
// next bad one restarts chain 0 and the 3 is kept.
void MainGameInfoManager::ComboCheck(bool bCheck, bool bSoundOverlap) {
  int& running = _iComboMaxCountNum;
  if (bCheck) {
    ++_iComboMaxCount[running];
  } else {
    // The shorter chain starts over (the second on a tie); the longer keeps the best so far.
    running = _iComboMaxCount[0] >= _iComboMaxCount[1] ? 1 : 0;
    _iComboMaxCount[running] = -1;
  }
  // A bad serve leaves here too, since its chain has just been set to -1.
  if (_iComboMaxCount[running] <= 0) return;
  ++_iComboAllCount;
  ++_iIncreaseCP;
  ++_iNormalComboCount;
  if (MainGameUIManager* hud = MainGameUIManager::_this.Get()) hud->Combo(_iComboMaxCount[running]);
  Play(GameSound::Serve_combo, bSoundOverlap);
}

// Only records the bonus for GetResultInfo; nothing is paid or shown here. Attributes outside 2 to
// 6 add nothing.
void MainGameInfoManager::CoolSpecialCustomer(int iAttribute) {
  if (iAttribute >= 2 && iAttribute <= 4) {
    _iIncreaseGoldSpecialCustomer += _iSellingPrice;
    ++_iGoldSpecialCustomerCount;
  } else if (iAttribute == 5 || iAttribute == 6) {
    _iIncreaseCpSpecialCustomer += kSpecialCp;
    ++_iCpSpecialCustomerCount;
  }
}

MainGameInfoManager::ResultUIInfo MainGameInfoManager::GetResultInfo() const {
  ResultUIInfo info;
  info._iLeftCustomerCount = _iLeftCustomerCount;
  info._iIncreaseGold = _iIncreaseGold;
  info._iCool = _iCoolCount;
  info._iExperiencePoint = _iIncreaseEXP;
  info._iIncreasedPopularity = _iIncreasePopularity;
  info._iBad = _iBadCount;
  info._iDecreasedPopularity = _iDecreasePopularity;
  info._iCombo = _iComboAllCount;
  // The 0 hides the -1 of a chain that never started.
  info._iMostContinuousCombo = std::max({_iComboMaxCount[0], _iComboMaxCount[1], 0});
  // One bad serve loses the whole bonus: 10 good serves and no bad one give 100.
  info._iPerfectBonus = _iBadCount == 0 ? kPerfectBonus * _iCoolCount : 0;
  info._iAcquisitionCP = _iNormalComboCount;
  info._iGeneralCombo = _iNormalComboCount;
  // A managed branch is taken out of the general ones, so it earns only the manager's share.
  info._iGeneralBranchCount = _iNormalChainStoreCount - _iManagerChainStoreCount;
  // With 30000 gold and 3 general branches this comes to 900; 2 managed branches would add 3000
  // below.
  info._iGeneralBranch = FunctionManager::MyRound(
      static_cast<float>(info._iGeneralBranchCount * _iIncreaseGold) * kGeneralBranchShare);
  info._iManagerBranchCount = _iManagerChainStoreCount;
  info._iManagerBranch = FunctionManager::MyRound(
      static_cast<float>(_iIncreaseGold * _iManagerChainStoreCount) * kManagerBranchShare);
  info._iBranchRoyalty = info._iGeneralBranch + info._iManagerBranch;
  info._iIncreaseGoldSpecialCustomer = _iIncreaseGoldSpecialCustomer;
  info._iGoldSpecialCustomerCount = _iGoldSpecialCustomerCount;
  info._iIncreaseCpSpecialCustomer = _iIncreaseCpSpecialCustomer;
  info._iCpSpecialCustomerCount = _iCpSpecialCustomerCount;
  // Continuing those numbers with a perfect bonus of 100, sales are 30000 + 3900 + 100 = 34000
  // before the special customers' gold. CP stay out of this sum.
  info._iSales = _iIncreaseGold + info._iBranchRoyalty + info._iPerfectBonus + _iIncreaseGoldSpecialCustomer;
  return info;
}

}  // namespace squeeze
