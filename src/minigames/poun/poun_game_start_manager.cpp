/*
 * Starts the Poun game without the common start sequence: OnStart goes straight to InitGame, which
 * sets up the data, the points, the music and then the paper. The end of the paper's opening comes
 * back through PaperOpened, which leads to the first play's talk or to PlayGame. FirstPlayEnded
 * leads to PlayGame as well.
 */
#include "minigames/poun/poun_game_start_manager.h"

#include "minigames/frame/mini_game_manager.h"
#include "minigames/poun/poun_game_data_manager.h"
#include "minigames/poun/poun_game_point_manager.h"
#include "minigames/poun/poun_game_ui_manager.h"
#include "shell/audio/audio_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {

PounGameStartManager::PounGameStartManager() : MinigameStartManager(MiniGameManager::kPoun) {}

void PounGameStartManager::OnCreated() {
  _this = this;
  MinigameStartManager::OnCreated();
}

void PounGameStartManager::OnDestroyed() {
  // A newer instance may have put itself into `_this` by now, and its ref must stay.
  if (_this.Get() == this) _this = {};
  MinigameStartManager::OnDestroyed();
}

// Not the common start: the paper's opening leads on.
void PounGameStartManager::OnStart() { InitGame(0); }

void PounGameStartManager::InitGame(int iIndex) {
  if (PounGameDataManager::_this) PounGameDataManager::_this->InitGame(iIndex);
  if (PounGamePointManager::_this) PounGamePointManager::_this->InitGame();
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  audio.PlayMusic(GameMusic::BGM_Poun);
  if (PounGameUIManager::_this) PounGameUIManager::_this->InitGame();
  // Opened alone there is no story to tell the first play.
  if (!GameEventManager::_this)
    if (bool* played = MiniGameManager::TutorialFlag(MiniGameManager::kPoun)) *played = true;
}

void PounGameStartManager::PaperOpened() {
  const bool* played = MiniGameManager::TutorialFlag(MiniGameManager::kPoun);
  // A missing flag, a flag already set or a talk that does not start leads straight to drawing.
  // Otherwise drawing waits for FirstPlayEnded.
  if (!played || *played || !StartFirstPlay()) PlayGame();
}

void PounGameStartManager::FirstPlayEnded() {
  PlayGame();
  if (bool* played = MiniGameManager::TutorialFlag(MiniGameManager::kPoun)) *played = true;
  AudioManager::This().PlayMusic(GameMusic::BGM_Poun);
}

void PounGameStartManager::PlayGame() {
  if (PounGamePointManager::_this) PounGamePointManager::_this->StartGame();
}

}  // namespace squeeze
