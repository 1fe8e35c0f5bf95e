/*
 * Ties the platform's focus, pause and quit events to the managers that must react, and sends
 * error popups to the screen that is up. OnCreated binds the three handlers, which look up the
 * managers they need when the event comes and pass over absent ones. The popup functions are
 * static and choose between the title and the game's popup manager at each call.
 */
#include "server/services/application_state_manager.h"

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "ocean/ocean_manager.h"
#include "server/network_manager.h"
#include "server/push/push_manager.h"
#include "server/services/torvane_manager.h"
#include "server/share/web_view.h"
#include "shell/popups/popup_manager.h"
#include "shell/title/title_03.h"

namespace squeeze {

void ApplicationStateManager::OnCreated() {
  _this = this;
  Scenes::Keep(Self());
  Application& application = Application::Get();
  application.onFocus = {this, &ApplicationStateManager::OnApplicationFocus};
  application.onPause = {this, &ApplicationStateManager::OnApplicationPause};
  application.onQuit = {this, &ApplicationStateManager::OnApplicationQuit};
}

// A newer instance may have taken `_this` over, and must not lose it when this one goes.
void ApplicationStateManager::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

void ApplicationStateManager::ApplicationQuit() { Application::Quit(); }

void ApplicationStateManager::ErrorMessagePopupOk(std::string strTitle, std::string strMessage,
                                                  Action<> ingameActionOk, Action<> titleActionOk) {
  const bool title = static_cast<bool>(Title_03::_this);
  // The hook comes before the branches below because they move the strings and actions away. It
  // hears the popup even when there is no screen to show it.
  if (onPopup) onPopup(strTitle, strMessage, title ? titleActionOk : ingameActionOk);
  if (title) {
    Title_03::_this->TitlePopupOk(std::move(strTitle), std::move(strMessage), std::move(titleActionOk));
  } else if (PopupManager::_this) {
    PopupManager::_this->PopupOk(std::move(strTitle), std::move(strMessage), std::move(ingameActionOk));
  }
}

// In the game one action receives the answer as a number, while the title takes an action for each
// answer. With neither screen up, nothing is shown and no action runs.
void ApplicationStateManager::ErrorMessagePopupYesNo(std::string strTitle, std::string strMessage,
                                                     Action<int> ingameAction, Action<> titleActionYes,
                                                     Action<> titleActionNo) {
  if (Title_03::_this) {
    Title_03::_this->TitlePopupYesNo(std::move(strTitle), std::move(strMessage), std::move(titleActionYes),
                                     std::move(titleActionNo));
  } else if (PopupManager::_this) {
    PopupManager::_this->PopupYesNo(std::move(strTitle), std::move(strMessage), std::move(ingameAction));
  }
}

void ApplicationStateManager::OnApplicationFocus(bool bFocus) {
  // The reminders that came while the game was away are cleared as it comes back.
  if (bFocus && PushManager::_this) PushManager::_this->DeleteBadge();
}

void ApplicationStateManager::OnApplicationPause(bool pause) {
  if (pause) {
    _bPause = true;
    return;
  }
  // A resume with no pause before it is ignored.
  if (!_bPause || !TorvaneManager::_this) return;
  // Quitting comes first, so a game marked by AppUpdate asks for no mail on its way out.
  if (_bAppUpdate) return ApplicationQuit();
  // At sea the mail is asked for on resume; on an island its scene asks when it starts.
  if (OceanManager::_this) TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::NEW_MAIL);
}

void ApplicationStateManager::OnApplicationQuit() {
  if (WebView::_this) WebView::_this->DestroyWebview();
  if (PushManager::_this) PushManager::_this->Push_All();
  if (NetworkManager::_this) NetworkManager::_this->DestroyProgressBar();
}

}  // namespace squeeze
