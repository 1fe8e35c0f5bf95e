#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "shell/popups/popup_manager.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace ui

// The title's own OK and yes/no popup, for the title's messages and the server client's.
class TitleNormalPopup : public Component {
 public:
  void PopupOk(const std::string& strTitle, const std::string& strText, Action<> actionOk);
  void PopupYesNo(const std::string& strTitle, const std::string& strText, Action<> actionYes,
                  Action<> actionNo);
  // Once it is up: pushes OK, or else No, as the back action.
  void EnableEnd();
  void ButtonOk();
  void ButtonYes();
  void ButtonNo();
  bool IsShown() const;

  PopupCard _card;
  Action<> _actionOk;
  Action<> _actionYes;
  Action<> _actionNo;

 private:
  void Open(const std::string& strTitle, const std::string& strText, bool bYesNo);
};

// The terms and the login that a first start on this device must pass: two boxes to tick, each with its
// text in a paged viewer, and the guest login.
class LoginPopUp : public Component {
 public:
  static constexpr const char* kPageSeparator = "<%>";
  // A terms text cut at every separator; empty pieces stay pages.
  static std::vector<std::string> Pages(const std::string& strText);

  void ChechBoxTrue_1();
  void ChechBoxTrue_2();
  void CheckBox_1();
  void CheckBox_2();
  void Agree_1();
  void Agree_2();
  void PreviousPage();
  void NextPage();
  void ButtonAgreeExit();
  // Says what signing in to a profile does on this computer first; yes signs in.
  void ButtonGoogleLogin();
  void ProfileLogin();
  void GuestLogin();
  void GuestLoginFail();
  // Shows the popup, and pushes its close as the back action.
  void Enable();
  void Disable();
  void EnableEnd();
  void AgreeEnableEnd();

  Ref<ui::Sprite> _uiSprCheck_1;
  Ref<ui::Sprite> _uiSprCheck_2;
  Ref<Object> _goAgree;
  Ref<ui::Label> _labelAgreeTitle;
  Ref<ui::Label> _labelAgreeText;
  Ref<ui::Label> _labelPage;
  Ref<Object> _goBtnLoginGoogle;
  Ref<Object> _goBtnLoginGameCenter;
  Ref<Object> _goBtnLeft;
  Ref<Object> _goBtnRight;
  Ref<ui::ScrollView> _scrollView;
  std::string _strAgree1Title;
  std::string _strAgree2Title;
  std::vector<std::string> _listAgree1Text;
  std::vector<std::string> _listAgree2Text;
  bool _bAgreeCheck_1 = false;
  bool _bAgreeCheck_2 = false;
  int _iCurrentPage = 0;
  int _iCurrentAgree = 1;

 private:
  void OnCreated() override;
  void OnStart() override;
  void SetPage(int iAgree);
  // Whether a login may start: both boxes ticked and the network reachable; else the player is told.
  bool LoginAllowed();
};

// A notice from the server before the game: its address, and one button that quits, goes on to the update
// check or only closes.
class SystemNotice : public Component {
 public:
  void SetSystemNotice(const std::string& url, int iBtnIndex, Action<> actionPlay);
  void ClickButton();
  void QuitApp();
  void ClickUrl();

  Ref<ui::Label> _uiLabelUrl;
  Ref<ui::Label> _uiButton;
  Action<> _actionBtn;
  std::string _strUrl;

 private:
  void OnDestroyed() override { _actionBtn = nullptr; }
};

}  // namespace squeeze
