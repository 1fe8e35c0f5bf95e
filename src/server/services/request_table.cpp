/*
 * Turns a request kind and the gathered values into the page to call and the JSON body to send.
 * Rows holds one row per kind with its ordered fields, BuildRequest finds the row, and Add writes
 * the member for each field. Changing what a kind sends means editing its row; a new sort of value
 * also needs a Field and a case in Add. The names and xp of an upload are read out of the save
 * itself through UserInfo.
 */
#include "server/services/request_table.h"

#include <initializer_list>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/function_manager.h"

namespace squeeze {
namespace {

// A field stands for a member and the place its value comes from. PlatformType and ProfileType,
// PlatformId and ProfileId, and MsgNo and DeleteMsgNo write the same member from different
// sources, so a row may hold only one of each pair: the later would overwrite the earlier.
enum class Field {
  StoreNo,
  AppVersion,
  LangCode,
  PlatformType,
  PlatformId,
  ProfileType,
  ProfileId,
  UserId,
  DeviceId,
  PushId,
  PushType,
  DbVersion,
  BranchNo,
  ManagerCode,
  PushGame,
  PushMarketing,
  CouponNo,
  MsgNo,
  DeleteMsgNo,
  ProductNo,
  Type,
  GameData,
  UserName,
  UserXp,
  FrnName,
};

struct Row {
  SERVER_STATE kind;
  std::string_view pageKey;
  std::vector<Field> fields;
};

using enum Field;
using K = SERVER_STATE;

// Built once, on the first call. The order inside a list is the order in which members are added
// to the body. Several kinds share a page and fields, such as the five uploads on "5_3", so the
// page alone does not tell which kind was sent.
const std::vector<Row>& Rows() {
  static const std::vector<Field> app = {StoreNo, AppVersion, LangCode};
  static const std::vector<Field> account = {PlatformType, PlatformId};
  static const std::vector<Field> user = {UserId, DeviceId};
  static const std::vector<Field> download = {UserId, DeviceId, Type};
  static const std::vector<Field> upload = {UserId, DeviceId, Type, GameData, UserName, UserXp, FrnName};
  static const std::vector<Field> login = {UserId,     DeviceId,  PushId,   PushType,
                                           AppVersion, DbVersion, LangCode, StoreNo};
  static const std::vector<Field> mail = {UserId, DeviceId, MsgNo};
  static const std::vector<Row> rows = {
      {K::ISSUE, "1_1", app},
      {K::UPDATE, "1_2", app},
      {K::SEARCH, "2_1", account},
      {K::SEARCH_USERID_FOR_GOOGLE_CONNECT, "2_1", {ProfileType, ProfileId}},
      {K::SIGNUP, "2_2", account},
      {K::ASSIGN, "8_1", {ProfileType, ProfileId, UserId, DeviceId}},
      {K::LEAVE, "8_2", user},
      {K::RESET, "8_5", user},
      {K::LOGIN, "3_1", login},
      {K::LOGIN_INGAME, "3_1", login},
      {K::NOTIFY, "4_1", app},
      {K::MANAGER_REQUEST, "6_1", {UserId, DeviceId, BranchNo}},
      {K::MANAGER_ACCEPT, "6_2", {UserId, DeviceId, ManagerCode}},
      {K::MANAGER_GET_BRANCH, "6_3", user},
      {K::SET_ALARM, "8_3", {UserId, DeviceId, PushGame, PushMarketing}},
      {K::LANGUAGE, "8_4", {UserId, DeviceId, LangCode}},
      {K::SET_COUPON, "9_1", {UserId, DeviceId, CouponNo}},
      {K::LIST_MAIL, "10_1", mail},
      {K::DEL_MAIL, "10_2", {UserId, DeviceId, DeleteMsgNo}},
      {K::NEW_MAIL, "10_3", user},
      {K::MAIL_CHECK, "10_1", mail},
      {K::PURCHASE, "11_1", {UserId, DeviceId, ProductNo}},
      {K::CHECK_GAMEDATA, "5_1", {UserId, Type}},
      {K::GET_GAMEDATA, "5_2", download},
      {K::GET_GAMEDATA_INGAME, "5_2", download},
      {K::GET_GAMEDATA_CHECK, "5_2", download},
      {K::SET_GAMEDATA, "5_3", upload},
      {K::SET_GAMEDATA_TITLE_GUEST, "5_3", upload},
      {K::SET_GAMEDATA_TITLE_GOOGLE, "5_3", upload},
      {K::SET_GAMEDATA_GOOGLE_ASSIGN, "5_3", upload},
      {K::SET_GAMEDATA_LOADING, "5_3", upload},
  };
  return rows;
}

// The profile record of the main save, the first member of the combined object.
const Json* UserInfo(const Json& gameData) {
  if (!gameData.is_object() || gameData.empty()) return nullptr;
  // This depends on the main save being put in first when the combined object is built. If that
  // member is not an object, find gives end() and the result is null. The pointer leads into
  // `gameData` and is good only as long as that lives unchanged.
  const Json& first = gameData.begin().value();
  const auto info = first.find("_UserInfoData");
  return info != first.end() && info->is_object() ? &*info : nullptr;
}

// A null record, a missing key and a value that is not a string all give "", so the request still
// carries the member.
std::string Member(const Json* record, const char* key) {
  if (!record) return "";
  const auto found = record->find(key);
  return found != record->end() && found->is_string() ? found->get<std::string>() : "";
}

// Values go out as strings, numbers included, except `branch_no`, which is a number, and
// `game_data`, which is an object.
void Add(Json& body, Field field, const RequestValues& v) {
  switch (field) {
    case StoreNo:
      body["store_no"] = std::to_string(TorvaneDefine::GetStoreNo());
      return;
    case AppVersion:
      body["app_version"] = v.appVersion;
      return;
    case LangCode:
      body["lang_code"] = v.langCode;
      return;
    case PlatformType:
      body["platform_type"] = v.platformType;
      return;
    case PlatformId:
      body["platform_id"] = v.platformId;
      return;
    case ProfileType:
      // Taken from TorvaneDefine and not from the account record, whose own platform type may
      // differ from the profile's.
      body["platform_type"] = std::to_string(TorvaneDefine::GetPlatformType());
      return;
    case ProfileId:
      body["platform_id"] = v.profileId;
      return;
    case UserId:
      body["user_id"] = v.userId;
      return;
    case DeviceId:
      body["device_id"] = v.deviceId;
      return;
    case PushId:
      body["push_id"] = v.pushId;
      return;
    case PushType:
      body["push_type"] = v.pushType;
      return;
    case DbVersion:
      body["db_version"] = "0";
      return;
    case BranchNo:
      body["branch_no"] = v.branchNo;
      return;
    case ManagerCode:
      body["manager_code"] = v.managerCode;
      return;
    case PushGame:
      body["push_game"] = v.pushGame;
      return;
    case PushMarketing:
      body["push_marketing"] = v.pushMarketing;
      return;
    case CouponNo:
      body["coupon_no"] = v.couponNo;
      return;
    case MsgNo:
      body["msg_no"] = v.msgNo;
      return;
    case DeleteMsgNo:
      body["msg_no"] = v.deleteMsgNo;
      return;
    case ProductNo:
      body["product_no"] = v.productNo;
      return;
    case Type:
      body["type"] = "0";
      return;
    case GameData:
      // A save that was never filled in is null, and goes out as {} so that the member is always
      // an object.
      body["game_data"] = v.gameData.is_object() ? v.gameData : Json::object();
      return;
    case UserName:
      body["user_name"] = Member(UserInfo(v.gameData), "_strUserName");
      return;
    case UserXp: {
      const Json* info = UserInfo(v.gameData);
      // Without a record the iterator is a bare default that must not be compared or read; `has`
      // tests `info` first for that reason.
      const auto xp = info ? info->find("_iXp") : Json::const_iterator{};
      const bool has = info && xp != info->end() && xp->is_number_integer();
      // The save holds xp in the form that DecryptInt undoes, so the server gets the plain number.
      // A missing or non-integer value is sent as "0" without going through it.
      body["user_xp"] = std::to_string(has ? FunctionManager::DecryptInt(xp->get<int32_t>()) : 0);
      return;
    }
    case FrnName:
      body["frn_name"] = Member(UserInfo(v.gameData), "_strFranchiseName");
      return;
  }
}

}  // namespace

// For example, DEL_MAIL with `deleteMsgNo` "7" gives the page of "10_2" and a body of `user_id`,
// `device_id` and `msg_no` "7". A kind without a row gives an empty result, which the caller must
// check before sending.
std::optional<Request> BuildRequest(SERVER_STATE kind, const RequestValues& values) {
  for (const Row& row : Rows()) {
    if (row.kind != kind) continue;
    Request request{TorvaneDefine::GetPage(row.pageKey), Json::object()};
    for (const Field field : row.fields) Add(request.body, field, values);
    return request;
  }
  return {};
}

}  // namespace squeeze
