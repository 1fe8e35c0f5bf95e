#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class LoginPopUp;
class SystemNotice;
class TitleNormalPopup;

// The title scene's name, as the splash and the return to the title load it.
inline constexpr const char* kTitleScene = "Scenes/Scene_Title_Network";
inline constexpr const char* kSplashScene = "Scenes/Scene_Splash";

// The title: its music, the version and the logo in the player's language, the question to the server of
// how this copy stands, and the touch that decides, by the files on the device, whether the player must
// first agree to the terms and log in or whether the known account is looked up. The server client's
// replies call back into it, and it carries the popups that the client uses for its messages.
class Title_03 : public Component {
 public:
  static inline Ref<Title_03> _this;

  void TouchScreen();
  // Hides the server-state line and shows "touch to start".
  void TouchScreenEnable();
  void SystemNoticeUp(const std::string& url, int iBtnIndex);
  void EnableSystemNotice(const std::string& url, int iBtnIndex);
  void EnableAppUpdatePopUp(const std::string& strUrl);
  void AppUpdateYes();
  void AppUpdateNo();
  void TitlePopupOk(const std::string& strTitle, const std::string& strText, Action<> action);
  void TitlePopupYesNo(const std::string& strTitle, const std::string& strText, Action<> actionYes,
                       Action<> actionNo);
  void SetStateLog(const std::string& strLog);
  void StateLogFail();
  void EnableLoginPopUp();
  void StartTitle();
  void StopTitle();
  void NetworkConnectAction();
  void ExitApp();
  // Only http and https addresses open, in the browser and never through a shell.
  void OpenUrl(const std::string& strUrl);
  void Leave();
  // The start without the server: the saved game if there is one, else a new one.
  void StartGame();
  void FirstPlay();

  bool IsTouchScreenShown() const;

  Ref<Object> _goTouchScreen;
  Ref<LoginPopUp> _scrLoginPopUp;
  Ref<SystemNotice> _scrSystemNotice;
  Ref<TitleNormalPopup> _scrTitleNormalPop;
  std::vector<Ref<Component>> _animTitle;
  Ref<ui::Label> _labelVersion;
  Ref<Object> _uiRoot;
  Ref<ui::Sprite> _sprTitleLogo;
  std::string _strAppUpdateUrl;
  Ref<ui::Label> _labelLog;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
};

// Fills the title scene: the island behind, the logo, the touch layer, the popups and the persistent
// managers.
void BuildTitleScene(Object& root);
// The splash: the studio's mark for a moment, then the title.
void BuildSplashScene(Object& root);

}  // namespace squeeze
