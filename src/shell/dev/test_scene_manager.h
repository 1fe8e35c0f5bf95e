#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"

namespace squeeze {

// The service test scene: each platform service driven by a button of its own, a panel per service. No way
// through the game reaches it; `--scene Scenes/Scene_ServiceTest` opens it, on the developer's folder.
inline constexpr const char* kServiceTestScene = "Scenes/Scene_ServiceTest";

// What the test field keeps as it is typed in: letters, digits, Hangul, kana and Han, the label's colour
// codes stripped first.
std::string FilterTyped(std::string_view text);
// What it keeps once submitted: letters, digits and Hangul.
std::string FilterSubmitted(std::string_view text);

class TestSceneManager : public Component {
 public:
  // ---- The panels: each shows itself and hides the other four.
  void BtnAd() { ShowPanel(_goAd); }
  void BtnPush() { ShowPanel(_goPush); }
  void BtnLogin() { ShowPanel(_goLogin); }
  void BtnInput() { ShowPanel(_goInput); }
  void BtnAppsFlyer() { ShowPanel(_goAppsFlyer); }
  void BtnExit();

  // ---- Ads
  void BtnLoadAd();
  void BtnShowRewardVideo();
  void OnVideoShowFail(std::string) {}

  // ---- Reminders
  void BtnCreatePush_ko();
  void BtnCreatePush_en();
  void BtnCreatePush_jp();
  void BtnCreatePush_ch_simp();
  void BtnCreatePush_ch_trad();
  void BtnDeletePush();

  // ---- Game services
  void BtnLoginTest();
  void BtnLogoutTest();
  void ActionLoginChck(bool) {}

  // ---- Text input
  void OnChange();
  void OnSubmit();
  void BtnLangInputTest();

  // ---- Analytics
  void Btn_af_login();
  void Btn_af_complete_registration_guest();
  void Btn_af_complete_registration_google();
  void Btn_af_complete_registration_apple();
  void Btn_af_level_achieve();
  void Btn_af_tutorial_completion();
  void Btn_af_share() {}
  void Btn_af_invite();
  void Btn_af_bonus_claimed();

  Ref<Object> _goAd;
  Ref<Object> _goPush;
  Ref<Object> _goLogin;
  Ref<Object> _goInput;
  Ref<Object> _goAppsFlyer;
  Ref<ui::Label> _labelOut;
  Ref<ui::TextField> _Input;
  std::string _strText;

 private:
  void OnStart() override;
  void ShowPanel(const Ref<Object>& panel);
};

// Reads a save by name from the data folder and writes what it holds of it back as "save_test.sav": a check
// that a save reads and writes on the device.
class SaveTool : public Component {
 public:
  struct SaveData {
    int _iLevel = 0;
  };
  static constexpr std::string_view kTestFile = "save_test.sav";

  void LoadSaveLevelData();
  void SaveLevelData();
  void LoadSavedFile() {}
  // The file's text, or "" when it cannot be read.
  static std::string ReadFile(const std::string& strPath);
  // Replaces the file with the text, as UTF-8.
  static bool WriteFile(const std::string& strPath, const std::string& strText);

  std::string _strFileName;
  std::string _tween;
  SaveData _SaveData;

 private:
  void OnStart() override {
    LoadSaveLevelData();
    SaveLevelData();
  }
};

void BuildServiceTestScene(Object& root);

}  // namespace squeeze
