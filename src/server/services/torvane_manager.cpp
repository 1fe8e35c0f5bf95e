/*
 * Sends the requests that do not carry game data and acts on their replies. A send collects values
 * from the app, save and login state, stores the caller's callbacks as a ticket under a new number
 * and posts; the reply or the failure returns with that number, so overlapping requests keep their
 * callbacks apart. Dispatch acts by kind, and some handlers send the next request: ISSUE leads to
 * UPDATE, and SEARCH to SIGNUP or LOGIN. Members are read through helpers that throw
 * MissingMember, which Dispatch catches, so handlers should read what they need before they change
 * anything.
 */
#include "server/services/torvane_manager.h"

#include <charconv>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/game_data_manager.h"
#include "core/save/game_data.h"
#include "core/save/save_files.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "server/account/login_manager.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/app_data_manager.h"
#include "server/push/push_manager.h"
#include "server/server_game_data_manager.h"
#include "server/services/server_address.h"
#include "server/services/server_errors.h"
#include "server/transport/www_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/hud/main_00.h"
#include "shell/menus/main_menu_00.h"
#include "shell/popups/popup_manager.h"
#include "shell/title/title_03.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

// The whole text must be one decimal int: "12" gives 12, while "", "12a", "+5" or a number too
// large for an int throws just as an absent member does.
int ReplyInt(const Json& reply, const char* key) {
  const std::string text = ReplyText(reply, key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw MissingMember{key};
  return value;
}

// The reference points into the reply, so it must not outlive it.
const Json& ReplyArray(const Json& reply, const char* key) {
  const auto found = reply.find(key);
  if (found == reply.end() || !found->is_array()) throw MissingMember{key};
  return *found;
}

// Callers need AppDataManager::_this to be set; it is not checked here.
SavedAppData& Saved() { return AppDataManager::_this->_savedAppData; }

}  // namespace

// An absent, null, object or array member throws, so only a string, number or boolean becomes
// text. An empty string is a valid value and is returned as such.
std::string ReplyText(const Json& reply, const char* key) {
  if (!reply.is_object()) throw MissingMember{key};
  const auto found = reply.find(key);
  if (found == reply.end() || found->is_object() || found->is_array() || found->is_null())
    throw MissingMember{key};
  return JsonText(*found);
}

// The -1 stands for no mail being deleted, the same value a successful DEL_MAIL puts back.
void TorvaneManager::OnCreated() {
  _this = this;
  _iDeleteMsgNo = -1;
  Scenes::Keep(Self());
}

// Clears the shared pointer only while it still names this object, so a newer manager that
// registered itself in OnCreated stays in place.
void TorvaneManager::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

// Takes a fresh snapshot for each request. A manager that does not exist leaves its fields at
// their defaults, so this works at any stage of the start.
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
    // An empty list has no smallest number, so the field stays empty text instead of naming a
    // mail.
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

// For requests that need at most a follow-up action. Callers with other callbacks, or with a mail
// or product number, fill a Ticket and use SendTicket.
void TorvaneManager::Send(SERVER_STATE eServerState, Action<> affterAction) {
  SendTicket({.kind = eServerState, .affterAction = std::move(affterAction)});
}

