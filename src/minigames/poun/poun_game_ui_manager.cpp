/*
 * Moves the temple paper through its motions and ties the end of each to the next step of the
 * game. The handler on `_scrAnimationFunction` is set before `iState` changes, so a motion finds
 * its own handler when it ends. The answer to a finished stroke goes through PopupResult to
 * PounGamePointManager.
 */
#include "minigames/poun/poun_game_ui_manager.h"

#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/sprite.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/poun/poun_game_data_manager.h"
#include "minigames/poun/poun_game_point_manager.h"
#include "minigames/poun/poun_game_start_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/animation_function.h"

namespace squeeze {

void PounGameUIManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void PounGameUIManager::InitGame() {
  if (_scrAnimationFunction) _scrAnimationFunction->SetActionFinish({this, &PounGameUIManager::PaperOpened});
  AudioManager::This().PlaySound(GameSound::PaperUnroll);
}

void PounGameUIManager::PaperOpened() {
  if (PounGameStartManager::_this) PounGameStartManager::_this->PaperOpened();
}

void PounGameUIManager::EnableConfirmPopup(bool /*bEnable*/) {
  if (!PopupManager::_this) {
    // Without the game scene's popup, as when the paper is opened alone, a figure is taken as meant.
    PopupResult(1);
    return;
  }
  // The answer comes back through PopupResult, the same way the call without a popup takes.
  PopupManager::_this->PopupYesNo(ExcelDataManager::GameText("poun_confirm_title"),
                                  ExcelDataManager::GameText("poun_confirm_text"),
                                  Action<int>{this, &PounGameUIManager::PopupResult});
}

// Only 1 counts as yes; every other value clears the drawing. The points manager is looked up
// anew, as it may be gone by the time the question is answered.
void PounGameUIManager::PopupResult(int iResult) {
  PounGamePointManager* points = PounGamePointManager::_this.Get();
  if (!points) return;
  if (iResult == 1)
    points->CheckResult();
  else
    points->ResetAll();
}

void PounGameUIManager::PlayEndAnimation() {
  AudioManager::This().PlaySound(GameSound::PaperUnroll);
  // Takes the place of PaperOpened, set in InitGame; otherwise the end of the closing would lead
  // back to the start of play.
  if (_scrAnimationFunction) _scrAnimationFunction->SetActionFinish({this, &PounGameUIManager::PaperClosed});
  if (_anim) _anim->SetInt("iState", 1);
}

void PounGameUIManager::PlayFailAnimation() {
  AudioManager::This().PlaySound(GameSound::Serve_bad);
  PounGamePointManager* points = PounGamePointManager::_this.Get();
  // The failed figure is reset first and the paper comes back second. Both need the points
  // manager, and without it neither step is set.
  if (_scrAnimationFunction && points)
    _scrAnimationFunction->SetAction({Action<>{points, &PounGamePointManager::ResetAll},
                                      Action<>{this, &PounGameUIManager::PlayInitAnimation}});
  if (_anim) _anim->SetInt("iState", 2);
  if (points && points->_goGrid)
    points->_goGrid->Spawn("beam", [](Object& beam) {
      beam.Add<ui::Sprite>("poun/beam").SetSize({160, 620});
      beam.Add<PounGameBeamFail>();
    });
}

void PounGameUIManager::PlayInitAnimation() {
  // The points manager is told before the return motion begins, not at its end.
  if (PounGamePointManager* points = PounGamePointManager::_this.Get()) points->Possible();
  if (_anim) _anim->SetInt("iState", 3);
}

void PounGameUIManager::PaperClosed() {
  // ExitGame runs before Disable, while the game's data is still there to be read.
  if (PounGameDataManager* data = PounGameDataManager::_this.Get()) data->ExitGame();
  if (MiniGameManager::_this) MiniGameManager::_this->Disable();
}

}  // namespace squeeze
