// The title's questions: is there a notice, must this version update, where is the game server.
#include <nlohmann/json.hpp>

#include "backend/pages.h"
#include "protocol/errors.h"

namespace squeeze::backend {
namespace {

// The three fields of the title's requests; the store number and language change nothing yet.
std::string AppVersion(const Call& call) {
  call.Text("store_no", 16);
  call.Text("lang_code", 16);
  return call.Text("app_version", 32);
}

}  // namespace

Reply Issue(const Call& call) {
  AppVersion(call);
  const ServerSettings& settings = call.Settings();
  if (settings.noticeUrl.empty()) {
    // The one answer whose error number is not "0": the game expects "101" in both.
    const Json reply = {{"result", protocol::result::kNoNotice},
                        {"err_no", std::to_string(protocol::error::kNoNotice)}};
    return {std::string(protocol::result::kNoNotice), protocol::error::kNoNotice, reply.dump(-1, ' ', true)};
  }
  // Exactly one button: one that closes the game, or one that goes on to the game.
  return Answer({{"btn_ok", settings.noticeQuits ? "1" : "0"},
                 {"btn_game", settings.noticeQuits ? "0" : "1"},
                 {"url", settings.noticeUrl}});
}

Reply Update(const Call& call) {
  const std::string version = AppVersion(call);
  const ServerSettings settings = call.Current();
  if (!settings.minimumVersion.empty() && CompareVersions(version, settings.minimumVersion) < 0)
    return Answer({{"app_url", settings.updateUrl}}, protocol::result::kOldVersion);
  const std::string newest =
      CompareVersions(version, settings.minimumVersion) < 0 ? settings.minimumVersion : version;
  return Answer({{"cdn_svr", call.Address()},
                 {"game_svr", call.Address()},
                 {"new_version", newest},
                 {"new_url", settings.updateUrl},
                 {"app_type", "1"},
                 {"db_version", "0"}});
}

Reply Notify(const Call& call) {
  AppVersion(call);
  // The operator's notices, each shown in the game once a day at most; the title's own notice is apart.
  Json notices = Json::array();
  for (const Notice& notice : call.Db().Notices())
    notices.push_back({{"notify_no", std::to_string(notice.number)}, {"notify_url", notice.url}});
  return Answer({{"notify", std::move(notices)}});
}

}  // namespace squeeze::backend