// Posts one request and keeps its ticket until the answer comes. When no request can be built or
// there is no WWWManager, the failure callbacks run before this returns, so a caller must be ready
// to hear them during its own call.
void TorvaneManager::SendTicket(Ticket ticket) {
  const SERVER_STATE eServerState = ticket.kind;
  _bSend = true;
  RequestValues values = Values();
  // Here the account to log in to is the pending one that SendLogin_Ingame stored, not the one in
  // the saved data, which Values has just filled in.
  if (eServerState == SERVER_STATE::LOGIN_INGAME && ServerGameDataManager::_this &&
      !ServerGameDataManager::_this->_strPendingUserID.empty())
    values.userId = ServerGameDataManager::_this->_strPendingUserID;
  // Taken from the ticket, so the request names the mail of this call whatever _iDeleteMsgNo
  // holds.
  if (eServerState == SERVER_STATE::DEL_MAIL) values.deleteMsgNo = std::to_string(ticket.iMsgNo);
  if (eServerState == SERVER_STATE::PURCHASE) values.productNo = std::to_string(ticket.iProductNo);
  // ServerGameDataManager owns the game-data kinds, so they get no request here and end in the
  // failure branch below.
  std::optional<Request> request =
      TorvaneDefine::IsGameDataKind(eServerState) ? std::nullopt : BuildRequest(eServerState, values);
  // The request is already built, so the code can go. Later requests then carry an empty one until
  // ManagerAccept sets it again.
  if (eServerState == SERVER_STATE::MANAGER_ACCEPT) _strManagerCode.clear();
  if (request && WWWManager::_this) {
    const bool app = eServerState == SERVER_STATE::ISSUE || eServerState == SERVER_STATE::UPDATE;
    // ISSUE and UPDATE cannot use the game server's address, because it arrives only with the
    // reply to UPDATE.
    const std::string host =
        app || !AppDataManager::_this ? TorvaneDefine::Server() : AppDataManager::_this->_appData._strGameSvr;
    const int id = _iNextTicket++;
    // Copied before the ticket is moved into the map, since both the ticket and POST need the
    // action.
    Action<> after = ticket.affterAction;
    // Stored before POST, so that even an answer given during that call would find its ticket.
    _tickets.emplace(id, std::move(ticket));
    WWWManager::_this->POST(std::string(request->page), WriteJson(request->body), host, eServerState,
                            {this, &TorvaneManager::RecieveTicket, id}, std::move(after),
                            {this, &TorvaneManager::FailedTicket, id});
  } else {
    // Nothing went out, so nothing will answer.
    if (eServerState == SERVER_STATE::PURCHASE) _setPurchasing.erase(ticket.iProductNo);
    if (ticket.actionResult) ticket.actionResult(false);
    if (ticket.actionFailed) ticket.actionFailed();
  }
  StateLogAlarm(eServerState);
}

// Takes the ticket out of the map before its callbacks run, so a second answer with the same
// number finds nothing. An unknown number gives an empty ticket, whose callbacks are unset and
// therefore skipped.
TorvaneManager::Ticket TorvaneManager::TakeTicket(int iTicket) {
  const auto found = _tickets.find(iTicket);
  if (found == _tickets.end()) return {};
  Ticket ticket = std::move(found->second);
  _tickets.erase(found);
  return ticket;
}

// The unnamed action is the copy handed to POST. The ticket holds the same one, so running it here
// as well would run it twice.
void TorvaneManager::RecieveTicket(int iTicket, SERVER_STATE eServerState, std::string strDecoding,
                                   Action<>) {
  Ticket ticket = TakeTicket(iTicket);
  // An empty ticket from an unknown number carries no kind of its own, so it is set from the
  // reply.
  ticket.kind = eServerState;
  Dispatch(eServerState, strDecoding, ticket);
}

void TorvaneManager::FailedTicket(int iTicket, SERVER_STATE eServerState) {
  Ticket ticket = TakeTicket(iTicket);
  RequestFailed(eServerState);
  // What the player asked for on the island hears that the server did not answer; nothing was done.
  static constexpr SERVER_STATE kAsked[] = {SERVER_STATE::DEL_MAIL,       SERVER_STATE::LIST_MAIL,
                                            SERVER_STATE::MANAGER_ACCEPT, SERVER_STATE::MANAGER_REQUEST,
                                            SERVER_STATE::SET_COUPON,     SERVER_STATE::PURCHASE};
  // At the title RequestFailed has already raised this popup through ConnectFailed, which in turn
  // does nothing away from the title. The Title_03 test therefore keeps one failure from showing
  // two popups.
  if (std::ranges::find(kAsked, eServerState) != std::end(kAsked) && !Title_03::_this &&
      PopupManager::_this && ExcelDataManager::Find())
    PopupManager::_this->PopupOk(ExcelDataManager::Get().GetGameText("server_connect_fail_title"),
                                 ExcelDataManager::Get().GetGameText("server_connect_fail_text"), {});
  // Freed before the callbacks run, so that a callback may ask for the same product again at once.
  if (eServerState == SERVER_STATE::PURCHASE) _setPurchasing.erase(ticket.iProductNo);
  if (ticket.actionResult) ticket.actionResult(false);
  if (ticket.actionFailed) ticket.actionFailed();
  // The arrival's save waits for the branch list, and shows for itself that the server is gone.
  if (eServerState == SERVER_STATE::MANAGER_GET_BRANCH && ticket.affterAction) ticket.affterAction();
}

