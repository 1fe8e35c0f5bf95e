#pragma once

#include <string>

#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace squeeze {

// The device's own settings and account, "save_app_data.sav". It never goes to the server.
struct SavedAppData {
  int _iBackgroundSound = 1;
  int _iEffectSound = 1;
  int _iPushGame = 1;
  int _iPushMarketing = 1;
  int _iGraphicOption = 1;
  std::string _strConnectedPlatformType = "1";  // 1 device, 2 and 3 the game services
  std::string _strUserID;

  template <class Io>
  void Fields(Io& io) {
    io("_iBackgroundSound", _iBackgroundSound);
    io("_iEffectSound", _iEffectSound);
    io("_iPushGame", _iPushGame);
    io("_iPushMarketing", _iPushMarketing);
    io("_iGraphicOption", _iGraphicOption);
    io("_strConnectedPlatformType", _strConnectedPlatformType);
    io("_strUserID", _strUserID);
  }
};

// What this copy of the game is, as the title shows it.
struct AppData {
  std::string _strAppVersion = "1.0.0";
};

// TODO: the language at start-up, the notices seen and the received mail; this holds the saved record.
class AppDataManager : public Component {
 public:
  static constexpr std::string_view kFile = "save_app_data";
  static inline Ref<AppDataManager> _this;

  void LoadSaveData();
  bool SaveData();
  FileText SaveText();

  AppData _appData;
  SavedAppData _savedAppData;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
