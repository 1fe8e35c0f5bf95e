#include "server/services/torvane_manager.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/game_data_manager.h"
#include "core/save/game_data.h"
#include "core/save/save_files.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "server/account/login_manager.h"
#include "server/app_data_manager.h"
#include "server/server_game_data_manager.h"
#include "server/services/server_errors.h"
#include "server/transport/www_manager.h"
#include "shell/title/title_03.h"

namespace squeeze {
namespace {

int ReplyInt(const Json& reply, const char* key) {
  const std::string text = ReplyText(reply, key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw MissingMember{key};
  return value;
}

const Json& ReplyArray(const Json& reply, const char* key) {
  const auto found = reply.find(key);
  if (found == reply.end() || !found->is_array()) throw MissingMember{key};
  return *found;
}

SavedAppData& Saved() { return AppDataManager::_this->_savedAppData; }

}  // namespace

std::string ReplyText(const Json& reply, const char* key) {
  if (!reply.is_object()) throw MissingMember{key};
  const auto found = reply.find(key);
  if (found == reply.end() || found->is_object() || found->is_array() || found->is_null())
    throw MissingMember{key};
  return JsonText(*found);
}

void TorvaneManager::OnCreated() {
  _this = this;
  _iDeleteMsgNo = -1;
  Scenes::Keep(Self());
}

void TorvaneManager::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

RequestValues TorvaneManager::Values() {
  RequestValues values;
  if (AppDataManager::_this) {
    const AppData& app = AppDataManager::_this->_appData;
    const SavedAppData& saved = AppDataManager::_this->_savedAppData;
    values.appVersion = app._strAppVersion;
    values.langCode = FunctionManager::GetLanguageToString_Server(FunctionManager::_gSystemLang);
    values.platformType = saved._strConnectedPlatformType;
    values.platformId = saved._strPlatformID;
    values.userId = saved._strUserID;
    values.deviceId = app._strUUID;
    values.pushType = app._strPushType;
    values.pushGame = std::to_string(saved._iPushGame);
    values.pushMarketing = std::to_string(saved._iPushMarketing);
    const AppDataManager& manager = *AppDataManager::_this;
    values.msgNo = manager.GetListMailCount() == 0 ? "" : std::to_string(manager.GetSmallestMsgNo());
  }
  if (LoginManager::_this) values.profileId = LoginManager::_this->GetPlatformUserId();
  if (_this) {
    values.branchNo = _this->_iAreaSellPointNumber;
    values.managerCode = _this->_strManagerCode;
    values.couponNo = _this->_strCouponCode;
    values.deleteMsgNo = std::to_string(_this->_iDeleteMsgNo);
  }
  return values;
}

void TorvaneManager::Send(SERVER_STATE eServerState, Action<> affterAction) {
  _bSend = true;
  RequestValues values = Values();
  if (eServerState == SERVER_STATE::LOGIN_INGAME && ServerGameDataManager::_this &&
      !ServerGameDataManager::_this->_strPendingUserID.empty())
    values.userId = ServerGameDataManager::_this->_strPendingUserID;
  std::optional<Request> request =
      TorvaneDefine::IsGameDataKind(eServerState) ? std::nullopt : BuildRequest(eServerState, values);
  if (eServerState == SERVER_STATE::MANAGER_ACCEPT) _strManagerCode.clear();
  if (request && WWWManager::_this) {
    const bool app = eServerState == SERVER_STATE::ISSUE || eServerState == SERVER_STATE::UPDATE;
    const std::string host =
        app || !AppDataManager::_this ? TorvaneDefine::Server() : AppDataManager::_this->_appData._strGameSvr;
    WWWManager::_this->POST(std::string(request->page), WriteJson(request->body), host, eServerState,
                            {this, &TorvaneManager::Recieve}, std::move(affterAction),
                            {this, &TorvaneManager::RequestFailed});
  }
  StateLogAlarm(eServerState);
}

void TorvaneManager::StateLogAlarm(SERVER_STATE eState) {
  if (!Title_03::_this) return;
  const char* key = eState == SERVER_STATE::LOGIN          ? "server_state_check_login"
                    : eState == SERVER_STATE::GET_GAMEDATA ? "server_state_check_get_date"
                    : eState == SERVER_STATE::SET_GAMEDATA ? "server_state_check_set_date"
                                                           : nullptr;
  if (key && ExcelDataManager::Find()) Title_03::_this->SetStateLog(ExcelDataManager::Get().GetGameText(key));
}

void TorvaneManager::RequestFailed(SERVER_STATE eServerState) {
  _bSend = false;
  // A link that went nowhere leaves the settings as they were; at the title the player starts again.
  if (eServerState == SERVER_STATE::SEARCH_USERID_FOR_GOOGLE_CONNECT ||
      eServerState == SERVER_STATE::ASSIGN) {
    if (LoginManager::_this) LoginManager::_this->UncoverSettings();
    return;
  }
  ServerErrors::ConnectFailed();
}

void TorvaneManager::Recieve(SERVER_STATE eServerState, std::string strDecoding, Action<>) {
  _bSend = false;
  const std::optional<Json> reply = ReadJson(strDecoding);
  try {
    if (!reply || !reply->is_object()) throw MissingMember{"result"};
    const std::string result = ReplyText(*reply, "result");
    switch (eServerState) {
      case SERVER_STATE::ISSUE:
        OnIssue(*reply, result);
        break;
      case SERVER_STATE::UPDATE:
        OnUpdate(*reply, result);
        break;
      case SERVER_STATE::SEARCH:
        OnSearch(*reply, result);
        break;
      case SERVER_STATE::SEARCH_USERID_FOR_GOOGLE_CONNECT:
        OnSearchForConnect(*reply, result);
        break;
      case SERVER_STATE::SIGNUP: {
        const std::string userId = ReplyText(*reply, "user_id");
        if (result == "1") {
          Saved()._strUserID = userId;
          AppDataManager::_this->SaveData();
          Send(SERVER_STATE::LOGIN);
        }
        break;
      }
      case SERVER_STATE::ASSIGN:
        if (result == "1" && ServerGameDataManager::_this)
          ServerGameDataManager::_this->Send(SERVER_STATE::SET_GAMEDATA_GOOGLE_ASSIGN);
        break;
      case SERVER_STATE::LEAVE:
        if (result == "1") LeaveAction();
        break;
      case SERVER_STATE::LOGIN:
      case SERVER_STATE::LOGIN_INGAME:
        if (result == "1") OnLogin(*reply, eServerState);
        break;
      default:
        // TODO: the mail, notice and manager-code replies, with their screens.
        break;
    }
    if (_bErrorSkip) {
      _bErrorSkip = false;
    } else {
      ServerErrors::ErrorCheck(ReplyText(*reply, "err_no"), "", eServerState, _strErrNo,
                               {this, &TorvaneManager::ErrorAction});
    }
  } catch (const MissingMember& missing) {
    // A reply that cannot be read ends here, without touching anything more.
    LogInfo("server reply {} lacks \"{}\"", static_cast<int>(eServerState), missing.key);
  }
}

void TorvaneManager::ErrorAction() { ServerErrors::ErrorAction(_strErrNo); }

void TorvaneManager::OnIssue(const Json& reply, const std::string& result) {
  if (result == "1") {
    const int button = ReplyText(reply, "btn_ok") == "1" ? 0 : ReplyText(reply, "btn_game") == "1" ? 1 : -1;
    const std::string url = ReplyText(reply, "url");
    if (Title_03::_this) Title_03::_this->SystemNoticeUp(IsWebAddress(url) ? url : "", button);
  } else if (result == "101") {
    Send(SERVER_STATE::UPDATE);
  }
}

void TorvaneManager::OnUpdate(const Json& reply, const std::string& result) {
  if (result == "1") {
    AppData& app = AppDataManager::_this->_appData;
    app._strCdnSvr = ReplyText(reply, "cdn_svr");
    app._strGameSvr = ReplyText(reply, "game_svr");
    app._strNewVersion = ReplyText(reply, "new_version");
    app._strNewUrl = ReplyText(reply, "new_url");
    ReplyText(reply, "app_type");
    if (!app._strGameSvr.empty() && app._strGameSvr.back() != '/') app._strGameSvr += '/';
    if (reply.contains("db_version") && Title_03::_this) Title_03::_this->TouchScreenEnable();
  } else if (result == "102") {
    const std::string url = ReplyText(reply, "app_url");
    _bErrorSkip = true;
    if (Title_03::_this) Title_03::_this->EnableAppUpdatePopUp(IsWebAddress(url) ? url : "");
  }
}

void TorvaneManager::OnSearch(const Json& reply, const std::string& result) {
  const std::string& type = Saved()._strConnectedPlatformType;
  if (result == "1") {
    Saved()._strUserID = ReplyText(reply, "user_id");
    if (type == "1") {
      Send(SERVER_STATE::LOGIN);
    } else if (type == "2" || type == "3") {
      if (LoginManager::_this && LoginManager::_this->IsPlatformLogin()) {
        Send(SERVER_STATE::LOGIN);
      } else if (LoginManager::_this) {
        LoginManager::_this->PlatformLogin({this, &TorvaneManager::PlatformLoginResult});
      }
    }
  } else if (result == "10") {
    if (type == "1" || type == "2" || type == "3") Send(SERVER_STATE::SIGNUP);
  } else if (result == "0") {
    if (Title_03::_this) Title_03::_this->TouchScreenEnable();
  }
}

void TorvaneManager::OnSearchForConnect(const Json& reply, const std::string& result) {
  if (result == "1") {
    const std::string userId = ReplyText(reply, "user_id");
    const std::string name = ReplyText(reply, "user_name");
    const std::string level = ReplyText(reply, "user_level");
    const std::string franchise = ReplyText(reply, "frn_name");
    if (ServerGameDataManager::_this)
      ServerGameDataManager::_this->DataCheck_Server(userId, name, level, franchise);
  } else if (result == "10") {
    if (LoginManager::_this)
      LoginManager::_this->PopupGooglePlayConnect({this, &TorvaneManager::SendAssign},
                                                  {&*LoginManager::_this, &LoginManager::PlatformLogout});
  }
}

void TorvaneManager::OnLogin(const Json& reply, SERVER_STATE kind) {
  // Everything is read before anything changes, so that a damaged reply changes nothing.
  const int managers = ReplyInt(reply, "manager_count");
  const int pushGame = ReplyInt(reply, "push_game");
  const int pushMarketing = ReplyInt(reply, "push_marketing");
  const Json& config = ReplyArray(reply, "config_data");
  const std::string datetime = ReplyText(reply, "datetime");
  const bool adsRemove = ReplyText(reply, "ads_remove") == "1";
  const Json& saves = ReplyArray(reply, "game_data");
  struct Entry {
    std::string type, value1, value2, start, end;
  };
  std::vector<Entry> entries;
  for (const Json& entry : config)
    entries.push_back({ReplyText(entry, "type"), ReplyText(entry, "value1"), ReplyText(entry, "value2"),
                       ReplyText(entry, "start"), ReplyText(entry, "end")});
  struct Save {
    std::string deviceId, version;
  };
  std::vector<Save> held;
  for (const Json& save : saves)
    held.push_back({ReplyText(save, "device_id"), ReplyText(save, "save_version")});

  if (GameDataManager::_this) GameDataManager::_this->SetManagerCount(managers);
  Saved()._iPushGame = pushGame;
  Saved()._iPushMarketing = pushMarketing;
  for (Entry& entry : entries) {
    if (entry.type == "11" && entry.value1 == "1") {
      _bReview = true;
    } else if (entry.type == "21" && entry.value1 == "1") {
      _bCoupon = true;
    }
    AppDataManager::_this->SetAppDataConfig(entry.type, entry.value1, entry.value2, entry.start, entry.end);
  }
  FunctionManager::TimerStart(datetime);
  _bAdsRemove = adsRemove;
  ServerGameDataManager* saveSync = ServerGameDataManager::_this.Get();
  if (!saveSync) return;
  if (held.empty()) return saveSync->FirstStart();
  for (const Save& save : held) {
    if (GameDataManager::_this) GameDataManager::_this->SetActionLoadGame(false);
    const bool same = save.deviceId == AppDataManager::_this->_appData._strUUID &&
                      save.version == Saved()._strSaveVersion && ServerGameDataManager::IsLocalSetReadable();
    if (kind == SERVER_STATE::LOGIN_INGAME) {
      saveSync->Send(same ? SERVER_STATE::SET_GAMEDATA_TITLE_GOOGLE : SERVER_STATE::GET_GAMEDATA_INGAME);
      continue;
    }
    const std::string& type = Saved()._strConnectedPlatformType;
    if (type == "1" && LoginManager::_this) LoginManager::_this->PlatformLogout();
    if (type == "1" || type == "2" || type == "3")
      saveSync->Send(same ? SERVER_STATE::SET_GAMEDATA_TITLE_GUEST : SERVER_STATE::GET_GAMEDATA);
  }
}

void TorvaneManager::SendLogin_Ingame(std::string strUserId) {
  if (ServerGameDataManager::_this) ServerGameDataManager::_this->_strPendingUserID = std::move(strUserId);
  Send(SERVER_STATE::LOGIN_INGAME);
}

void TorvaneManager::PlatformLoginResult(bool bSuccess) {
  if (bSuccess) Send(SERVER_STATE::LOGIN);
}

void TorvaneManager::Coupon(std::string strCouponCode) {
  _strCouponCode = std::move(strCouponCode);
  Send(SERVER_STATE::SET_COUPON);
}

void TorvaneManager::LeaveAction() {
  const std::string type = Saved()._strConnectedPlatformType;
  if (type != "1" && type != "2" && type != "3") return;
  // Signing out of the local profile is immediate, so there is nothing to wait for.
  if (LoginManager::_this) LoginManager::_this->PlatformLogout();
  GameDataManager::RemoveAllData();
  GameDataManager::ReturnTitleScene();
}

}  // namespace squeeze