// Only three kinds have a line for the title's state log; for the others the key is null and the
// line already shown stays.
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
      eServerState == SERVER_STATE::ASSIGN || eServerState == SERVER_STATE::LOGIN_INGAME) {
    if (LoginManager::_this) LoginManager::_this->UncoverSettings();
    return;
  }
  ServerErrors::ConnectFailed();
}

// For replies that come without a ticket number. The ticket made here holds only the follow-up
// action, so the other callbacks are unset and nothing is called for them.
void TorvaneManager::Recieve(SERVER_STATE eServerState, std::string strDecoding, Action<> action) {
  Ticket ticket{.kind = eServerState, .affterAction = std::move(action)};
  Dispatch(eServerState, strDecoding, ticket);
}

// Works in three stages: the case for the kind, then a no for callbacks that heard no yes, then
// the check of err_no. A missing member in the first stage still gives the no but skips the error
// check. Only MissingMember is caught, so another exception from a handler or callback passes
// through.
void TorvaneManager::Dispatch(SERVER_STATE eServerState, const std::string& strDecoding, Ticket& ticket) {
  _bSend = false;
  // Freed whatever the answer says, since Purchase refuses a product number that is still in the
  // set.
  if (eServerState == SERVER_STATE::PURCHASE) _setPurchasing.erase(ticket.iProductNo);
  const std::optional<Json> reply = ReadJson(strDecoding);
  // Whatever happens below, an action that waits for the answer hears no once, unless it heard yes.
  bool done = false;
  try {
    // Text that is not JSON, or not an object, takes the same way out as a missing member.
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
          // The ID must be in place before LOGIN goes out, because Values takes the user ID from
          // the saved data.
          Saved()._strUserID = userId;
          AppDataManager::_this->SaveData();
          Send(SERVER_STATE::LOGIN);
        }
        break;
      }
      case SERVER_STATE::ASSIGN:
        // The upload that follows is a game-data kind, so ServerGameDataManager has to send it;
        // Send of this class would build no request for it.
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
      case SERVER_STATE::NOTIFY:
        if (result == "1") {
          const Json& notices = ReplyArray(*reply, "notify");
          if (ticket.actionNotify) ticket.actionNotify(notices);
        }
        break;
      case SERVER_STATE::MANAGER_REQUEST:
        if (result == "1") {
          const std::string code = ReplyText(*reply, "manager_code");
          const std::string url = ReplyText(*reply, "app_url");
          // An address that fails the check becomes empty text, while the code still reaches the
          // caller.
          if (ticket.actionCode) ticket.actionCode(code, IsWebAddress(url) ? url : "");
        } else if (result == "0") {
          // Forgets the number ManagerRequest stored, so later requests carry -1 as their branch
          // number.
          _iAreaSellPointNumber = -1;
        }
        break;
      case SERVER_STATE::MANAGER_ACCEPT:
        if (result == "1") OnManagerAccept(*reply);
        break;
      case SERVER_STATE::MANAGER_GET_BRANCH:
        if (result == "1") OnManagerGetBranch(*reply);
        // Runs after the branches are applied, and on "0" too, so an answer without a list does
        // not hold up what waits for it.
        if (ticket.affterAction && (result == "1" || result == "0")) ticket.affterAction();
        break;
      case SERVER_STATE::LIST_MAIL:
        if (result == "1") {
          // Comes before done is set, so a damaged list throws first and the waiting caller hears
          // the failure.
          OnListMail(*reply);
          done = true;
        }
        break;
      case SERVER_STATE::MAIL_CHECK:
        if (result == "1") OnMailCheck(*reply);
        break;
      case SERVER_STATE::DEL_MAIL:
        if (result == "1") {
          _iDeleteMsgNo = -1;
          done = true;
          if (ticket.actionDone) ticket.actionDone();
        }
        break;
      case SERVER_STATE::NEW_MAIL:
        if (result == "1") {
          const std::string mark = ReplyText(*reply, "new_mail");
          const Ref<main_menu_00> menu = main_00::_this ? main_00::_this->GetMainMenu() : Ref<main_menu_00>{};
          // A mark other than "0" or "1" leaves the icon as it is.
          if (menu && (mark == "0" || mark == "1")) menu->EnableNewIconMenu(mark == "1");
        }
        break;
      case SERVER_STATE::PURCHASE:
        if (result == "1") {
          // A purchase can turn this flag on but does not turn it off; OnLogin sets it either way.
          if (ReplyText(*reply, "ads_remove") == "1") _bAdsRemove = true;
          done = true;
          if (ticket.actionResult) ticket.actionResult(true);
        }
        break;
      default:
        break;
    }
  } catch (const MissingMember& missing) {
    // A reply that cannot be read ends here, without touching anything more.
    LogInfo("server reply {} lacks \"{}\"", static_cast<int>(eServerState), missing.key);
    if (!done && ticket.actionResult) ticket.actionResult(false);
    if (!done && ticket.actionFailed) ticket.actionFailed();
    return;
  }
  // A readable refusal lands here: PURCHASE with result "0" leaves done false, so actionResult
  // hears false before any error popup is raised.
  if (!done && ticket.actionResult) ticket.actionResult(false);
  if (!done && ticket.actionFailed) ticket.actionFailed();
  try {
    // OnUpdate sets this when it shows its own update popup. It counts for one reply only and is
    // cleared here.
    if (_bErrorSkip) {
      _bErrorSkip = false;
    } else {
      // The empty message makes ErrorCheck use the table's text and the list of silent numbers.
      ServerErrors::ErrorCheck(ReplyText(*reply, "err_no"), "", eServerState, _strErrNo,
                               {this, &TorvaneManager::ErrorAction});
    }
  } catch (const MissingMember& missing) {
    LogInfo("server reply {} lacks \"{}\"", static_cast<int>(eServerState), missing.key);
  }
}

