/*
 * Passes the start button on to the stand's start manager, trying juice first; with neither set, a
 * press does nothing.
 */
#include "stands/frame/main_game_game_start.h"

#include "stands/juice/juice_game_start_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"

namespace squeeze {

void MainGameGameStart::ButtonStart() {
  if (_scrJuiceGameStartManager)
    _scrJuiceGameStartManager->Click();
  else if (_scrWaffleGameStartManager)
    _scrWaffleGameStartManager->Click();
}

}  // namespace squeeze
