/*
 * Signs the player in as a guest of this device or through a platform profile, and asks the two
 * questions about linking accounts. A profile sign-in records where it started, passes through
 * PlatformLogin and ends in PlatformLoginCheck, which uses that record to choose the server
 * request on success or the way back on failure. The questions go to the game's own popup when it
 * exists and otherwise to the shared card, with the same two outcomes.
 */
#include "server/account/login_manager.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/scene/scenes.h"
#include "server/app_data_manager.h"
#include "server/services/application_state_manager.h"
#include "server/services/google_play_games_manager.h"
#include "server/services/torvane_define.h"
#include "server/services/torvane_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/special_popups.h"

namespace squeeze {
void LoginManager::OnCreated() {
  _this = this;
  Scenes::Keep(Self());
}

void LoginManager::OnDestroyed() {
  // Only the registered instance clears the pointer, so the end of an older one does not
  // unregister its successor.
  if (_this.Get() == this) _this = nullptr;
}

void LoginManager::GuestLogin(Action<>) {
  if (!AppDataManager::_this) return;
  // A guest is identified by the device's own UUID; the id and type are in place before the guest
  // login starts.
  AppDataManager::_this->SetPlatformIDAndType(
      AppDataManager::_this->_appData._strUUID,
      std::to_string(static_cast<int>(TorvaneDefine::PLATFORM_TYPE::DEVICE)));
  if (TorvaneManager::_this) TorvaneManager::_this->GuestLogin();
}

void LoginManager::PlatformLoginAtTitle(Action<> actionLoginAtTitle) {
  // The start and the failure action must be set before the sign-in begins, because without a
  // profile service PlatformLogin answers at once, inside this call.
  _iType = 1;
  _actionPlatformLoginFail = std::move(actionLoginAtTitle);
  PlatformLogin({this, &LoginManager::PlatformLoginCheck});
}

void LoginManager::GoogleLoginAtMenuSetting() {
  _iType = 2;
  PlatformLogin({this, &LoginManager::PlatformLoginCheck});
}

void LoginManager::PlatformLogin(Action<bool> action) {
  if (GooglePlayGamesManager::_this) return GooglePlayGamesManager::_this->Login(std::move(action));
  // No service counts as a failed sign-in, so the caller still gets its answer.
  if (action) action(false);
}

void LoginManager::PlatformLoginCheck(bool bSuccess) {
  if (bSuccess) {
    const std::string type = std::to_string(TorvaneDefine::GetPlatformType());
    // From the title the profile becomes the current identity before the search is sent. From the
    // settings the identity is left as it is here, and only the search for a link goes out.
    if (_iType == 1 && AppDataManager::_this && TorvaneManager::_this) {
      AppDataManager::_this->SetPlatformIDAndType(GetPlatformUserId(), type);
      TorvaneManager::_this->Send(SERVER_STATE::SEARCH);
    } else if (_iType == 2 && TorvaneManager::_this) {
      TorvaneManager::_this->Send(SERVER_STATE::SEARCH_USERID_FOR_GOOGLE_CONNECT);
    }
    return;
  }
  if (_iType == 1) {
    _actionPlatformLoginFail();
  } else {
    UncoverSettings();
  }
}

std::string LoginManager::GetPlatformUserId() const {
  return GooglePlayGamesManager::_this ? GooglePlayGamesManager::_this->GetUserID() : "";
}

bool LoginManager::IsPlatformLogin() const {
  return GooglePlayGamesManager::_this && GooglePlayGamesManager::_this->IsLogin();
}

void LoginManager::PlatformLogout() {
  if (GooglePlayGamesManager::_this) GooglePlayGamesManager::_this->Logout();
}

void LoginManager::PopupGoogleDataLoad(std::string strUserName, std::string strLevel, std::string strFrnName,
                                       std::string strUserId, Action<std::string> actionYes,
                                       Action<> actionNo) {
  if (PopupEtcManager::_this)
    return PopupEtcManager::_this->PopupGoogleDataLoad(strUserName, strLevel, strFrnName, strUserId,
                                                       std::move(actionYes), std::move(actionNo));
  // Without the game's own popup, as in the title's scene, the shared card asks.
  const std::string text = fmt::format("{}\nLv {}\n{}\n({})", strUserName, strLevel, strFrnName, strUserId);
  // The id is captured by value, because the answer comes after this function has returned.
  Action<> yes = {this, [actionYes, strUserId] { actionYes(strUserId); }};
  // Result 1 is the yes; any other result counts as a no.
  Action<int> answer = {this, [yes, actionNo](int result) { result == 1 ? yes() : actionNo(); }};
  ApplicationStateManager::ErrorMessagePopupYesNo(ExcelDataManager::GameText("account_load_title"), text,
                                                  answer, yes, actionNo);
}

void LoginManager::PopupGooglePlayConnect(Action<> actionYes, Action<> actionNo) {
  if (PopupEtcManager::_this)
    return PopupEtcManager::_this->PopupGooglePlayConnect(std::move(actionYes), std::move(actionNo));
  Action<int> answer = {this, [actionYes, actionNo](int result) { result == 1 ? actionYes() : actionNo(); }};
  ApplicationStateManager::ErrorMessagePopupYesNo(ExcelDataManager::GameText("account_connect_title"),
                                                  ExcelDataManager::GameText("account_connect_text"), answer,
                                                  actionYes, actionNo);
}

void LoginManager::UncoverSettings() {
  // Without the main HUD there are no settings to give back.
  if (!main_00::_this) return;
  main_00::_this->Black_Setting(false);
  main_00::_this->SetMenuSetting();
}

}  // namespace squeeze
