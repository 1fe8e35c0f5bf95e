#include "minigames/baseball/baseball_game_start_manager.h"

#include "minigames/baseball/baseball_game_data_manager.h"
#include "minigames/baseball/baseball_game_pitch.h"
#include "minigames/baseball/baseball_game_ui_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/scene/game_manager.h"

namespace squeeze {

BaseballGameStartManager::BaseballGameStartManager() : MinigameStartManager(MiniGameManager::kBaseball) {}

void BaseballGameStartManager::OnCreated() {
  _this = this;
  MinigameStartManager::OnCreated();
}

void BaseballGameStartManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
  MinigameStartManager::OnDestroyed();
}

void BaseballGameStartManager::InitGame() {
  if (_goStart) _goStart->SetActive(false);
  if (BaseballGameDataManager::_this) BaseballGameDataManager::_this->InitGame();
  if (BaseballGameBall::_this) BaseballGameBall::_this->InitGame();
  if (BaseballGameUIManager::_this) BaseballGameUIManager::_this->InitGame();
  if (BaseballGameCharacterManager::_this) BaseballGameCharacterManager::_this->InitGame();
  // The field's side panels came back with the end of the entry's talk; the derby's board covers their place.
  if (GameMenuManager::_this) GameMenuManager::_this->DisableGameUI();
  // Opened by itself, with no story to run it, the derby skips its first play.
  if (!GameManager::_this)
    if (bool* played = MiniGameManager::TutorialFlag(MiniGameManager::kBaseball)) *played = true;
  AudioManager::This().StopMusic();
}

void BaseballGameStartManager::PlayGame() {
  BaseballGameUIManager* screen = BaseballGameUIManager::_this.Get();
  if (screen) screen->_bStartGame = true;
  const BaseballGameDataManager* data = BaseballGameDataManager::_this.Get();
  if (!data || data->_listThrowOrder.empty()) {
    // Nothing to pitch: the game is over before it began. The finish waits a step, so that its back-key
    // action lies above the one play pushes now.
    if (screen) screen->CallAfter(0.f, [screen] { screen->FinishGame(); });
    return;
  }
  BaseballGameCharacterManager* cast = BaseballGameCharacterManager::_this.Get();
  if (cast && cast->_scrMonkey) {
    cast->_scrMonkey->_bBallReturnHand = true;
    cast->_scrMonkey->PlayAnim(BaseballGameMonkey::IDLE);
  }
}

Action<> BaseballGameStartManager::BackAction() {
  return {BaseballGameUIManager::_this.Get(), &BaseballGameUIManager::ButtonBack};
}

}  // namespace squeeze
