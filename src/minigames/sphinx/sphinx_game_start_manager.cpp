/*
 * Fits the Sphinx's riddles and hall into the common mini game start. InitGame prepares both
 * behind a hidden banner, PlayGame lets the scroll unroll, and the back key is passed on to the
 * hall's own pause handling.
 */
#include "minigames/sphinx/sphinx_game_start_manager.h"

#include "engine/scene/object.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/sphinx/sphinx_game_data_manager.h"
#include "minigames/sphinx/sphinx_game_ui_manager.h"
#include "shell/audio/audio_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {

SphinxGameStartManager::SphinxGameStartManager() : MinigameStartManager(MiniGameManager::kSphinx) {}

void SphinxGameStartManager::OnCreated() {
  _this = this;
  MinigameStartManager::OnCreated();
}

void SphinxGameStartManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
  MinigameStartManager::OnDestroyed();
}

void SphinxGameStartManager::InitGame() {
  if (_goStart) _goStart->SetActive(false);
  // Opened alone there is no story to tell the first play, so the hall starts at the banner.
  if (!GameEventManager::_this)
    if (bool* played = MiniGameManager::TutorialFlag(MiniGameManager::kSphinx)) *played = true;
  // The riddles must be ready before the hall, which reads its goal, candle time and first riddle
  // from them.
  if (SphinxGameDataManager::_this) SphinxGameDataManager::_this->InitGame();
  if (SphinxGameUIManager::_this) SphinxGameUIManager::_this->InitGame();
  AudioManager::This().StopMusic();
}

// Answers are not taken yet: CandleEnable opens play when the scroll has unrolled.
void SphinxGameStartManager::PlayGame() {
  if (SphinxGameUIManager::_this) SphinxGameUIManager::_this->StartGame();
}

Action<> SphinxGameStartManager::BackAction() {
  // Without the hall the back key gets an empty action.
  if (!SphinxGameUIManager::_this) return {};
  return {SphinxGameUIManager::_this.Get(), &SphinxGameUIManager::ButtonBack};
}

}  // namespace squeeze
