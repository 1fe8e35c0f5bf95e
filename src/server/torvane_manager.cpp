/*
 * Answers each request within the call: it acts on the title or the save data, then runs the
 * caller's follow-up before returning.
 */
#include "server/torvane_manager.h"

#include "core/game_data_manager.h"
#include "shell/title/title_03.h"

namespace squeeze {

void TorvaneManager::Send(SERVER_STATE eServerState, Action<> affterAction) {
  switch (eServerState) {
    case SERVER_STATE::ISSUE:
      // The inner call carries no follow-up, so the caller's own runs once, below.
      Send(SERVER_STATE::UPDATE);
      break;
    case SERVER_STATE::UPDATE:
      if (Title_03::_this) Title_03::_this->TouchScreenEnable();
      break;
    case SERVER_STATE::SEARCH:
      if (GameDataManager::_this) {
        GameDataManager::_this->SetActionLoadGame(false);
        GameDataManager::_this->LoadGame();
      }
      break;
    case SERVER_STATE::LEAVE:
      break;
  }
  affterAction();
}

}  // namespace squeeze
