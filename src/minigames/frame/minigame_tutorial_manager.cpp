#include "minigames/frame/minigame_tutorial_manager.h"

#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_start_manager.h"
#include "shell/scene/game_manager.h"

namespace squeeze {

void MinigameTutorialManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void MinigameTutorialManager::ScriptStart(int iScriptIndex, int iSceneIndex) {
  if (GameManager::_this) GameManager::_this->EventStartScriptIndex(iScriptIndex, iSceneIndex);
}

// A first play ends on its game's own scene; any other event that ends meanwhile starts nothing.
void MinigameTutorialManager::ScriptEnd(int iSceneIndex) {
  MinigameStartManager* start = MinigameStartManager::_running.Get();
  if (!start || MiniGameManager::Info(start->GameIndex()).firstPlayScene != iSceneIndex) return;
  start->FirstPlayEnded();
}

}  // namespace squeeze
