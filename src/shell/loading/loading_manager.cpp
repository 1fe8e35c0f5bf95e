/*
 * Draws the progress of a load: the bar and its number follow the fraction given to Loading, while
 * two routines run beside them, one for the tip and one for the moving dots. Enabling resets the
 * display and starts the tip, and the dots start once, with the component. The popup class at the
 * end only passes its arguments on to the shared modal popup.
 */
#include "shell/loading/loading_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "core/util/utility.h"
#include "engine/base/dice.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"

namespace squeeze {
void LoadingManager::OnCreated() { _this = this; }

void LoadingManager::OnDestroyed() {
  StopCoroutine();
  // Cleared only if it still points here, as a newer screen may have taken the place already.
  if (_this.Get() == this) _this = nullptr;
}

// Uses the labels and the bar without a test, so they must be set before the object is enabled.
void LoadingManager::OnEnabled() {
  _labelTip->SetText("");
  _labeLoadingBar->SetText("0");
  _fillAmount = 0;
  _sprLoadingBar->SetFillAmount(0);
  _fTipTime = 0;
  _co = Run(TipLoop());
}

void LoadingManager::OnStart() {
  if (BackManager::_this) BackManager::_this->ResetAction();
  AudioManager::This().VolumeDown(true);
  _co2 = Run(DotsLoop());
}

void LoadingManager::Loading(float fillAmount) {
  _fillAmount = fillAmount;
  _sprLoadingBar->SetFillAmount(fillAmount);
  // Cuts the fraction off, so 0.999 reads 99 and 100 waits for a full bar.
  _labeLoadingBar->SetText(fmt::format("{0}", static_cast<int>(fillAmount * 100)));
}

void LoadingManager::StopCoroutine() {
  _co.Stop();
  _co2.Stop();
}

Routine LoadingManager::TipLoop() {
  while (true) {
    co_await Seconds(0.05f);
    if (_fTipTime > 0) continue;
    // One tip a showing: nothing lowers the timer again.
    if (const LibraryInfoManager* library = LibraryInfoManager::Find()) {
      const List<LibraryInfo>& books = library->GetLibraryInfo();
      if (!books.empty()) {
        // A roll of its own, so that the tip shown changes nothing of the game's.
        Dice dice(static_cast<uint32_t>(Time::StepCount() * 7919 + 17));
        const int chosen = dice.Range(0, books.Count());
        // In the ink of the cream panel it stands on.
        _labelTip->SetText(Utility::ConvertTextMarkWantColor(books[chosen]._strText, false, 1));
      }
    }
    // Added whether or not a tip was found, so a missing or empty library leaves the tip blank
    // until the next showing.
    _fTipTime += 0.2f;
  }
}

Routine LoadingManager::DotsLoop() {
  co_await Seconds(0.1f);
  const std::string line = ExcelDataManager::GameText("now_loading");
  // Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1.
  for (int dots = 1;; dots = dots % 3 + 1) {
    _labeLoadingText->SetText(line + std::string(dots, '.'));
    co_await Seconds(0.2f);
  }
}

// ---- The loading screen's popup

void LoadingScenePopupManager::PopupOk(const std::string& strTitle, const std::string& strText,
                                       Action<> action, bool bFront) {
  Open(strTitle, strText, bFront);
  ShowOk(std::move(action), false);
}

// Here bWhite stands before bFront; a call with a single flag picks the overload above, where that
// flag is bFront.
void LoadingScenePopupManager::PopupOk(const std::string& strTitle, const std::string& strText,
                                       Action<> action, bool bWhite, bool bFront) {
  PopupOk(strTitle, strText, std::move(action), bFront);
  if (bWhite) _card._labelText->SetTint(kWhite);
}

void LoadingScenePopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText,
                                          Action<int> action, const std::string& strButtonYes,
                                          const std::string& strButtonNo, bool bFront) {
  Open(strTitle, strText, bFront);
  ShowYesNo(std::move(action), strButtonYes, strButtonNo, false);
}

// Both the index and an action of two numbers go on to ShowYesNo, with no button captions given.
void LoadingScenePopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText,
                                          int iEventPopupIndex, Action<int, int> action, bool bFront) {
  Open(strTitle, strText, bFront);
  ShowYesNo(iEventPopupIndex, std::move(action), false);
}

}  // namespace squeeze
