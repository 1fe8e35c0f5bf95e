/*
 * Plays the hint through RTHManager after stopping the count of whichever stand is open and
 * pausing the game, with a flag in the stand data to keep it from playing twice.
 */
#include "stands/frame/ingredient_shortage.h"

#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

constexpr int kHintScript = 1270, kHintScene = 458;

}  // namespace

bool IngredientShortageHint() {
  RTHManager* hints = RTHManager::_this.Get();
  MainGameDataManager* stands = MainGameDataManager::_this.Get();
  // Without either manager the flag stays unset, so a later shortage can still bring the hint.
  if (!hints || !stands || stands->GetMainGameData()._bIngredientShortageTuto) return false;
  if (JuiceGameStartManager::_this)
    JuiceGameStartManager::_this->StopCountAnim();
  else if (WaffleGameStartManager::_this)
    WaffleGameStartManager::_this->StopCountAnim();
  stands->GetMainGameData()._bIngredientShortageTuto = true;
  if (MainGameUIManager::_this) MainGameUIManager::_this->GamePause();
  hints->SetRTH(kHintScript, kHintScene);
  hints->PlayRTH();
  return true;
}

}  // namespace squeeze
