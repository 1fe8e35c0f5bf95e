#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/platform/files.h"
#include "engine/scene/component.h"
#include "server/services/torvane_define.h"

namespace squeeze {

// Keeps the server's copy of the save set in step with the files: the download after a login from
// elsewhere, the upload after every save point, and the first set of a new account.
class ServerGameDataManager : public Component {
 public:
  // Where the files of the device go before anything replaces them, one folder per time.
  static constexpr std::string_view kBackupFolder = "backup";
  static inline Ref<ServerGameDataManager> _this;

  // The game-data kinds only; the reply goes to Request.
  void Send(SERVER_STATE eServerState, Action<> affterAction = {});
  void Request(SERVER_STATE eServerState, std::string strDecoding, Action<> action);
  void RequestFailed(SERVER_STATE eServerState);
  void ErrorAction();

  void SaveGameDataToServer() { Send(SERVER_STATE::SET_GAMEDATA); }
  void SaveLocalDataToGoogle() { Send(SERVER_STATE::SET_GAMEDATA); }
  void SaveLocalDataToServer_Title() { Send(SERVER_STATE::SET_GAMEDATA_TITLE_GUEST); }
  // After a data reset: the upload whose answer goes back to the title.
  void SendLoading() { Send(SERVER_STATE::SET_GAMEDATA_LOADING); }
  // How many uploads were sent.
  int Uploads() const { return _iUploads; }

  // A new account's game: the files of the device are kept under backup/ first.
  void FirstStart();
  void FirstLogin();
  // The linked profile's account holds a save: ask whether to load it.
  void DataCheck_Server(std::string strGoogleUserId, std::string strGoogleDataName,
                        std::string strGoogleDataLv, std::string strGoogleDataFrnName);

  // The profile's saved game, when the server holds none for the account: read at the title, or in the game
  // after loading a linked profile's save.
  void CloudDataCheckRoutine_Title();
  void GetGoogleDataToLocal_Ingame();
  void CloudDataCheckRoutine_Title_Result(std::string strGameData);
  void CloudDataCheckRoutine_Result(std::string strGameData);
  void LoadGameDataToGoogle_Ingame(std::string strData);
  void PopupResult_NoGoogleCloudData();
  void DataSaveResult() {}

  // Writes every file of the set, then the version and the account that goes with it, then loads. A set
  // that does not read as a game changes nothing. False when nothing was installed.
  bool Install(const Json& gameData, const std::string& strSaveVersion);

  // Copies the files of the save set that exist to a new folder under backup/. The folder, or empty when
  // there was nothing to keep or the copy failed.
  static std::optional<Path> BackupLocalFiles();
  // "save0.sav" exists and reads, and no file of this run was unreadable.
  static bool IsLocalSetReadable();

  Json _jsonData;
  std::string _strErrNo;
  std::string _strGoogleUserId, _strGoogleDataLv, _strGoogleDataName, _strGoogleDataFrnName;
  // The account a linked profile found, until its save is installed.
  std::string _strPendingUserID;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  // The reply's version goes to the record, which is written at once.
  void StoreVersion(const std::string& version);
  void RestoreMenu();
  // Writes the saved game's text as the save set, files only, after a device's record that names no server
  // version. False, after its popup, when it is no game.
  bool InstallCloudText(const std::string& strGameData);

  int _iUploads = 0;
};

}  // namespace squeeze
