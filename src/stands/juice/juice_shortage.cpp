/*
 * Shows the hint through RTHManager, once per save: a flag in the save data blocks repeats, and
 * the stand is paused before the script plays.
 */
#include "stands/juice/juice_shortage.h"

#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/main_game_data_manager.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {

void ShortageHint() {
  constexpr int kHintScript = 1270, kHintScene = 458;
  // Returning here leaves the flag unset, so a later shortage can still show the hint.
  if (!RTHManager::_this || !MainGameDataManager::_this) return;
  bool& shown = MainGameDataManager::_this->GetMainGameData()._bIngredientShortageTuto;
  if (shown) return;
  if (JuiceGameStartManager::_this) JuiceGameStartManager::_this->StopCountAnim();
  shown = true;
  if (MainGameUIManager::_this) MainGameUIManager::_this->GamePause();
  RTHManager::_this->SetRTH(kHintScript, kHintScene);
  RTHManager::_this->PlayRTH();
}

}  // namespace squeeze
