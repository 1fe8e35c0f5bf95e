/*
 * Runs the title screen from its first frame until the game's data are loaded. The start asks the
 * server manager for its ISSUE state, and the touch area stays hidden until TouchScreenEnable
 * shows it. A touch then looks at which save files exist and either sends SEARCH or opens the
 * login popup. StartGame loads the save, or goes through FirstPlay when it cannot. Other code
 * reaches the screen through the shared _this, and its messages pass through to the popup
 * components.
 */
#include "shell/title/title_03.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/save/save_files.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/platform/browser.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "minigames/minigame_data_manager.h"
#include "server/account/login_manager.h"
#include "server/app_data_manager.h"
#include "server/network_manager.h"
#include "server/server_game_data_manager.h"
#include "server/services/application_state_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/title/title_popups.h"
#include "stands/main_game_data_manager.h"

namespace squeeze {
namespace {

bool Has(std::string_view file) { return SaveFiles::Exists(file); }

}  // namespace

void Title_03::OnCreated() {
  _this = this;
  // Whatever stopped the clock (a mini-game's pause) is over once the title is back.
  Time::SetScale(1);
}

// Clears the shared pointer only while it still names this one: a newer title may have taken it
// before the old one is destroyed.
void Title_03::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

void Title_03::OnStart() {
  // Only the title scene's own manager starts the title; one without its screen only stands for it.
  if (!_goTouchScreen) return;
  AudioManager::This().PlayMusic(GameMusic::BGM_Title, 1);
  if (AppDataManager::_this) _labelVersion->SetText("v" + AppDataManager::_this->_appData._strAppVersion);
  _labelLog->Self().SetActive(false);
  // Hidden until TouchScreenEnable, so a touch cannot open a login or start a search before then.
  _goTouchScreen->SetActive(false);
  StartTitle();
  if (ServerGameDataManager::_this) {
    if (NetworkManager::InternetConnectCheck()) {
      if (TorvaneManager::_this) TorvaneManager::_this->Send(SERVER_STATE::ISSUE);
    } else {
      // Without a network at the start, OK quits the application; the same message from
      // TouchScreen has no action and lets the player try again.
      TitlePopupOk(ExcelDataManager::GameText("network_not_connect_title"),
                   ExcelDataManager::GameText("network_not_connect"),
                   {this, &Title_03::NetworkConnectAction});
    }
  }
  _sprTitleLogo->SetPicture("title/Logo" +
                            FunctionManager::GetLocalizationFileName(FunctionManager::_gSystemLang));
}

bool Title_03::IsTouchScreenShown() const { return _goTouchScreen && _goTouchScreen->IsActive(); }

// The network comes first, and a touch without it leaves the touch area up for another try. After
// that, the two save files choose the way: both lead to the server search, any other combination
// to the login popup.
void Title_03::TouchScreen() {
  if (!NetworkManager::InternetConnectCheck()) {
    TitlePopupOk(ExcelDataManager::GameText("network_not_connect_title"),
                 ExcelDataManager::GameText("network_not_connect"), {});
    return;
  }
  // A second tap stops here, because the first one hid the touch area at the end.
  if (!IsTouchScreenShown()) return;
  const bool app = Has(SaveFiles::kAppFile);
  const bool game = Has(GameDataManager::kFile);
  if (!app && !game) {
    EnableLoginPopUp();
  } else if (app && game) {
    if (TorvaneManager::_this) TorvaneManager::_this->Send(SERVER_STATE::SEARCH);
  } else if (app) {
    // Account data without a game are dropped, so if the login is closed and the screen touched
    // again, neither file is found and the login simply opens.
    SaveFiles::Delete(SaveFiles::kAppFile);
    EnableLoginPopUp();
  } else {
    // A game without its account: kept aside before a login writes a new one over it.
    SaveFiles::BackUp();
    EnableLoginPopUp();
  }
  // Hidden on every path past the checks; closing the login popup or a failed guest login brings
  // it back through TouchScreenEnable.
  _goTouchScreen->SetActive(false);
}

void Title_03::TouchScreenEnable() {
  if (_labelLog) _labelLog->Self().SetActive(false);
  if (_goTouchScreen) _goTouchScreen->SetActive(true);
}

void Title_03::SystemNoticeUp(const std::string& url, int iBtnIndex) {
  if (_scrSystemNotice) EnableSystemNotice(url, iBtnIndex);
}

// The action stays empty when there is no TorvaneManager. The notice uses it only for button index
// 1; the other indexes choose their own action or none.
void Title_03::EnableSystemNotice(const std::string& url, int iBtnIndex) {
  Action<> play;
  if (TorvaneManager::_this) play = {TorvaneManager::_this.Get(), &TorvaneManager::AppUpdate};
  _scrSystemNotice->SetSystemNotice(url, iBtnIndex, play);
}

void Title_03::EnableAppUpdatePopUp(const std::string& strUrl) {
  // Kept in a member because the yes action takes no arguments and runs only when the player
  // answers.
  _strAppUpdateUrl = strUrl;
  TitlePopupYesNo(ExcelDataManager::GameText("popup_app_update_title"),
                  ExcelDataManager::GameText("popup_app_update_text"), {this, &Title_03::AppUpdateYes},
                  {this, &Title_03::AppUpdateNo});
}

void Title_03::AppUpdateYes() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (ApplicationStateManager::_this) ApplicationStateManager::_this->AppUpdate();
  OpenUrl(_strAppUpdateUrl);
}

