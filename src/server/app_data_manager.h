#pragma once

#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace squeeze {

// The device's own settings and account, "save_app_data.sav". It never goes to the server, and only
// withdrawal removes it.
struct SavedAppData {
  std::string _strDBVersion = "0";
  std::string _strSaveVersion;                  // of the save set last exchanged with the server
  std::string _strConnectedPlatformType = "1";  // 1 device, 2 and 3 the game services
  std::string _strPlatformID;
  std::string _strUserID;
  int _iManagerCount = 0;
  std::vector<NotifyData> _listAppDataNotify;  // notices hidden for the day
  int _iPushGame = 1;
  int _iPushMarketing = 1;
  int _iEffectSound = 1;
  int _iBackgroundSound = 1;
  int _iGraphicOption = 1;
  int _iGooglePlayConnecting = 0;
  std::string _strCustomerNum = "0";
  std::string _strAppVersionPre = "1.1.1";
  std::string _strAppVersionNew = "1.1.1";

  template <class Io>
  void Fields(Io& io) {
    io("_strDBVersion", _strDBVersion);
    io("_strSaveVersion", _strSaveVersion);
    io("_strConnectedPlatformType", _strConnectedPlatformType);
    io("_strPlatformID", _strPlatformID);
    io("_strUserID", _strUserID);
    io("_iManagerCount", _iManagerCount);
    io("_listAppDataNotify", _listAppDataNotify);
    io("_iPushGame", _iPushGame);
    io("_iPushMarketing", _iPushMarketing);
    io("_iEffectSound", _iEffectSound);
    io("_iBackgroundSound", _iBackgroundSound);
    io("_iGraphicOption", _iGraphicOption);
    io("_iGooglePlayConnecting", _iGooglePlayConnecting);
    io("_strCustomerNum", _strCustomerNum);
    io("_strAppVersionPre", _strAppVersionPre);
    io("_strAppVersionNew", _strAppVersionNew);
  }
};

// One configuration entry of a login reply; the dates with "/" for "-".
struct AppDataConfig {
  std::string _strType, _strValue1, _strValue2, _strStart, _strEnd;
};

// What this run learnt: the device's id, the server's addresses and versions, the configuration.
struct AppData {
  std::string _strUUID;  // sent as "device_id"
  std::string _strCdnSvr;
  std::string _strGameSvr;  // the base of every request after the version check
  std::string _strNewVersion;
  std::string _strNewUrl;
  std::string _strLangCode;
  std::string _strAppVersion;
  std::string _strPushType = "1";
  std::vector<AppDataConfig> _listAppDataConfig;
};

// The owner of the device's identity and settings, the open mailbox and the notices hidden for the day.
class AppDataManager : public Component {
 public:
  static constexpr std::string_view kFile = "save_app_data";
  // In the settings store, which withdrawal leaves: the device stays the same device.
  static constexpr std::string_view kDeviceIdKey = "DeviceId";
  static inline Ref<AppDataManager> _this;

  AppData& GetAppData() { return _appData; }
  SavedAppData& GetSavedAppData() { return _savedAppData; }
  void InitAppData();
  void LoadSaveData();
  bool SaveData();
  FileText SaveText();
  bool IsAppData() const;
  void SetPlatformIDAndType(std::string strPlatformID, std::string strPlatformType);
  void SetAppDataConfig(std::string strType, std::string strValue1, std::string strValue2,
                        std::string strStart, std::string strEnd);

  // ---- The open mailbox
  void AddMail(const Mail& mail) { _listMail.push_back(mail); }
  int GetListMailCount() const { return static_cast<int>(_listMail.size()); }
  const Mail& GetListMail(int iIndex) const { return _listMail.at(iIndex); }
  // Highest branch first; equal ones keep their order.
  std::vector<Mail> GetSortListMail() const;
  int GetSmallestMsgNo() const;
  void DeleteListMail(int iMsgNo);
  void ListMailClear() { _listMail.clear(); }

  // Keeps the first of each number.
  void SetAppDataNotify(std::string strNotifyNo, std::string strNotifyUrl, std::string strNotifyDay);

  // The device's id, made once and kept in the settings store.
  static std::string DeviceId();
  // The application's version, as the title shows it and the server hears it.
  static std::string AppVersion();

  AppData _appData;
  SavedAppData _savedAppData;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  std::vector<Mail> _listMail;
};

}  // namespace squeeze
