/*
 * Runs the opening of a mini-game as a chain: OnStart sets it up, OnUpdate holds it while a save
 * is pending, Begin picks the first-play script or the banner, and StartGame hands over to the
 * derived game. After a script, the chain goes on only when FirstPlayEnded is called.
 */
#include "minigames/frame/minigame_start_manager.h"

#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "server/network_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"

namespace squeeze {
namespace {

bool SaveOnItsWay() { return NetworkManager::_this && NetworkManager::_this->GetProgressCheck(); }

}  // namespace

void MinigameStartManager::OnCreated() { _running = this; }

void MinigameStartManager::OnDestroyed() {
  // Clears only its own registration, so a manager that has registered since keeps its place.
  if (_running.Get() == this) _running = {};
}

void MinigameStartManager::OnStart() {
  InitGame();
  if (SaveOnItsWay()) {
    _bProgressRing = true;
    return;
  }
  Begin();
}

void MinigameStartManager::OnUpdate() {
  if (!_bProgressRing || SaveOnItsWay()) return;
  _bProgressRing = false;
  Begin();
}

bool MinigameStartManager::StartFirstPlay() {
  const bool* played = MiniGameManager::TutorialFlag(_iMiniGameIndex);
  if (!played || *played || !MinigameTutorialManager::_this) return false;
  const MiniGameManager::GameInfo& game = MiniGameManager::Info(_iMiniGameIndex);
  MinigameTutorialManager::_this->ScriptStart(game.firstPlayScript, game.firstPlayScene);
  return true;
}

void MinigameStartManager::Begin() {
  if (!StartFirstPlay()) Ready();
}

void MinigameStartManager::FirstPlayEnded() {
  Ready();
  // The flag is set here and not when the script starts, so a first play left midway does not
  // count as played.
  if (bool* played = MiniGameManager::TutorialFlag(_iMiniGameIndex)) *played = true;
}

void MinigameStartManager::Ready() {
  if (_goStart) _goStart->SetActive(true);
  AudioManager::This().PlaySound(GameSound::TradeStart);
  Run(IEStartCheck());
}

// Without a banner object the loop ends at once and play starts directly.
Routine MinigameStartManager::IEStartCheck() {
  while (_goStart && _goStart->IsActiveInScene()) co_await NextStep();
  StartGame();
}

void MinigameStartManager::StartGame() {
  // Every Ready launches its own check, so a repeated one must not begin play or add the back
  // action twice.
  if (_bStarted) return;
  _bStarted = true;
  PlayGame();
  if (BackManager* back = BackManager::_this.Get()) {
    back->SetTouch(false);
    back->AddAction(BackAction());
  }
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  audio.PlayMusic(MiniGameManager::Info(_iMiniGameIndex).music);
}

}  // namespace squeeze
