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
#include "shell/popups/popup_tween.h"

namespace squeeze {
namespace {

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

constexpr Color kOkText = Color::Bytes(55, 53, 49);

}  // namespace

void LoadingManager::OnCreated() { _this = this; }

void LoadingManager::OnDestroyed() {
  StopCoroutine();
  if (_this.Get() == this) _this = nullptr;
}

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
        _labelTip->SetText(Utility::ConvertTextMark(books[chosen]._strText, false));
      }
    }
    _fTipTime += 0.2f;
  }
}

Routine LoadingManager::DotsLoop() {
  co_await Seconds(0.1f);
  const std::string line = Text("now_loading");
  for (int dots = 1;; dots = dots % 3 + 1) {
    _labeLoadingText->SetText(line + std::string(dots, '.'));
    co_await Seconds(0.2f);
  }
}

// ---- The loading screen's popup

void LoadingScenePopupManager::OnCreated() { _this = this; }

void LoadingScenePopupManager::OnStart() { _vec3Ori = _card._goPopup->LocalPosition(); }

void LoadingScenePopupManager::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

void LoadingScenePopupManager::Open(const std::string& strTitle, const std::string& strText, bool bFront) {
  _bEnablePopup = true;
  _card._goPopup->SetActive(true);
  _card.SetTexts(strTitle, strText);
  if (bFront) PopupMoveFront();
}

void LoadingScenePopupManager::PopupOk(const std::string& strTitle, const std::string& strText,
                                       Action<> action, bool bFront) {
  Open(strTitle, strText, bFront);
  _card.ShowButtons(false, true, false, false);
  _card._labelText->SetTint(kOkText);
  _action = std::move(action);
}

void LoadingScenePopupManager::PopupOk(const std::string& strTitle, const std::string& strText,
                                       Action<> action, bool bWhite, bool bFront) {
  PopupOk(strTitle, strText, std::move(action), bFront);
  if (bWhite) _card._labelText->SetTint(kWhite);
}

void LoadingScenePopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText,
                                          Action<int> action, const std::string& strButtonYes,
                                          const std::string& strButtonNo, bool bFront) {
  Open(strTitle, strText, bFront);
  _card.ShowButtons(true, false, false, false);
  _card._labelButtonYes->SetText(strButtonYes.empty() ? Text("button_conform") : strButtonYes);
  _card._labelButtonNo->SetText(strButtonNo.empty() ? Text("button_cancle") : strButtonNo);
  _actionPopup = std::move(action);
  _actionPopupEvent = nullptr;
}

void LoadingScenePopupManager::PopupYesNo(const std::string& strTitle, const std::string& strText,
                                          int iEventPopupIndex, Action<int, int> action, bool bFront) {
  Open(strTitle, strText, bFront);
  _card.ShowButtons(true, false, false, false);
  _iEventPopupIndex = iEventPopupIndex;
  _actionPopupEvent = std::move(action);
  _actionPopup = nullptr;
}

void LoadingScenePopupManager::SetTweenEndAction() {
  if (!BackManager::_this) return;
  if (_card._goButtonOk->IsActive()) {
    BackManager::_this->AddAction({this, &LoadingScenePopupManager::ButtonPopupOk});
  } else if (_card._goButtonNo->IsActive()) {
    BackManager::_this->AddAction({this, &LoadingScenePopupManager::ButtonPopupNo});
  }
}

void LoadingScenePopupManager::PopupClose() {
  _bEnablePopup = false;
  _card.ShowButtons(false, false, false, false);
  _card._goPopup->SetActive(false);
  _bReserveGameUI = false;
  PopupMoveBeforePosition();
}

void LoadingScenePopupManager::ButtonPopupOk() {
  _card._tween->Close();
  PopupClose();
  const Action<> action = _action;
  action();
}

void LoadingScenePopupManager::ButtonPopupYes() { Answer(1); }

void LoadingScenePopupManager::ButtonPopupNo() { Answer(0); }

void LoadingScenePopupManager::Answer(int iAnswer) {
  _card._tween->Close();
  PopupClose();
  const Action<int> popup = _actionPopup;
  const Action<int, int> event = _actionPopupEvent;
  popup(iAnswer);
  event(_iEventPopupIndex, iAnswer);
}

void LoadingScenePopupManager::PopupMoveFront() {
  _card._goPopup->SetLocalPosition(_vec3Ori - Vec3(0, 0, 80));
}

void LoadingScenePopupManager::PopupMoveBeforePosition() { _card._goPopup->SetLocalPosition(_vec3Ori); }

}  // namespace squeeze
