/*
 * Moves the save set between the device and the server. Send posts a request for a SERVER_STATE,
 * and Request receives the reply with the same state, then installs the server's set, records an
 * upload or turns to the profile's saved game. A set from the server is installed and played at
 * once; one from the profile is installed, uploaded, and played when the server has answered "1".
 * The save version in the device's record ties the local files to the server's copy, so the order
 * in which files and record are written matters throughout. _strPendingUserID overrides the
 * account id in some requests until an install or an upload moves it into the record.
 */
#include "server/server_game_data_manager.h"

#include <filesystem>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "core/game_data_manager.h"
#include "core/save/combined_save.h"
#include "core/save/game_data.h"
#include "core/save/save_files.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "server/account/login_manager.h"
#include "server/app_data_manager.h"
#include "server/services/application_state_manager.h"
#include "server/services/google_play_games_manager.h"
#include "server/services/request_table.h"
#include "server/services/server_errors.h"
#include "server/services/torvane_manager.h"
#include "server/transport/www_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/toast_manager.h"
#include "shell/title/title_03.h"

namespace squeeze {
namespace {

using K = SERVER_STATE;

// Relies on the order of the enumerators: a state placed between these two counts as an upload and
// gets the save set attached.
bool IsUpload(K kind) { return kind >= K::SET_GAMEDATA && kind <= K::SET_GAMEDATA_LOADING; }

bool IsAtTitle(K kind) {
  return kind == K::GET_GAMEDATA || kind == K::SET_GAMEDATA_TITLE_GUEST ||
         kind == K::SET_GAMEDATA_TITLE_GOOGLE;
}

// The result refers into the reply, which has to outlive it. A member that is absent or no object
// throws MissingMember, which Request catches.
const Json& ReplyObject(const Json& reply, const char* key) {
  const auto found = reply.find(key);
  if (found == reply.end() || !found->is_object()) throw MissingMember{key};
  return *found;
}

}  // namespace

void ServerGameDataManager::OnCreated() {
  _this = this;
  Scenes::Keep(Self());
}

void ServerGameDataManager::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

void ServerGameDataManager::Send(SERVER_STATE eServerState, Action<> affterAction) {
  // A state that is not one of game data is dropped here without a request, and so without a
  // callback.
  if (!TorvaneDefine::IsGameDataKind(eServerState)) return;
  RequestValues values = TorvaneManager::Values();
  // The check asks about the profile's account, which DataCheck_Server has just stored, and not
  // about the account in the common values.
  if (eServerState == K::GET_GAMEDATA_CHECK) values.userId = _strGoogleUserId;
  const bool pending = eServerState == K::GET_GAMEDATA_INGAME || eServerState == K::SET_GAMEDATA_TITLE_GOOGLE;
  // These two states speak for the account about to be taken over. With no pending id they go out
  // under the id from the common values, like the guest's upload.
  if (pending && !_strPendingUserID.empty()) values.userId = _strPendingUserID;
  if (IsUpload(eServerState)) {
    // The set is gathered at the moment of sending, so files that should go up have to be written
    // before Send is called.
    values.gameData = CombinedSave::GetGameDataToJson();
    ++_iUploads;
  }
  const std::optional<squeeze::Request> request = BuildRequest(eServerState, values);
  if (!request || !WWWManager::_this || !AppDataManager::_this) return;
  // The state travels with the request and comes back to either callback, which is how the answer
  // finds its case.
  WWWManager::_this->POST(std::string(request->page), WriteJson(request->body),
                          AppDataManager::_this->_appData._strGameSvr, eServerState,
                          {this, &ServerGameDataManager::Request}, std::move(affterAction),
                          {this, &ServerGameDataManager::RequestFailed});
}

void ServerGameDataManager::RequestFailed(SERVER_STATE eServerState) {
  // In the game the upload's watchdog speaks; at the title the player starts again.
  if (IsAtTitle(eServerState)) return ServerErrors::ConnectFailed();
  // A link that went nowhere gives the settings back.
  const bool link = eServerState == K::GET_GAMEDATA_CHECK || eServerState == K::GET_GAMEDATA_INGAME;
  if (link && LoginManager::_this) LoginManager::_this->UncoverSettings();
}

// "1" is success in every state handled here; "0" and "104" mean something only in some. Members
// are read before the step that depends on them, since a missing one throws and skips the rest of
// the handling, while what was done before it stays done.
void ServerGameDataManager::Request(SERVER_STATE eServerState, std::string strDecoding, Action<>) {
  const std::optional<Json> reply = ReadJson(strDecoding);
  try {
    // Text that is no JSON, or no object, is treated as a reply without "result" and ends in the
    // same catch.
    if (!reply || !reply->is_object()) throw MissingMember{"result"};
    const std::string result = ReplyText(*reply, "result");
    switch (eServerState) {
      case K::GET_GAMEDATA:
      case K::GET_GAMEDATA_INGAME:
        if (result == "1") {
          // Both members are read before anything changes: a reply with game_data but no
          // save_version throws on the next line, and files and record stay as they were.
          const Json& data = ReplyObject(*reply, "game_data");
          const std::string version = ReplyText(*reply, "save_version");
          // The record takes the profile before Install, whose save of the record then covers it.
          if (eServerState == K::GET_GAMEDATA_INGAME && AppDataManager::_this && LoginManager::_this)
            AppDataManager::_this->SetPlatformIDAndType(LoginManager::_this->GetPlatformUserId(), "2");
          _jsonData = data;
          Install(data, version);
        } else if (result == "104") {
          // No save on the server: the profile's saved game is the one left to start from. The reading signs
          // in to the profile, so a reply that reads wrong must not get that far.
          ReplyText(*reply, "err_no");
          // The two paths differ when the profile has no saved game either: the title tells the
          // player and starts again, the running game carries on without a word.
          eServerState == K::GET_GAMEDATA ? CloudDataCheckRoutine_Title() : GetGoogleDataToLocal_Ingame();
        }
        break;
      case K::GET_GAMEDATA_CHECK:
        if (result == "1" && LoginManager::_this) {
          // Nothing is replaced yet. The player is shown whose data was found; one answer signs in
          // with that account, the other only uncovers the settings.
          LoginManager::_this->PopupGoogleDataLoad(
              _strGoogleDataName, _strGoogleDataLv, _strGoogleDataFrnName, _strGoogleUserId,
              {this,
               [](std::string userId) {
                 if (TorvaneManager::_this) TorvaneManager::_this->SendLogin_Ingame(std::move(userId));
               }},
              {this, [] { LoginManager::_this->UncoverSettings(); }});
        } else if (result == "104" && GooglePlayGamesManager::_this) {
          // The value is not used here: the read is made for its throw, so a reply without err_no
          // stops before the cloud is asked.
          ReplyText(*reply, "err_no");
          GooglePlayGamesManager::_this->LoadFromCloud(
              {this, &ServerGameDataManager::CloudDataCheckRoutine_Result});
        }
        break;
      case K::SET_GAMEDATA:
        if (result == "1") {
          // The version is recorded only on "1". After a refused upload the record still names the
          // last version the server confirmed.
          StoreVersion(ReplyText(*reply, "save_version"));
          if (ToastManager::_this && ExcelDataManager::Find())
            ToastManager::_this->Toast(9, {ExcelDataManager::Get().GetGameText("toast_save_success")});
        } else if (result == "0" && GameDataManager::_this) {
          GameDataManager::_this->SaveFailPopup();
        }
        // Reached whatever the result code was, so a refused save gives the menu back too.
        RestoreMenu();
        break;
      case K::SET_GAMEDATA_TITLE_GUEST:
      case K::SET_GAMEDATA_TITLE_GOOGLE:
        if (result == "1") {
          // Read ahead of the record's changes: a reply without the version leaves the pending id
          // where it was.
          const std::string version = ReplyText(*reply, "save_version");
          // The record takes the profile only where the server knows the account by it: one that the
          // profile found (a profile's save loaded in the game) or that signed in by it. A guest's account,
          // whose profile's saved game the title installed, stays the guest's: the server ties the profile
          // to no account, and a start that signed in by it would begin a new game.
          if (eServerState == K::SET_GAMEDATA_TITLE_GOOGLE && AppDataManager::_this && LoginManager::_this &&
              (!_strPendingUserID.empty() ||
               AppDataManager::_this->_savedAppData._strConnectedPlatformType != "1")) {
            AppDataManager::_this->SetPlatformIDAndType(LoginManager::_this->GetPlatformUserId(), "2");
            // The exchange empties the member as it fills the record, so later requests no longer
            // have their id overridden.
            if (!_strPendingUserID.empty())
              AppDataManager::_this->_savedAppData._strUserID = std::exchange(_strPendingUserID, "");
          }
          // This also writes the record to disk, so it comes after the changes to platform and
          // user id above; the other way round, this write would miss them.
          StoreVersion(version);
          if (GameDataManager::_this) GameDataManager::_this->LoadGame();
        } else if (result == "0") {
          if (GameDataManager::_this) GameDataManager::_this->SaveFailPopup();
          RestoreMenu();
        }
        break;
      case K::SET_GAMEDATA_GOOGLE_ASSIGN:
        if (result == "1") {
          const std::string version = ReplyText(*reply, "save_version");
          if (AppDataManager::_this && LoginManager::_this)
            AppDataManager::_this->SetPlatformIDAndType(LoginManager::_this->GetPlatformUserId(), "2");
          StoreVersion(version);
          // The profile and the version are in the record before the next save to the server is
          // asked for.
          if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
        } else if (result == "0" && GameDataManager::_this) {
          GameDataManager::_this->SaveFailPopup();
        }
        RestoreMenu();
        break;
      case K::SET_GAMEDATA_LOADING:
        if (result == "1") {
          StoreVersion(ReplyText(*reply, "save_version"));
          // This upload leads back to the title once its version is recorded. On "0" the menu is
          // restored and the player stays, without the popup that other uploads show.
          ReturnToTitle();
        } else if (result == "0") {
          RestoreMenu();
        }
        break;
      default:
        break;
    }
    // Runs after each case that did not throw, successes included, so those replies need an err_no
    // as well. An upload answered "1" with a version but no err_no has already been recorded; only
    // this check is skipped.
    ServerErrors::ErrorCheck(ReplyText(*reply, "err_no"), "", eServerState, _strErrNo,
                             {this, &ServerGameDataManager::ErrorAction});
  } catch (const MissingMember& missing) {
    LogInfo("save reply {} lacks \"{}\"", static_cast<int>(eServerState), missing.key);
  }
}

// Gives the error check a callback without parameters; the number comes from the member.
void ServerGameDataManager::ErrorAction() { ServerErrors::ErrorAction(_strErrNo); }

// Saves the whole record, so changes made to it beforehand go to disk with the version. Without
// the record's manager the version is dropped.
void ServerGameDataManager::StoreVersion(const std::string& version) {
  if (!AppDataManager::_this) return;
  AppDataManager::_this->_savedAppData._strSaveVersion = version;
  AppDataManager::_this->SaveData();
}

// Without a main menu this does nothing, so paths shared by the title and the running game can
// call it alike.
void ServerGameDataManager::RestoreMenu() {
  if (main_00::_this) main_00::_this->SetMenuSetting();
}

// True says that the files are in place, not that the game has loaded: after a damaged set,
// loading waits for the popup.
bool ServerGameDataManager::Install(const Json& gameData, const std::string& strSaveVersion) {
  // A set with a file that does not read is never replaced unseen: its files are kept under backup/ first,
  // and the player is told before the game goes on.
  const bool damaged = SaveFiles::HasBadFile();
  // The damage was looked up before the write below, because the new files would hide it; the
  // popup at the end depends on the earlier answer.
  if (damaged) BackupLocalFiles();
  // The files first: an interruption before the version is written leaves an old version beside the new
  // files, which the next login downloads again rather than uploading the wrong set as current.
  if (const std::optional<std::string> fault = CombinedSave::GameDataSave(gameData)) {
    LogError("the server's save was not installed: {}", *fault);
    ApplicationStateManager::ErrorMessagePopupOk("", ServerErrors::ErrorText("general"), {},
                                                 {this, [] { ReturnToTitle(); }});
    // The record has not been touched at this point, so it keeps its old version and the pending
    // id stays pending.
    return false;
  }
  if (AppDataManager::_this) {
    SavedAppData& saved = AppDataManager::_this->_savedAppData;
    // The account id and the version go out in the same save, so the record does not name the new
    // account with the old version.
    if (!_strPendingUserID.empty()) saved._strUserID = std::exchange(_strPendingUserID, "");
    saved._strSaveVersion = strSaveVersion;
    AppDataManager::_this->SaveData();
  }
  RestoreMenu();
  const auto loadGame = [] {
    if (GameDataManager::_this) GameDataManager::_this->LoadGame();
  };
  // Both actions load the game, so either answer goes on. Without the text tables there is nothing
  // to show and loading starts at once.
  if (const ExcelDataManager* texts = ExcelDataManager::Find(); damaged && texts) {
    ApplicationStateManager::ErrorMessagePopupOk("", texts->GetGameText("save_restored_from_server"),
                                                 {this, loadGame}, {this, loadGame});
  } else {
    loadGame();
  }
  return true;
}

// The order matters: the backup comes before FirstLogin has a new set written, and the set is
// written before Send gathers it for the upload.
void ServerGameDataManager::FirstStart() {
  BackupLocalFiles();
  FirstLogin();
  if (GameDataManager::_this) GameDataManager::_this->SetActionLoadGame(true);
  if (!AppDataManager::_this) return;
  const std::string& type = AppDataManager::_this->_savedAppData._strConnectedPlatformType;
  // Types "2" and "3" upload as a profile and "1" as a guest; another value, such as an empty one,
  // sends nothing.
  if (type == "2" || type == "3") {
    Send(K::SET_GAMEDATA_TITLE_GOOGLE);
  } else if (type == "1") {
    Send(K::SET_GAMEDATA_TITLE_GUEST);
  }
}

void ServerGameDataManager::FirstLogin() {
  if (GameDataManager::_this) GameDataManager::_this->WriteSaveSet();
}

// The details are kept in members because the popup that shows them comes only with the reply.
// They are set before Send, which reads the user id from them.
void ServerGameDataManager::DataCheck_Server(std::string strGoogleUserId, std::string strGoogleDataName,
                                             std::string strGoogleDataLv, std::string strGoogleDataFrnName) {
  _strGoogleUserId = std::move(strGoogleUserId);
  _strGoogleDataName = std::move(strGoogleDataName);
  _strGoogleDataLv = std::move(strGoogleDataLv);
  _strGoogleDataFrnName = std::move(strGoogleDataFrnName);
  Send(K::GET_GAMEDATA_CHECK);
}

// Copies the files that exist into a new folder and returns it; the originals stay in place.
// Nothing is returned when there is no game to keep or when a copy fails.
std::optional<Path> ServerGameDataManager::BackupLocalFiles() {
  std::vector<std::string> names(SaveFiles::kGameFiles.begin(), SaveFiles::kGameFiles.end());
  names.emplace_back(SaveFiles::kAppFile);
  std::erase_if(names, [](const std::string& name) { return !SaveFiles::Exists(name); });
  // The device's record alone is no game to keep.
  if (names.empty() || (names.size() == 1 && names[0] == SaveFiles::kAppFile)) return {};
  const Path base = Application::DataFolder() / kBackupFolder;
  // The stamp is in UTC and goes from year down to second, so folder names sort by age whatever
  // the device's time zone.
  const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::time(nullptr)));
  Path folder = base / stamp;
  // A second backup within the same second would land in the first one's folder. It gets the stamp
  // with "-2" instead, a third one "-3".
  for (int n = 2; std::filesystem::exists(folder); ++n) folder = base / fmt::format("{}-{}", stamp, n);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const std::string& name : names) {
    const Path from = SaveFiles::PathOf(name);
    // A folder that could not be created is noticed here, on the first file, before anything is
    // written. If a later file fails, the copies already made remain, but the caller gets no
    // folder.
    if (error || !WriteFileSafely(folder / from.filename(), ReadFile(from).value_or(""))) {
      LogError("the saves could not be kept in {}", folder.string());
      return {};
    }
  }
  return folder;
}

