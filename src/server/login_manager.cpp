/*
 * A guest login writes the save set, then the app record if its manager exists, and only then has
 * the game load.
 */
#include "server/login_manager.h"

#include "core/game_data_manager.h"
#include "server/app_data_manager.h"

namespace squeeze {

void LoginManager::GuestLogin(Action<> action) {
  (void)action;
  if (!GameDataManager::_this) return;
  GameDataManager::_this->SetActionLoadGame(true);
  GameDataManager::_this->WriteSaveSet();
  if (AppDataManager::_this) AppDataManager::_this->SaveData();
  GameDataManager::_this->LoadGame();
}

}  // namespace squeeze