// Runs when the player presses OK, after the reply is gone, so it relies on the number ErrorCheck
// left in _strErrNo.
void TorvaneManager::ErrorAction() { ServerErrors::ErrorAction(_strErrNo); }

void TorvaneManager::OnIssue(const Json& reply, const std::string& result) {
  if (result == "1") {
    // btn_ok wins: when both are "1" the button is 0, btn_game alone gives 1, and neither gives
    // -1. btn_game is read only when btn_ok is not "1".
    const int button = ReplyText(reply, "btn_ok") == "1" ? 0 : ReplyText(reply, "btn_game") == "1" ? 1 : -1;
    const std::string url = ReplyText(reply, "url");
    if (Title_03::_this) Title_03::_this->SystemNoticeUp(IsWebAddress(url) ? url : "", button);
  } else if (result == "101") {
    Send(SERVER_STATE::UPDATE);
  }
}

// On "1" this stores the addresses that later requests use and lets the title accept a touch. On
// "102" it shows the update popup in place of the general error.
void TorvaneManager::OnUpdate(const Json& reply, const std::string& result) {
  if (result == "1") {
    AppData& app = AppDataManager::_this->_appData;
    app._strCdnSvr = ReplyText(reply, "cdn_svr");
    app._strGameSvr = ReplyText(reply, "game_svr");
    app._strNewVersion = ReplyText(reply, "new_version");
    app._strNewUrl = ReplyText(reply, "new_url");
    // The value is dropped, but the read is a check: a reply without app_type throws here, before
    // the title accepts a touch.
    ReplyText(reply, "app_type");
    // ReviewUrl puts the page name straight after this address, so the slash must be there. An
    // empty address stays empty.
    if (!app._strGameSvr.empty() && app._strGameSvr.back() != '/') app._strGameSvr += '/';
    if (reply.contains("db_version") && Title_03::_this) Title_03::_this->TouchScreenEnable();
  } else if (result == "102") {
    const std::string url = ReplyText(reply, "app_url");
    // Set only after app_url has been read. If that read threw with the flag already set, Dispatch
    // would return before clearing it, and the next reply's error would be swallowed.
    _bErrorSkip = true;
    if (Title_03::_this) Title_03::_this->EnableAppUpdatePopUp(IsWebAddress(url) ? url : "");
  }
}

