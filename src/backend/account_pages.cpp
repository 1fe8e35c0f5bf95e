// Accounts: finding one by its identity, making one, logging in, linking a profile, settings, leaving.
#include <nlohmann/json.hpp>

#include "backend/pages.h"
#include "protocol/errors.h"
#include "protocol/level.h"

namespace squeeze::backend {
namespace {

constexpr std::string_view kGuest = "1";

struct Identity {
  std::string type;
  std::string platformId;
};

Identity ReadIdentity(const Call& call) {
  Identity identity{call.Choice("platform_type", {"1", "2", "3"}), call.Text("platform_id", 256)};
  if (identity.platformId.empty()) throw Refused{protocol::error::kBadField};
  return identity;
}

}  // namespace

Reply Search(const Call& call) {
  const Identity identity = ReadIdentity(call);
  const auto id =
      call.Db().FindIdentity(identity.type, call.PlatformHash(identity.type, identity.platformId));
  if (!id) return Answer(Json::object(), protocol::result::kNoAccount);
  const SaveSummary save = call.Db().FindSave(*id).value_or(SaveSummary{});
  return Answer({{"user_id", std::to_string(*id)},
                 {"user_name", save.userName},
                 {"frn_name", save.franchiseName},
                 {"user_level", std::to_string(protocol::LevelOfXp(save.xp))}});
}

Reply SignUp(const Call& call) {
  const Identity identity = ReadIdentity(call);
  // A guest's platform id is its device; a profile account is bound by its first login.
  const std::string device = identity.type == kGuest ? call.DeviceHash(identity.platformId) : "";
  const int64_t id =
      call.Db().SignUp(identity.type, call.PlatformHash(identity.type, identity.platformId), device);
  return Answer({{"user_id", std::to_string(id)}});
}

Reply Login(const Call& call) {
  for (std::string_view field :
       {"push_id", "push_type", "app_version", "db_version", "lang_code", "store_no"})
    call.Text(field, field == "push_id" ? 4096 : 32);
  const Account account = call.Guard(true);
  const std::string deviceId = call.Text("device_id");
  Json saves = Json::array();
  if (const auto save = call.Db().FindSave(account.id)) {
    // The server keeps only the hash of the device that uploaded; the caller's own id is echoed when it
    // is that device, and nothing that could match otherwise.
    const bool here = save->deviceHash == call.DeviceHash(deviceId);
    saves.push_back({{"device_id", here ? deviceId : ""}, {"save_version", save->version}});
  }
  // Coupons stay on: the offer runs until far into the future. The review is offered only when the
  // operator has somewhere to send it.
  auto entry = [](std::string_view type) {
    return Json{{"type", type},
                {"value1", "1"},
                {"value2", ""},
                {"start", "2020-01-01 00:00:00"},
                {"end", "2099-12-31 23:59:59"}};
  };
  Json config = Json::array({entry("21")});
  if (!call.Current().reviewUrl.empty()) config.push_back(entry("11"));
  return Answer({{"manager_count", std::to_string(call.Db().ManagedCount(account.id))},
                 {"push_game", std::to_string(account.pushGame)},
                 {"push_marketing", std::to_string(account.pushMarketing)},
                 {"config_data", config},
                 {"datetime", Now()},
                 {"ads_remove", account.adsRemoved ? "1" : "0"},
                 {"game_data", std::move(saves)}});
}

Reply Assign(const Call& call) {
  const Identity identity{call.Choice("platform_type", {"2", "3"}), call.Text("platform_id", 256)};
  if (identity.platformId.empty()) throw Refused{protocol::error::kBadField};
  const Account account = call.Guard();
  // The guest identity stays: the device still finds its account.
  if (!call.Db().LinkIdentity(account.id, identity.type,
                              call.PlatformHash(identity.type, identity.platformId)))
    return Failure(protocol::error::kProfileLinked);
  return Answer(Json::object());
}

Reply Leave(const Call& call) {
  const Account account = call.Guard();
  call.Db().DeleteAccount(account.id);
  return Answer(Json::object());
}

Reply SetAlarm(const Call& call) {
  const int game = call.Choice("push_game", {"0", "1"}) == "1";
  const int marketing = call.Choice("push_marketing", {"0", "1"}) == "1";
  const Account account = call.Guard();
  call.Db().SetPush(account.id, game, marketing);
  return Answer(Json::object());
}

Reply Language(const Call& call) {
  const std::string code = call.Choice("lang_code", {"en", "ko", "ja", "zh-hans", "zh-hant"});
  const Account account = call.Guard();
  call.Db().SetLanguage(account.id, code);
  return Answer(Json::object());
}

Reply Reset(const Call& call) {
  const Account account = call.Guard();
  // A reset keeps the save (the new game was uploaded just before), gifts and ad removal. It drops the
  // account's manager codes and the managers of its stands with their mail: the new game has none.
  call.Db().ResetManagers(account.id);
  return Answer(Json::object());
}

}  // namespace squeeze::backend
