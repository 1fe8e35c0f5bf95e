/*
 * Watches uploads with one coroutine and shows a progress bar while the reply is outstanding.
 * StartNectworkCheck keeps the failure action and starts Watch, which shows the bar and later ends
 * in NetworkConnectFail; NetworkConnectSuccess stops the coroutine before that. Both endings clear
 * the handle, which is what lets the next upload start a new clock.
 */
#include "server/network_manager.h"

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/platform/http.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "shell/popups/toast_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
void NetworkManager::OnCreated() {
  _this = this;
  Scenes::Keep(Self());
}

bool NetworkManager::InternetConnectCheck() {
  if (Http::IsReachable()) return true;
  if (ToastManager::_this) ToastManager::_this->Toast(0, {ExcelDataManager::GameText("network_not_connect")});
  return false;
}

// An overlapping call replaces the kept action while the earlier call's clock runs on, so a
// timeout calls just the latest one.
void NetworkManager::StartNectworkCheck(Action<> actionConnectFail) {
  _actionConnectFail = std::move(actionConnectFail);
  if (!InternetConnectCheck()) return NetworkConnectFail();
  // One clock for however many uploads overlap.
  if (_coNetworkCheck) return;
  CreateProgressBar();
  _bCheckProgress = true;
  _coNetworkCheck = Run(Watch());
}

Routine NetworkManager::Watch() {
  co_await Seconds(kBarDelay);
  if (_goProgressBar) _goProgressBar->SetActive(true);
  co_await Seconds(kGiveUp);
  _strProgressText = ExcelDataManager::GameText("server_connect_fail_text");
  // Cleared first because NetworkConnectFail stops whatever the handle holds, and here that would
  // be this very coroutine.
  _coNetworkCheck = {};
  NetworkConnectFail();
}

void NetworkManager::NetworkConnectFail() {
  if (_coNetworkCheck) _coNetworkCheck.Stop();
  _coNetworkCheck = {};
  _actionConnectFail();
  if (_goProgressBar) _goProgressBar->SetActive(false);
  if (GameDataManager::_this) GameDataManager::_this->SaveFailPopup();
}

void NetworkManager::NetworkConnectSuccess() {
  _bCheckProgress = false;
  if (_coNetworkCheck) _coNetworkCheck.Stop();
  _coNetworkCheck = {};
  if (_goProgressBar) _goProgressBar->SetActive(false);
}

void NetworkManager::CreateProgressBar() {
  // The bar is built once and reused: later uploads find it hidden and Watch shows it again.
  if (_goProgressBar) return;
  // A small card over everything: the game is still playable while it waits.
  Object& bar = Self().AddChild("progress_bar");
  bar.Add<ui::Canvas>().order = 90;
  ui::Sprite& card = theme::Card(bar, "card", {420, 120}, {0, -420});
  theme::Body(card, "text", {0, 22}, {380, 44}, ExcelDataManager::GameText("server_state_check_set_date"));
  theme::Bar(card, "bar", {0, -26}, {360, 22}, theme::BarKind::Progress);
  bar.SetActive(false);
  _goProgressBar = &bar;
}

void NetworkManager::DestroyProgressBar() {
  if (_goProgressBar) _goProgressBar->Destroy();
  _goProgressBar = nullptr;
}

void NetworkManager::SetProgressBarPosition(float x, float y, float z) {
  if (_goProgressBar) _goProgressBar->SetLocalPosition({x, y, z});
}

// Empty text selects the standard failure message, so the kept text is not blanked.
void NetworkManager::SetworkFailText(const std::string& text) {
  _strProgressText = text.empty() ? ExcelDataManager::GameText("server_connect_fail_text") : text;
}

bool NetworkManager::IsProgressBarShown() const { return _goProgressBar && _goProgressBar->IsActive(); }

}  // namespace squeeze