// Result "1" brings a user ID and goes on to LOGIN, "10" goes to SIGNUP, and "0" only lets the
// title accept a touch. Type "1" logs in directly, while "2" and "3" need a platform sign-in
// first.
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
        // LOGIN waits for the sign-in here: PlatformLoginResult sends it on success and does
        // nothing otherwise.
        LoginManager::_this->PlatformLogin({this, &TorvaneManager::PlatformLoginResult});
      }
    }
  } else if (result == "10") {
    if (type == "1" || type == "2" || type == "3") Send(SERVER_STATE::SIGNUP);
  } else if (result == "0") {
    if (Title_03::_this) Title_03::_this->TouchScreenEnable();
  }
}

// On "1" the account already has a player, whose details go to DataCheck_Server. On "10" a popup
// is raised with SendAssign and PlatformLogout as its two actions.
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

// After the values are applied, the list of saves decides what follows: none leads to FirstStart,
// and otherwise each entry sends either the local save or a request for the server's one.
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
  // Types "11" and "21" with value1 "1" also switch on a flag, but every entry is passed on to
  // SetAppDataConfig. The flags are only switched on here, so an entry with another value does not
  // clear them.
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
    // The local files win only if this device wrote the server's save, the versions are equal and
    // the local set can be read. With version "7" on the server and "7" here, the local save is
    // sent; with "6" here, the server's save is fetched instead.
    const bool same = save.deviceId == AppDataManager::_this->_appData._strUUID &&
                      save.version == Saved()._strSaveVersion && ServerGameDataManager::IsLocalSetReadable();
    if (kind == SERVER_STATE::LOGIN_INGAME) {
      saveSync->Send(same ? SERVER_STATE::SET_GAMEDATA_TITLE_GOOGLE : SERVER_STATE::GET_GAMEDATA_INGAME);
      continue;
    }
    const std::string& type = Saved()._strConnectedPlatformType;
    // Type "1" is DEVICE, which logs in without a platform account, so a platform session is
    // signed out.
    if (type == "1" && LoginManager::_this) LoginManager::_this->PlatformLogout();
    if (type == "1" || type == "2" || type == "3")
      saveSync->Send(same ? SERVER_STATE::SET_GAMEDATA_TITLE_GUEST : SERVER_STATE::GET_GAMEDATA);
  }
}

// The ID goes to ServerGameDataManager and not into the saved data, so a login that gets no answer
// leaves the player's own ID as it was.
void TorvaneManager::SendLogin_Ingame(std::string strUserId) {
  if (ServerGameDataManager::_this) ServerGameDataManager::_this->_strPendingUserID = std::move(strUserId);
  Send(SERVER_STATE::LOGIN_INGAME);
}

void TorvaneManager::PlatformLoginResult(bool bSuccess) {
  if (bSuccess) Send(SERVER_STATE::LOGIN);
}

// Dispatch has no case for SET_COUPON, so the player hears of its outcome through the popup for
// err_no.
void TorvaneManager::Coupon(std::string strCouponCode) {
  _strCouponCode = std::move(strCouponCode);
  Send(SERVER_STATE::SET_COUPON);
}

// The IDs are encoded because an "&" inside one would otherwise start a new parameter. Without
// AppDataManager the result is empty, which the address check in Review turns away.
std::string TorvaneManager::ReviewUrl() {
  if (!AppDataManager::_this) return "";
  const AppData& app = AppDataManager::_this->_appData;
  const SavedAppData& saved = AppDataManager::_this->_savedAppData;
  return fmt::format("{}{}?user_id={}&device_id={}&store_no={}", app._strGameSvr,
                     TorvaneDefine::GetPage("9_2"), PercentEncode(saved._strUserID),
                     PercentEncode(app._strUUID), TorvaneDefine::GetStoreNo());
}