void Title_03::AppUpdateNo() { ApplicationStateManager::ApplicationQuit(); }

// Without a popup component the message is dropped and its action never runs, so nothing may
// depend on an answer coming.
void Title_03::TitlePopupOk(const std::string& strTitle, const std::string& strText, Action<> action) {
  if (_scrTitleNormalPop) _scrTitleNormalPop->PopupOk(strTitle, strText, std::move(action));
}

void Title_03::TitlePopupYesNo(const std::string& strTitle, const std::string& strText, Action<> actionYes,
                               Action<> actionNo) {
  if (_scrTitleNormalPop)
    _scrTitleNormalPop->PopupYesNo(strTitle, strText, std::move(actionYes), std::move(actionNo));
}

// The line stays up until StateLogFail or TouchScreenEnable hides it.
void Title_03::SetStateLog(const std::string& strLog) {
  if (!_labelLog) return;
  _labelLog->Self().SetActive(true);
  _labelLog->SetText(strLog);
}

void Title_03::StateLogFail() {
  if (_labelLog) _labelLog->Self().SetActive(false);
}

// Logs out of the platform before the popup shows, so the choice made there does not start from an
// account still signed in.
void Title_03::EnableLoginPopUp() {
  if (LoginManager::_this) LoginManager::_this->PlatformLogout();
  if (_scrLoginPopUp) _scrLoginPopUp->Enable();
}

void Title_03::StartTitle() {
  for (const Ref<Component>& animator : _animTitle)
    if (animator) animator->SetEnabled(true);
}

void Title_03::StopTitle() {
  for (const Ref<Component>& animator : _animTitle)
    if (animator) animator->SetEnabled(false);
}

void Title_03::NetworkConnectAction() { ApplicationStateManager::ApplicationQuit(); }

void Title_03::ExitApp() { ApplicationStateManager::ApplicationQuit(); }

void Title_03::OpenUrl(const std::string& strUrl) { Browser::Open(strUrl); }

void Title_03::Leave() {
  if (TorvaneManager::_this) TorvaneManager::_this->Send(SERVER_STATE::LEAVE);
}

// Loads only when both the game file and its manager exist; otherwise everything starts fresh in
// FirstPlay. The game data load before those of the stands and the mini-games.
void Title_03::StartGame() {
  if (Has(GameDataManager::kFile) && GameDataManager::_this) {
    GameDataManager::_this->LoadData();
    if (MainGameDataManager::_this) MainGameDataManager::_this->LoadSaveData();
    if (MinigameDataManager::_this) MinigameDataManager::_this->LoadSaveData();
    AudioManager::This().PlaySound(GameSound::MenuSelect);
  } else {
    FirstPlay();
  }
  if (_goTouchScreen) _goTouchScreen->SetActive(false);
}

// The stands, mini-games and cash shop get their initial data before LoadScene is called, so the
// scene does not begin on values from an earlier game.
void Title_03::FirstPlay() {
  if (MainGameDataManager::_this) MainGameDataManager::_this->InitData();
  if (MinigameDataManager::_this) MinigameDataManager::_this->InitData();
  if (CashShopManager::_this) CashShopManager::_this->InitCashData();
  if (GameDataManager::_this) GameDataManager::_this->LoadScene();
  AudioManager::This().PlaySound(GameSound::MenuSelect);
}

}  // namespace squeeze
