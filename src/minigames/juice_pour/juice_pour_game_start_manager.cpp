/*
 * Readies a contest round in InitGame and sets it going in PlayGame. The round's record goes to
 * the data manager before the top, cup and middle managers are set up. The touch areas stay off
 * from InitGame until the end of PlayGame, so no lever answers in between.
 */
#include "minigames/juice_pour/juice_pour_game_start_manager.h"

#include "minigames/frame/mini_game_manager.h"
#include "minigames/juice_pour/juice_pour_game_data_manager.h"
#include "minigames/juice_pour/juice_pour_game_play.h"
#include "minigames/juice_pour/juice_pour_game_round_menu.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/game_manager.h"

namespace squeeze {

JuicePourGameStartManager::JuicePourGameStartManager() : MinigameStartManager(MiniGameManager::kJuicePour) {}

void JuicePourGameStartManager::OnCreated() {
  _this = this;
  MinigameStartManager::OnCreated();
}

void JuicePourGameStartManager::OnDestroyed() {
  // Cleared only while it still points here, so a newer instance that has taken the place keeps
  // it.
  if (_this.Get() == this) _this = {};
  MinigameStartManager::OnDestroyed();
}

void JuicePourGameStartManager::InitGame() {
  if (_goStart) _goStart->SetActive(false);
  // The round chosen on the menu; opened alone, the stage plays the first round.
  const JuicePourGameRoundMenu* menu = JuicePourGameRoundMenu::_this.Get();
  const JuicePourGameRoundMenu::PourGame* chosen = menu ? menu->GetData() : nullptr;
  // Declared outside the branch because chosen may point at its first row, which has to live until
  // the data manager has read it.
  std::vector<JuicePourGameRoundMenu::PourGame> table;
  if (!chosen) {
    table = JuicePourGameRoundMenu::LoadTable();
    if (!table.empty()) chosen = &table.front();
  }
  // With no chosen round and an empty table the data manager is left as it is, while the other
  // managers are still set up.
  if (chosen && JuicePourGameDataManager::_this) JuicePourGameDataManager::_this->InitGame(*chosen);
  if (JuicePourGameTopManager::_this) JuicePourGameTopManager::_this->InitGame();
  if (JuicePourGameCupManager::_this) JuicePourGameCupManager::_this->InitGame();
  if (JuicePourGameMiddleManager::_this) JuicePourGameMiddleManager::_this->InitGame();
  EnableButtons(_boxColButton, false);
  if (GameManager::_this) AudioManager::This().StopMusic();
}

void JuicePourGameStartManager::PlayGame() {
  if (JuicePourGameTopManager::_this) JuicePourGameTopManager::_this->StartGame();
  if (JuicePourGameCupManager::_this) JuicePourGameCupManager::_this->StartGame();
  if (JuicePourGameRailManager::_this) JuicePourGameRailManager::_this->StartGame();
  // A round begins at double speed.
  if (JuicePourGameMiddleManager::_this) JuicePourGameMiddleManager::_this->TurboLeverDown();
  EnableButtons(_boxColButton, true);
}

Action<> JuicePourGameStartManager::BackAction() {
  JuicePourGameMiddleManager* middle = JuicePourGameMiddleManager::_this.Get();
  if (!middle) return {};
  return {middle, &JuicePourGameMiddleManager::ButtonBack};
}

}  // namespace squeeze