void TorvaneManager::Review(int iResult) {
  if (iResult != 1) return;
  // Cleared before the address is checked, so the flag is gone even if no page opens.
  _bReview = false;
  if (const std::string url = ReviewUrl(); IsWebAddress(url)) Browser::Open(url);
}

// ---- Mail

void TorvaneManager::DeleteMail(int iMsgNo, Action<> actionDeleteMail, Action<> actionFailed) {
  // Values reads this member for other requests too. A successful reply sets it back to -1, while
  // a refused or failed one leaves it.
  _iDeleteMsgNo = iMsgNo;
  SendTicket({.kind = SERVER_STATE::DEL_MAIL,
              .iMsgNo = iMsgNo,
              .actionDone = std::move(actionDeleteMail),
              .actionFailed = std::move(actionFailed)});
}

// Only failure is reported through the ticket; a list that arrives goes to _actionListMail.
void TorvaneManager::SendListMail(Action<> actionFailed) {
  SendTicket({.kind = SERVER_STATE::LIST_MAIL, .actionFailed = std::move(actionFailed)});
}

void TorvaneManager::OnListMail(const Json& reply) {
  const int count = ReplyInt(reply, "total_cnt");
  const Json& list = ReplyArray(reply, "mail");
  // The list may be longer than the count but not shorter: 2 with three entries reads the first
  // two, and 3 with two entries throws. A count of 0 adds nothing but still runs the list action.
  if (count < 0 || count > static_cast<int>(list.size())) throw MissingMember{"mail"};
  // Read whole before any of it is kept, so that a damaged entry keeps none.
  std::vector<Mail> mails;
  for (int i = 0; i < count; ++i) {
    const Json& entry = list[i];
    mails.push_back({._iMsgNo = ReplyInt(entry, "msg_no"),
                     ._iMsgType = ReplyInt(entry, "msg_type"),
                     ._bMsgNew = ReplyInt(entry, "msg_new") != 0,
                     ._strFromID = ReplyText(entry, "from_id"),
                     ._strFromName = ReplyText(entry, "from_name"),
                     ._iBranchNo = ReplyInt(entry, "branch_no"),
                     ._iGiftType = ReplyInt(entry, "gift_type"),
                     ._iGiftObj = ReplyInt(entry, "gift_obj"),
                     ._iGiftQty = ReplyInt(entry, "gift_qty"),
                     ._strMsgData = ReplyText(entry, "msg_data"),
                     ._strDataTime = ReplyText(entry, "date_time")});
  }
  // A mailbox closed meanwhile wants no list.
  if (!_actionListMail || !AppDataManager::_this) return;
  // All entries are added before the action runs, so it finds the list complete.
  for (const Mail& mail : mails) AppDataManager::_this->AddMail(mail);
  _actionListMail();
}

// Uses the mail only to learn which products are owned, and adds no mail to the list. The objects
// are collected first, so a damaged entry changes nothing.
void TorvaneManager::OnMailCheck(const Json& reply) {
  const int count = ReplyInt(reply, "total_cnt");
  const Json& list = ReplyArray(reply, "mail");
  if (count < 0 || count > static_cast<int>(list.size())) throw MissingMember{"mail"};
  std::vector<int> objects;
  for (int i = 0; i < count; ++i) objects.push_back(ReplyInt(list[i], "gift_obj"));
  CashData* cash = CashShopManager::_this ? CashShopManager::_this->GetCashData() : nullptr;
  if (!cash || !GameDataManager::_this) return;
  // A product whose reward waits in the mail is owned once its item is.
  constexpr std::pair<int, int> kOwnedByItem[] = {{107018001, 109015}, {107019001, 109016}};
  // A reference to the shop's own list, so push_back changes it directly. The search in it
  // prevents duplicates: two mails with gift_obj 107018001 add 109015 once at most, and only if
  // FindItemInventory finds the item.
  std::vector<int>& owned = cash->_listPurchaseCashItem;
  for (const int object : objects)
    for (const auto& [item, product] : kOwnedByItem)
      if (object == item && GameDataManager::_this->FindItemInventory(item) &&
          std::ranges::find(owned, product) == owned.end())
        owned.push_back(product);
}

// ---- Manager codes

