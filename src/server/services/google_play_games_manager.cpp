/*
 * Signs the player in to a profile kept in the settings store, and reads or writes that profile's
 * single saved game through CloudSaves. Being signed in is a stored flag beside the profile id,
 * and IsLogin reads it afresh each time. A load or save asked for while signed out goes through
 * Login, which answers within the call, and is then tried again. Failures are reported by popups
 * whose OK leads back to the title.
 */
#include "server/services/google_play_games_manager.h"

#include <random>

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/platform/cloud_saves.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "server/account/login_manager.h"
#include "server/app_data_manager.h"
#include "server/services/application_state_manager.h"
#include "server/services/server_errors.h"
#include "shell/title/title_03.h"

namespace squeeze {
// Both actions are the same, so OK does the same thing whichever screen shows the popup.
void GooglePlayGamesManager::PopupBackToTitle(const std::string& strMessage) {
  const Action<> back{this, [] { ReturnToTitle(); }};
  ApplicationStateManager::ErrorMessagePopupOk("", strMessage, back, back);
}

void GooglePlayGamesManager::OnCreated() {
  _this = this;
  Scenes::Keep(Self());
}

void GooglePlayGamesManager::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

// A stored id is used again, since the saved game is looked up by it; a new one is "p" and 24 hex
// digits, eight from each of three draws. The signed-in flag is written only once the id is
// stored. The callback runs before this returns.
void GooglePlayGamesManager::Login(Action<bool> callback) {
  std::string id = Settings::GetString(std::string(LoginManager::kProfileIdKey));
  if (id.empty()) {
    std::random_device device;
    id = fmt::format("p{:08x}{:08x}{:08x}", device(), device(), device());
  }
  // The profile lives in the settings store; signing in is writing it there.
  const bool signedIn = Settings::SetString(std::string(LoginManager::kProfileIdKey), id) &&
                        Settings::SetInt(std::string(LoginManager::kSignedInKey), 1);
  _bLoging = false;
  if (!signedIn) PopupBackToTitle(ExcelDataManager::GameText("account_sign_in_failed"));
  if (callback) callback(signedIn);
}

// Only the flag is cleared. The id stays, so the next Login opens the same profile.
void GooglePlayGamesManager::Logout() {
  if (IsLogin()) Settings::SetInt(std::string(LoginManager::kSignedInKey), 0);
}

bool GooglePlayGamesManager::IsLogin() const {
  return Settings::GetInt(std::string(LoginManager::kSignedInKey)) == 1;
}

std::string GooglePlayGamesManager::GetUserID() const {
  return IsLogin() ? Settings::GetString(std::string(LoginManager::kProfileIdKey)) : "";
}

std::string GooglePlayGamesManager::GetUserName() const {
  // The profile has no name of its own: the player is known by the id.
  return GetUserID();
}

void GooglePlayGamesManager::SavedGameError(const std::string& strFormatKey, int iStatus) {
  // A status outside kBadInput to kTimeOut shows no popup and signs nobody out.
  if (iStatus > CloudSaves::kTimeOut || iStatus < CloudSaves::kBadInput) return;
  const MyLocalizationManager* tables = Service<MyLocalizationManager>::Find();
  const std::string reason = tables ? tables->FindLocalizationData_GoogleErrorLog(
                                          FunctionManager::_gSystemLang, std::to_string(iStatus))
                                    : "";
  // At the title the account is not yet settled, so the id shown is the one it was started with; elsewhere
  // the player's, taken before an internal error signs them out.
  const std::string who = Title_03::_this && AppDataManager::_this
                              ? AppDataManager::_this->_savedAppData._strPlatformID
                              : GetUserID();
  if (iStatus == CloudSaves::kInternalError) Logout();
  // The format is a game text, so fmt can check it only as it runs: the reason is argument 0 and
  // the player id argument 1, and a malformed placeholder throws.
  PopupBackToTitle(fmt::format(fmt::runtime(ExcelDataManager::GameText(strFormatKey)), reason, who));
}

// The action gets the text on success and an empty string when the read fails or finds nothing. It
// is not called at all when the sign-in or Open fails, or when another read is under way, so a
// caller must not count on hearing back.
void GooglePlayGamesManager::LoadFromCloud(Action<std::string> afterLoadAction) {
  if (!IsLogin() || _bProcessing) {
    Login({this, [this, afterLoadAction](bool bSuccess) {
             // A read still under way keeps the wrapper: this one is dropped rather than tried forever.
             if (bSuccess && !_bProcessing) return LoadFromCloud(afterLoadAction);
             if (bSuccess) return;
             PopupBackToTitle(ExcelDataManager::GameText("cloud_login_for_load_failed"));
           }});
    return;
  }
  // Each way out below has to clear this again, or every later load would be dropped as if a read
  // were still under way.
  _bProcessing = true;
  // A read passes what it found, never what an earlier one did.
  _strLoadedData.clear();
  const std::string profile = GetUserID();
  if (const int status = CloudSaves::Open(profile, _strSaveFileName); status != CloudSaves::kSuccess) {
    _bProcessing = false;
    return SavedGameError("cloud_open_error", status);
  }
  const std::optional<std::string> data = CloudSaves::Read(profile, _strSaveFileName);
  // No value means the read itself failed, which is reported as an internal error and so also
  // signs the player out. An empty text is a saved game with nothing in it.
  if (!data) {
    SavedGameError("cloud_open_error", CloudSaves::kInternalError);
  } else if (data->empty()) {
    PopupBackToTitle(ExcelDataManager::GameText("cloud_no_data"));
  } else {
    _strLoadedData = *data;
  }
  // Cleared before the action runs, so that the action can start another load.
  _bProcessing = false;
  if (afterLoadAction) afterLoadAction(_strLoadedData);
}

// The finish action runs only after a successful write; a failed sign-in, Open or Write skips it.
void GooglePlayGamesManager::SaveToCloud(std::string data, Action<> actionSaveFinish) {
  if (!IsLogin()) {
    Login({this, [this, data, actionSaveFinish](bool bSuccess) {
             if (bSuccess) return SaveToCloud(data, actionSaveFinish);
             PopupBackToTitle(ExcelDataManager::GameText("cloud_login_for_save_failed"));
           }});
    return;
  }
  _bProcessing = true;
  _actionSaveFinish = std::move(actionSaveFinish);
  const std::string profile = GetUserID();
  if (const int status = CloudSaves::Open(profile, _strSaveFileName); status != CloudSaves::kSuccess) {
    _bProcessing = false;
    return SavedGameError("cloud_open_error", status);
  }
  const int status = CloudSaves::Write(profile, _strSaveFileName, data);
  _bProcessing = false;
  if (status != CloudSaves::kSuccess) return SavedGameError("cloud_save_error", status);
  // Emptying the member before the call lets the finish action start another save, whose own
  // action would be wiped if the clearing came afterwards.
  if (Action<> finish = std::exchange(_actionSaveFinish, {})) finish();
}

}  // namespace squeeze