// Parsing alone is not enough: a game file that reads well but holds one island too few or too
// many is refused, and so is a set in which another file is bad.
bool ServerGameDataManager::IsLocalSetReadable() {
  GameData game;
  return SaveFiles::Read(GameDataManager::kFile, game) == SaveFiles::ReadResult::Read &&
         game._listMapData.size() == GameDataManager::kIslandCount && !SaveFiles::HasBadFile();
}

}  // namespace squeeze

namespace squeeze {
namespace {

// Without the tables the text is empty, and the popups then show just the id they append.
std::string CloudErrorText(const std::string& key) {
  const MyLocalizationManager* tables = Service<MyLocalizationManager>::Find();
  return tables ? tables->FindLocalizationData_GoogleCloudErrorLog(FunctionManager::_gSystemLang, key) : "";
}

}  // namespace

void ServerGameDataManager::CloudDataCheckRoutine_Title() {
  if (GooglePlayGamesManager::_this)
    GooglePlayGamesManager::_this->LoadFromCloud(
        {this, &ServerGameDataManager::CloudDataCheckRoutine_Title_Result});
}

// The same reading as at the title, with another handler, since here a missing saved game must not
// throw the player out of the running game.
void ServerGameDataManager::GetGoogleDataToLocal_Ingame() {
  if (GooglePlayGamesManager::_this)
    GooglePlayGamesManager::_this->LoadFromCloud({this, &ServerGameDataManager::LoadGameDataToGoogle_Ingame});
}

// On success the version stays blank until the caller's upload is answered. With version "7" the
// record goes from "7" to "", then the files are written, and StoreVersion fills in the server's
// new number; if the install fails, "7" comes back.
bool ServerGameDataManager::InstallCloudText(const std::string& strGameData) {
  // The record first forgets the server's version: these files are not that save. A start that dies before
  // the upload's answer, with some of the files in place or all, then never takes them for the server's set
  // and uploads or plays them; its login downloads, hears the server has nothing, and runs this same install
  // once more, whole.
  std::string version;
  if (AppDataManager::_this) {
    // The old version is held only in this local variable while the record on disk is blank, so
    // the failure branch below has something to restore.
    version = std::exchange(AppDataManager::_this->_savedAppData._strSaveVersion, "");
    AppDataManager::_this->SaveData();
  }
  if (const std::optional<std::string> fault = CombinedSave::GameDataSaveText(strGameData)) {
    LogError("the profile's saved game was not installed: {}", *fault);
    // Nothing was written, so the files are still the ones the version names.
    if (AppDataManager::_this) {
      AppDataManager::_this->_savedAppData._strSaveVersion = version;
      AppDataManager::_this->SaveData();
    }
    // Either answer leads to the title, so the player cannot go on from the failed install.
    ApplicationStateManager::ErrorMessagePopupOk("", ServerErrors::ErrorText("general"),
                                                 {this, [] { ReturnToTitle(); }},
                                                 {this, [] { ReturnToTitle(); }});
    return false;
  }
  return true;
}

// An empty text means that the profile gave no saved game. The upload is sent only after a
// complete install, since it reads the files just written.
void ServerGameDataManager::CloudDataCheckRoutine_Title_Result(std::string strGameData) {
  if (!strGameData.empty()) {
    // The install writes the device's record before the files.
    if (InstallCloudText(strGameData)) Send(K::SET_GAMEDATA_TITLE_GOOGLE);
    return;
  }
  // The reading may end after the title has gone; the message and its return to the title are then
  // left out.
  if (!Title_03::_this) return;
  const std::string platformId =
      AppDataManager::_this ? AppDataManager::_this->_savedAppData._strPlatformID : "";
  ApplicationStateManager::ErrorMessagePopupOk("", CloudErrorText("0") + "\n" + platformId, {},
                                               {this, [] {
                                                  if (LoginManager::_this)
                                                    LoginManager::_this->PlatformLogout();
                                                  ReturnToTitle();
                                                }});
}

// The saved game's content is not used here: that it exists is enough to offer the account. If the
// player accepts, a login follows, and a save is installed only by the replies after it.
void ServerGameDataManager::CloudDataCheckRoutine_Result(std::string strGameData) {
  if (strGameData.empty()) {
    const std::string userId =
        GooglePlayGamesManager::_this ? GooglePlayGamesManager::_this->GetUserID() : "";
    // One action serves both answers, so however the popup is closed, the attempted link is
    // undone.
    const Action<> ok{this, &ServerGameDataManager::PopupResult_NoGoogleCloudData};
    ApplicationStateManager::ErrorMessagePopupOk("", CloudErrorText("1") + "\n(" + userId + ")", ok, ok);
    return;
  }
  if (!LoginManager::_this) return;
  LoginManager::_this->PopupGoogleDataLoad(_strGoogleDataName, _strGoogleDataLv, _strGoogleDataFrnName,
                                           _strGoogleUserId,
                                           {this,
                                            [](std::string userId) {
                                              if (TorvaneManager::_this)
                                                TorvaneManager::_this->SendLogin_Ingame(std::move(userId));
                                            }},
                                           {this, [] {
                                              if (LoginManager::_this) LoginManager::_this->PlatformLogout();
                                            }});
}

// The upload goes out as the title's state on purpose of its reply handling: that case moves the
// pending id into the record, stores the version and loads the game. An empty text changes
// nothing.
void ServerGameDataManager::LoadGameDataToGoogle_Ingame(std::string strData) {
  if (strData.empty()) return;
  if (InstallCloudText(strData)) Send(K::SET_GAMEDATA_TITLE_GOOGLE);
}

// Takes back the attempted link: the settings can be used again and the profile is signed out.
void ServerGameDataManager::PopupResult_NoGoogleCloudData() {
  if (LoginManager::_this) {
    LoginManager::_this->UncoverSettings();
    LoginManager::_this->PlatformLogout();
  }
}

}  // namespace squeeze