void TorvaneManager::ManagerRequest(int iIndex, Action<std::string, std::string> actionManagerRequest) {
  // Stored before sending, because Values passes it on as the branch number.
  _iAreaSellPointNumber = iIndex;
  SendTicket({.kind = SERVER_STATE::MANAGER_REQUEST, .actionCode = std::move(actionManagerRequest)});
}

void TorvaneManager::ManagerAccept(std::string strManagerCode) {
  _strManagerCode = std::move(strManagerCode);
  Send(SERVER_STATE::MANAGER_ACCEPT);
}

void TorvaneManager::OnManagerAccept(const Json& reply) {
  // Both members are read before the popup is raised, so a damaged reply shows and changes
  // nothing.
  const std::string name = ReplyText(reply, "requester_name");
  const int managers = ReplyInt(reply, "manager_count");
  if (PopupManager::_this && ExcelDataManager::Find())
    PopupManager::_this->PopupOk("",
                                 fmt::format("{0} {1}", ui::Text::Literal(name),
                                             ExcelDataManager::Get().GetGameText("manager_accept")),
                                 {});
  if (!GameDataManager::_this) return;
  // The count is set before the save is sent, so that the save follows the change.
  GameDataManager::_this->SetManagerCount(managers);
  GameDataManager::_this->SaveDataToServer();
}

void TorvaneManager::SendManagerGetBranch(Action<> action) {
  Send(SERVER_STATE::MANAGER_GET_BRANCH, std::move(action));
}

void TorvaneManager::OnManagerGetBranch(const Json& reply) {
  const Json& list = ReplyArray(reply, "branch");
  std::vector<std::pair<int, std::string>> branches;
  // Another player's name, kept as it will show wherever the stand is drawn.
  for (const Json& entry : list)
    branches.emplace_back(ReplyInt(entry, "no"),
                          ui::Text::Literal(FirstCharacters(ReplyText(entry, "nick"), 16)));
  if (!GameDataManager::_this) return;
  // Reset only after the whole list has been read, since a throw halfway would otherwise leave the
  // old points gone. Branches the server no longer lists disappear, and an empty list leaves none.
  GameDataManager::_this->FriendsSellPointReset();
  for (const auto& [number, nick] : branches) GameDataManager::_this->SetFriendsSellPoint(number, nick);
  // Comes last, so the quests are checked against the new sell points.
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
}

// ---- Notices

void TorvaneManager::Notify(Action<Json> action) {
  // Notices are asked for once. Neither a reply nor a failure handled here clears the flag, so a
  // later call returns without running its action.
  if (_bNotify) return;
  _bNotify = true;
  SendTicket({.kind = SERVER_STATE::NOTIFY, .actionNotify = std::move(action)});
}

// ---- Purchases

void TorvaneManager::Purchase(int iProductNo, Action<bool> actionDone) {
  // insert reports false while this product is still on its way, so a second press is dropped and
  // its action is not called. Other products are not held up.
  if (!_setPurchasing.insert(iProductNo).second) return;
  SendTicket(
      {.kind = SERVER_STATE::PURCHASE, .iProductNo = iProductNo, .actionResult = std::move(actionDone)});
}

// Runs after the server has accepted LEAVE and wipes the player's local data. A platform type
// other than "1", "2" or "3" leaves everything in place.
void TorvaneManager::LeaveAction() {
  const std::string type = Saved()._strConnectedPlatformType;
  if (type != "1" && type != "2" && type != "3") return;
  // Signing out of the local profile is immediate, so there is nothing to wait for.
  if (LoginManager::_this) LoginManager::_this->PlatformLogout();
  GameDataManager::RemoveAllData();
  // The copies kept before a first start are save files too, and go with the rest.
  std::error_code ignored;
  // With an error code the call reports a failed removal instead of throwing, so the steps after
  // it still run.
  std::filesystem::remove_all(Application::DataFolder() / ServerGameDataManager::kBackupFolder, ignored);
  // So do the reminders left for this player and the record of their milestones.
  PushManager::Forget();
  AppsFlyerManger::Forget();
  // Comes last, so that the title starts only after everything has been erased.
  ReturnToTitle();
}

}  // namespace squeeze
