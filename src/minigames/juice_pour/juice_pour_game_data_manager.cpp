/*
 * Holds the state of one juice-pour round and turns it into a result popup and a payout. InitGame
 * must come first; play then fills the scores and the bad-cup count, and OpenResult has
 * GetGameInfoResult work out the rest into the shared _clGameInfo. ClickResult and ExitGame read
 * that struct without computing it again, so they depend on OpenResult having run. A first win
 * takes a detour through the item toast before ExitGame pays and leaves.
 */
#include "minigames/juice_pour/juice_pour_game_data_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/util/function_manager.h"
#include "engine/ui/label.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/juice_pour/juice_pour_rules.h"
#include "minigames/minigame_data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/toast_manager.h"

namespace squeeze {
namespace {

// The result takes the back key only once its numbers have been seen.
constexpr float kResultBackDelay = 1;

}  // namespace

void JuicePourGameDataManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void JuicePourGameDataManager::InitGame(const JuicePourGameRoundMenu::PourGame& data) {
  _clPourGame = data;
  // Clears the scores along with the derived fields, so nothing of an earlier round reaches the
  // next payout.
  _clGameInfo = {};
  _iBadCount = 0;
}

// The two scores in _clGameInfo are inputs and the other fields are overwritten from them and the
// round's record on each call. The pointer refers to the member itself, so a later InitGame or
// call changes what it shows.
const JuicePourGameDataManager::GameInfo* JuicePourGameDataManager::GetGameInfoResult() {
  if (!_clPourGame) return nullptr;
  const JuicePourGameRoundMenu::PourGame& game = *_clPourGame;
  GameInfo& info = _clGameInfo;
  const juice_pour::Payout pay =
      juice_pour::Pay(info._iScore, info._iNpcScore, game._iNormalPrize, game._iOnePrize);
  info._bOutcome = pay.win;
  info._iTotalOnePrize = pay.totalOnePrize;
  info._iTotalPrize = pay.totalPrize;
  info._iNormalPrize = game._iNormalPrize;
  info._iFirstWinReward = game._iFirstWinReward;
  info._iPerfectBonus = game._iPerfectBonus;
  info._iUnockQuest = game._iUnockQuest;
  info._listUnlockDesc = game._listUnlockDesc;
  info._strPlayerName = game._strPlayerName;
  info._strNpcName = game._strNPCName;
  info._strItemName = game._strChampionshipName;
  info._bFirstPlay = game._bFirstChallenge;
  return &info;
}

// ---- The result

void JuicePourGameResultManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void JuicePourGameResultManager::OpenResult() {
  JuicePourGameDataManager* round = JuicePourGameDataManager::_this.Get();
  const JuicePourGameDataManager::GameInfo* info = round ? round->GetGameInfoResult() : nullptr;
  // With no round the popup stays closed, and no back action is scheduled.
  if (!info) return;
  if (_goResultPopup) _goResultPopup->SetActive(true);
  const std::string score = FunctionManager::FormatN0(info->_iScore);
  const std::string npcScore = FunctionManager::FormatN0(info->_iNpcScore);
  if (_goWin) _goWin->SetActive(info->_bOutcome);
  if (_goLose) _goLose->SetActive(!info->_bOutcome);
  if (info->_bOutcome) {
    if (_labelWinPlayerScore) _labelWinPlayerScore->SetText(score);
    if (_labelWinNpcScore) _labelWinNpcScore->SetText(npcScore);
    // Rounds count from 1 and the perfect records from 0: round 1 uses index 0, while a round of 0
    // gives -1 and is kept away from the records by the range checks.
    const int index = round->_clPourGame->_iRound - 1;
    MinigameDataManager* records = MinigameDataManager::_this.Get();
    const bool taken =
        records && index >= 0 && index < juice_pour::kRounds && records->JuicePourPerfectCheck(index);
    // The bonus needs a win without a single bad cup in a round whose perfect record is not yet
    // set. One bad cup, or an earlier perfect win, shows the normal win instead.
    _bPerfect = !taken && round->_iBadCount == 0;
    if (_goNormalWin) _goNormalWin->SetActive(!_bPerfect);
    if (_goPerfectWin) _goPerfectWin->SetActive(_bPerfect);
    const std::string prize = FunctionManager::FormatN0(info->_iTotalPrize);
    if (_labelNormalPrize) _labelNormalPrize->SetText(prize);
    if (_labelPerfectPrize) _labelPerfectPrize->SetText(prize);
    if (_labelPerfectBonus) _labelPerfectBonus->SetText(FunctionManager::FormatN0(info->_iPerfectBonus));
    // From here on the record says the bonus is taken, so ExitGame has to rely on _bPerfect and
    // not ask the record again.
    if (_bPerfect && records && index >= 0 && index < juice_pour::kRounds)
      records->SetJuicePourPerfect(index, true);
  } else {
    if (_labelLosePlayerScore) _labelLosePlayerScore->SetText(score);
    if (_labelLoseNpcScore) _labelLoseNpcScore->SetText(npcScore);
  }
  // Holds the back key until EnableBack, one second later, adds ClickResult as its action and
  // releases it.
  if (BackManager::_this) BackManager::_this->SetTouch(true);
  CallAfter(kResultBackDelay, &JuicePourGameResultManager::EnableBack);
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  audio.PlaySound(GameSound::TradeResult);
}

void JuicePourGameResultManager::EnableBack() {
  if (BackManager* back = BackManager::_this.Get()) {
    back->AddAction({this, &JuicePourGameResultManager::ClickResult});
    back->SetTouch(false);
  }
}

void JuicePourGameResultManager::ClickResult() {
  JuicePourGameDataManager* round = JuicePourGameDataManager::_this.Get();
  // The round is tested first, so a press without one does not use up the single confirmation.
  if (!round || !_confirmed.Take()) return;
  if (BackManager::_this) BackManager::_this->DeleteAction();
  const JuicePourGameDataManager::GameInfo& info = round->_clGameInfo;
  if (info._bFirstPlay && info._bOutcome && _scr_toast_item) {
    if (_goResultPopup) _goResultPopup->SetActive(false);
    // The payout waits for the toast, which gets ExitGame as its callback. The cast picks the
    // overload without arguments, which reads both flags from the round again.
    _scr_toast_item->Enable_ItemNum(
        info._iFirstWinReward, info._strItemName, 1,
        {this, static_cast<void (JuicePourGameResultManager::*)()>(&JuicePourGameResultManager::ExitGame)});
    return;
  }
  ExitGame(info._bFirstPlay, info._bOutcome);
}

void JuicePourGameResultManager::ClickBlack() {
  if (_scr_toast_item) _scr_toast_item->TouchBlack();
}

void JuicePourGameResultManager::ExitGame() {
  const JuicePourGameDataManager* round = JuicePourGameDataManager::_this.Get();
  if (!round) return;
  ExitGame(round->_clGameInfo._bFirstPlay, round->_clGameInfo._bOutcome);
}

void JuicePourGameResultManager::ExitGame(bool bFirst, bool bResult) {
  // However many presses reach here, the round pays and leaves once.
  if (!_paid.Take()) return;
  const JuicePourGameDataManager* round = JuicePourGameDataManager::_this.Get();
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  InventoryManager* bag = InventoryManager::_this.Get();
  if (bResult && round && round->_clPourGame) {
    const JuicePourGameDataManager::GameInfo& info = round->_clGameInfo;
    if (records) {
      // A saved level beyond the rounds is the nearest round's, so that a win there moves it as it should.
      int& level = records->GetJuicePourData()._iLevel;
      level = juice_pour::ClampLevel(level);
      // Only a win in the round at the saved level moves it on. With the level at 3, winning round
      // 3 calls JuicePourLvUp, while winning round 2 again just pays.
      if (round->_clPourGame->_iRound == level) records->JuicePourLvUp(info._iScore);
    }
    if (bag) {
      bag->UseGold(info._iTotalPrize);
      // The bonus and the first-win item come on top of the total prize: a perfect first win books
      // all three, a plain repeat win the prize alone.
      if (_bPerfect) bag->UseCp(info._iPerfectBonus);
      if (bFirst) bag->Insert(info._iFirstWinReward, 1);
    }
  }
  // Reached after a loss too, which skips the whole payout above but still has to leave the game.
  if (MiniGameManager::_this) MiniGameManager::_this->Disable();
}

}  // namespace squeeze
