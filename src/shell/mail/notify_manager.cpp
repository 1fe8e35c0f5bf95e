/*
 * Shows the server's notices one after another, each as a web page with two buttons. SendNotify
 * asks for them, and Enable receives the reply, forgets what was hidden on other days and queues a
 * window for each notice not hidden today. Only the front window is open; closing it runs
 * NextNotify, which destroys it and opens the next, until the queue is empty and the layer is
 * hidden. The notices hidden for today are kept in AppDataManager's saved data.
 */
#include "shell/mail/notify_manager.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/platform/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "server/app_data_manager.h"
#include "server/services/torvane_manager.h"
#include "server/share/web_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Above the game's screens and popups, under the web view that shows each page.
constexpr int kNoticeCanvas = 80;
// Below the web view's frame, in the screen's lowest tenth.
constexpr float kButtonsY = -572;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// Points into the saved data itself, so erasing through it changes what is remembered; null when
// there is no AppDataManager.
std::vector<NotifyData>* Hidden() {
  return AppDataManager::_this ? &AppDataManager::_this->_savedAppData._listAppDataNotify : nullptr;
}

}  // namespace

// ---- A window

void Notify::SetNotify(std::string strNotifyNo, std::string strUrl,
                       Action<std::string, std::string> actionOneDay, Action<std::string> actionNext) {
  _strNotifyNo = std::move(strNotifyNo);
  _strNotifyUrl = std::move(strUrl);
  _actionOneDay = std::move(actionOneDay);
  _actionNext = std::move(actionNext);
}

void Notify::Enable() {
  if (BackManager::_this) {
    BackManager::_this->_bTouch = false;
    BackManager::_this->AddAction({this, &Notify::ButtonOk});
  }
  if (WebView::_this) WebView::_this->StartWebView(_strNotifyUrl, {});
  Self().SetActive(true);
}

void Notify::ButtonOk() {
  // The button and the back key both lead here; once the window is inactive, a second call must
  // not move the queue on again.
  if (!Self().IsActiveInScene()) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // Takes off the back action that Enable added, before the next window adds its own.
  if (BackManager::_this) BackManager::_this->DeleteAction();
  if (WebView::_this) WebView::_this->DestroyWebview();
  Self().SetActive(false);
  // The call below destroys this window, so the action runs from a local copy, and nothing after
  // it may touch a member.
  const Action<std::string> next = _actionNext;
  next(_strNotifyNo);
}

void Notify::ButtonDisableOneDay() {
  if (!Self().IsActiveInScene()) return;
  // Recorded first, because ButtonOk gives the window up.
  _actionOneDay(_strNotifyNo, _strNotifyUrl);
  ButtonOk();
}

// ---- The queue

void NotifyManager::OnDestroyed() {
  if (_this == this) _this = {};
  if (WebView::_this) WebView::_this->DestroyWebview();
}

std::string NotifyManager::Today() {
  const LocalTime now = Clock::Local();
  // Zero padding keeps the text at eight digits, so month 3 and day 7 end it as "0307". Days are
  // compared as whole strings.
  return fmt::format("{:04}{:02}{:02}", now.year, now.month, now.day);
}

void NotifyManager::SendNotify() {
  if (!TorvaneManager::_this) return;
  Show(_goNotifyUI, false);
  TorvaneManager::_this->Notify({this, &NotifyManager::Enable});
}

void NotifyManager::Enable(Json jsonData) {
  Show(_goNotifyUI, true);
  const std::string today = Today();
  if (std::vector<NotifyData>* hidden = Hidden())
    std::erase_if(*hidden, [&](const NotifyData& entry) { return entry._strNotifyDay != today; });
  // A reply that is not an array queues nothing, but still reaches EnableNotify, which then hides
  // the layer.
  if (jsonData.is_array()) {
    for (const Json& notice : jsonData) {
      std::string number, url;
      try {
        // Both members are read before anything is created, so a notice lacking either one leaves
        // no half-made window.
        number = ReplyText(notice, "notify_no");
        url = ReplyText(notice, "notify_url");
      } catch (const MissingMember&) {
        continue;  // a notice that cannot be read is none
      }
      const std::vector<NotifyData>* hidden = Hidden();
      const bool away = hidden && std::ranges::any_of(*hidden, [&](const NotifyData& entry) {
                          // Only the number counts: a hidden notice stays away even if its address
                          // has changed.
                          return entry._strNotifyNo == number;
                        });
      if (!away) CreateNotify(number, url);
    }
  }
  EnableNotify();
}

void NotifyManager::CreateNotify(std::string strNotifyNO, std::string strNotifyUrl) {
  if (!_goNotifyParent) return;
  Object& window = _goNotifyParent->AddChild(fmt::format("notice{}", _listNotify.size()));
  theme::Veil(window, "veil");
  squeeze::Notify& notify = window.Add<squeeze::Notify>();
  theme::Button(window, "hide", {-170, kButtonsY}, Text("notice_hide_today"), theme::Tone::Orange, {300, 96})
      .OnClick(notify, &squeeze::Notify::ButtonDisableOneDay);
  theme::Button(window, "ok", {170, kButtonsY}, Text("btn_ok"), theme::Tone::Green, {300, 96})
      .OnClick(notify, &squeeze::Notify::ButtonOk);
  // Windows wait inactive; EnableNotify opens the front one when its turn comes.
  window.SetActive(false);
  notify.SetNotify(std::move(strNotifyNO), std::move(strNotifyUrl), {this, &NotifyManager::CheckOneDay},
                   {this, &NotifyManager::NextNotify});
  _listNotify.push_back(notify);
}

void NotifyManager::EnableNotify() {
  // Windows destroyed elsewhere leave empty refs; dropping them makes front() a live window.
  std::erase_if(_listNotify, [](const Ref<squeeze::Notify>& notify) { return !notify; });
  if (_listNotify.empty()) return Show(_goNotifyUI, false);
  _listNotify.front()->Enable();
}

void NotifyManager::NextNotify(std::string) {
  if (!_listNotify.empty()) {
    // The window that closed is the front one, so the number passed in is not needed.
    if (_listNotify.front()) _listNotify.front()->Self().Destroy();
    _listNotify.erase(_listNotify.begin());
  }
  EnableNotify();
}

void NotifyManager::CheckOneDay(std::string strNotifyNo, std::string strNotifyUrl) {
  if (AppDataManager::_this)
    AppDataManager::_this->SetAppDataNotify(std::move(strNotifyNo), std::move(strNotifyUrl), Today());
}

NotifyManager& AddNotifyManager(Object& parent) {
  Object& layer = parent.AddChild("notices");
  layer.Add<ui::Canvas>().order = kNoticeCanvas;
  NotifyManager& manager = layer.Add<NotifyManager>();
  Object& windows = layer.AddChild("windows");
  manager._goNotifyParent = windows;
  // The same object holds the windows and is shown or hidden as a whole, while the manager stays
  // on the active layer above it.
  manager._goNotifyUI = windows;
  windows.SetActive(false);
  return manager;
}

}  // namespace squeeze
