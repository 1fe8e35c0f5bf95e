/*
 * Runs the title's message popup, the terms and login popup and the server's notice. Title_03
 * opens them, and the login popup calls back through Title_03::_this to show messages and to give
 * the touch area back. Each registers a back action, so the back key does what one of its buttons
 * does. The message popup and the notice remove theirs when answered, then hide, and only then run
 * a copy of the stored action, since that action may open the same popup again.
 */
#include "shell/title/title_popups.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "core/util/my_util.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "engine/platform/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "server/account/login_manager.h"
#include "server/network_manager.h"
#include "server/services/application_state_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/title/title_03.h"

namespace squeeze {
namespace {

void Sound() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

// Push and Pop both do nothing without a BackManager, so they stay paired. Pop does not say which
// action to remove, so it belongs only where a matching Push has run.
void Push(Action<> action) {
  if (BackManager::_this) BackManager::_this->AddAction(std::move(action));
}

void Pop() {
  if (BackManager::_this) BackManager::_this->DeleteAction();
}

}  // namespace

// ---- The title's popup

void TitleNormalPopup::Open(const std::string& strTitle, const std::string& strText, bool bYesNo) {
  _card.SetTexts(strTitle, strText);
  // Exactly one set of buttons shows: yes and no, or OK alone. This is settled before the popup
  // shows, because EnableEnd looks at the active buttons to choose the back action.
  _card.ShowButtons(bYesNo, !bYesNo, false, false);
  // The panel locks the back key while it opens. Asked again while it is up, it changes in place and locks
  // nothing: no opening would come to free the key.
  _card._tween->Show();
}

void TitleNormalPopup::PopupOk(const std::string& strTitle, const std::string& strText, Action<> actionOk) {
  _actionOk = std::move(actionOk);
  Open(strTitle, strText, false);
}

// The actions are stored before Open. An OK action from an earlier message stays stored too, but
// its button is hidden.
void TitleNormalPopup::PopupYesNo(const std::string& strTitle, const std::string& strText, Action<> actionYes,
                                  Action<> actionNo) {
  _actionYes = std::move(actionYes);
  _actionNo = std::move(actionNo);
  Open(strTitle, strText, true);
}

bool TitleNormalPopup::IsShown() const { return _card._goPopup->IsActive(); }

// The back key answers OK or No, never Yes, so backing out cannot confirm a question.
void TitleNormalPopup::EnableEnd() {
  if (_card._goButtonOk->IsActive()) {
    Push({this, &TitleNormalPopup::ButtonOk});
  } else if (_card._goButtonNo->IsActive()) {
    Push({this, &TitleNormalPopup::ButtonNo});
  }
}

// Each pops, answers, then hides and sounds; an answer that opens the popup again keeps it open.
void TitleNormalPopup::ButtonOk() {
  Pop();
  // Copied because the action may open this popup again and replace _actionOk while it runs.
  // Hiding comes before the call for the same reason: afterwards it would close the new message.
  const Action<> action = _actionOk;
  _card._goPopup->SetActive(false);
  action();
  Sound();
}

void TitleNormalPopup::ButtonYes() {
  Pop();
  const Action<> action = _actionYes;
  _card._goPopup->SetActive(false);
  action();
  Sound();
}

void TitleNormalPopup::ButtonNo() {
  Pop();
  const Action<> action = _actionNo;
  _card._goPopup->SetActive(false);
  action();
  Sound();
}

// ---- Terms and login

std::vector<std::string> LoginPopUp::Pages(const std::string& strText) {
  // For "a<%>b<%>" the separators are found at 1 and 5, giving "a", "b" and an empty last page. An
  // empty text gives one empty page, so the result always has at least one.
  std::vector<std::string> pages;
  const std::string_view separator = kPageSeparator;
  size_t start = 0;
  while (true) {
    const size_t at = strText.find(separator, start);
    pages.push_back(strText.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  return pages;
}

// The texts are read once, in the language set at this moment; a later change of language does not
// reach a popup that already exists.
void LoginPopUp::OnCreated() {
  const std::string suffix = FunctionManager::GetLocalizationFileName(FunctionManager::_gSystemLang);
  _listAgree1Text = Pages(Resources::Text("Json/agree/agree1" + suffix));
  _listAgree2Text = Pages(Resources::Text("Json/agree/agree2" + suffix));
  _strAgree1Title = ExcelDataManager::GameText("title_agree1_title");
  _strAgree2Title = ExcelDataManager::GameText("title_agree2_title");
}

void LoginPopUp::OnStart() {
  // No game centre here: the profile sign-in stands where other platforms have their game services.
  _goBtnLoginGameCenter->SetActive(false);
  _goBtnLoginGoogle->SetActive(true);
}

void LoginPopUp::Enable() {
  PopupTween& tween = Self().Get<PopupTween>();
  tween.Show();
}

void LoginPopUp::EnableEnd() { Push({this, &LoginPopUp::Disable}); }

// Closes the terms viewer first if it is open, then the popup, and shows the touch area again;
// TouchScreen hid it, and without it the player could not reopen the login.
void LoginPopUp::Disable() {
  if (_goAgree->IsActive()) ButtonAgreeExit();
  Self().Get<PopupTween>().Close();
  if (Title_03::_this) Title_03::_this->TouchScreenEnable();
}

// Only ever ticks, so calling it on a ticked box changes nothing; CheckBox_1 is the one that
// toggles. LoginAllowed reads the flag, and the sprite just mirrors it.
void LoginPopUp::ChechBoxTrue_1() {
  _bAgreeCheck_1 = true;
  _uiSprCheck_1->Self().SetActive(true);
  Sound();
}

void LoginPopUp::ChechBoxTrue_2() {
  _bAgreeCheck_2 = true;
  _uiSprCheck_2->Self().SetActive(true);
  Sound();
}

void LoginPopUp::CheckBox_1() {
  _bAgreeCheck_1 = !_bAgreeCheck_1;
  _uiSprCheck_1->Self().SetActive(_bAgreeCheck_1);
  Sound();
}

void LoginPopUp::CheckBox_2() {
  _bAgreeCheck_2 = !_bAgreeCheck_2;
  _uiSprCheck_2->Self().SetActive(_bAgreeCheck_2);
  Sound();
}

// Starts from the first page, or the page number left by the other text would carry over.
void LoginPopUp::Agree_1() {
  _iCurrentPage = 0;
  SetPage(1);
}

void LoginPopUp::Agree_2() {
  _iCurrentPage = 0;
  SetPage(2);
}

void LoginPopUp::PreviousPage() {
  // May step to -1 on the first page; SetPage brings it back to 0.
  --_iCurrentPage;
  SetPage(_iCurrentAgree);
}

void LoginPopUp::NextPage() {
  ++_iCurrentPage;
  SetPage(_iCurrentAgree);
}

void LoginPopUp::SetPage(int iAgree) {
  // Read before anything is shown, so the opening motion plays for the first page and not at each
  // turn of a page.
  const bool opening = !_goAgree->IsActive();
  _iCurrentAgree = iAgree;
  const std::vector<std::string>& pages = iAgree == 1 ? _listAgree1Text : _listAgree2Text;
  const int count = static_cast<int>(pages.size());
  // Paging stays within the pages, also where the arrows would not stop it.
  _iCurrentPage = std::clamp(_iCurrentPage, 0, std::max(count - 1, 0));
  // Back to the top, or a new page would begin where the last one was scrolled to.
  _scrollView->Reset();
  _labelAgreeTitle->SetText(iAgree == 1 ? _strAgree1Title : _strAgree2Title);
  _labelAgreeText->SetText(count ? pages[_iCurrentPage] : "");
  // The label must take the height of its new text before its size is read below.
  _labelAgreeText->FitToText();
  // Hung from the top of the scrolling page, a margin in.
  const Vec2 size = _labelAgreeText->Size();
  // A text 300 high is centred at -162, which puts its top 12 below the edge; the content height
  // of 324 leaves the same 12 beneath it.
  _labelAgreeText->Self().SetLocalPosition({_scrollView->Size().x / 2, -size.y / 2 - 12, 0});
  _scrollView->SetContentSize({_scrollView->Size().x, size.y + 24});
  const bool paged = count > 1;
  _labelPage->Self().SetActive(paged);
  // With three pages the first has only the right arrow, the second both and the third only the
  // left. A single page shows neither arrow nor number.
  _goBtnLeft->SetActive(paged && _iCurrentPage > 0);
  _goBtnRight->SetActive(paged && _iCurrentPage < count - 1);
  if (paged) _labelPage->SetText(fmt::format("{0} / {1}", _iCurrentPage + 1, count));
  if (opening) _goAgree->Get<PopupTween>().Show();
  Sound();
}

void LoginPopUp::AgreeEnableEnd() { Push({this, &LoginPopUp::ButtonAgreeExit}); }

void LoginPopUp::ButtonAgreeExit() { _goAgree->Get<PopupTween>().Close(); }

// Both ways to log in pass through here. The terms are checked before the network, so a player
// with an unticked box hears about that first.
bool LoginPopUp::LoginAllowed() {
  if (!_bAgreeCheck_1 || !_bAgreeCheck_2) {
    Sound();
    if (Title_03::_this) Title_03::_this->TitlePopupOk("", ExcelDataManager::GameText("check_all_terms"), {});
    return false;
  }
  if (!NetworkManager::InternetConnectCheck()) {
    if (Title_03::_this)
      Title_03::_this->TitlePopupOk(ExcelDataManager::GameText("network_not_connect_title"),
                                    ExcelDataManager::GameText("network_not_connect"), {});
    return false;
  }
  return true;
}

void LoginPopUp::ButtonGoogleLogin() {
  if (!LoginAllowed()) return;
  Sound();
  // The profile here is this computer's own, not an online account; the player hears so, and whose it is,
  // before the game is tied to it. No keeps the login popup up, for the guest's way.
  std::string user = Application::UserName();
  if (user.empty()) user = ExcelDataManager::GameText("login_profile_unnamed");
  // The pattern comes from a text table, so fmt cannot check it while compiling and needs
  // runtime(); a pattern that does not fit the one argument throws.
  Title_03::_this->TitlePopupYesNo(
      ExcelDataManager::GameText("login_profile_title"),
      fmt::format(fmt::runtime(ExcelDataManager::GameText("login_profile_text")), user),
      {this, &LoginPopUp::ProfileLogin}, {});
}

void LoginPopUp::ProfileLogin() {
  Self().Get<PopupTween>().Close(false);
  if (LoginManager::_this && Title_03::_this)
    LoginManager::_this->PlatformLoginAtTitle({Title_03::_this.Get(), &Title_03::TouchScreenEnable});
  Sound();
}

// Closes the popup without Disable, so the touch area stays hidden while the login runs;
// GuestLoginFail shows it again.
void LoginPopUp::GuestLogin() {
  if (!LoginAllowed()) return;
  if (LoginManager::_this) LoginManager::_this->GuestLogin({this, &LoginPopUp::GuestLoginFail});
  Sound();
  Self().Get<PopupTween>().Close(false);
}

void LoginPopUp::GuestLoginFail() {
  if (Title_03::_this) Title_03::_this->TouchScreenEnable();
  LogInfo("GuestLogin Fail!");
}

// ---- The server's notice

void SystemNotice::SetSystemNotice(const std::string& url, int iBtnIndex, Action<> actionPlay) {
  Self().SetActive(true);
  _strUrl = url;
  _uiLabelUrl->SetText(url);
  if (BackManager::_this) BackManager::_this->_bTouch = false;
  // The back key does the same as the notice's button, including quitting when that is its action.
  Push({this, &SystemNotice::ClickButton});
  // There is no page viewer in the game: the address is shown, and opens in the browser on a tap.
  if (iBtnIndex == 1) {
    _uiButton->SetText(ExcelDataManager::GameText("system_notice_play"));
    _actionBtn = std::move(actionPlay);
  } else if (iBtnIndex == 0) {
    _uiButton->SetText(ExcelDataManager::GameText("btn_ok"));
    _actionBtn = {this, &SystemNotice::QuitApp};
  } else {
    // Any other index only closes the notice. The action is cleared so that one from an earlier
    // notice cannot run, and the button keeps its present text.
    _actionBtn = nullptr;
  }
}

void SystemNotice::ClickButton() {
  Pop();
  Self().SetActive(false);
  // Copied after hiding, so an action that sets a new notice can show it and store its own action
  // without disturbing this call.
  const Action<> action = _actionBtn;
  action();
}

void SystemNotice::QuitApp() { ApplicationStateManager::ApplicationQuit(); }

// Leaves the notice up, so its button still has to be answered after the browser opens.
void SystemNotice::ClickUrl() { Browser::Open(_strUrl); }

}  // namespace squeeze
