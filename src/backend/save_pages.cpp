// The save set: whether the server holds one, download, and upload.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/pages.h"
#include "protocol/errors.h"

namespace squeeze::backend {
namespace {

// An upload is always one object. A save whose data is anything else was emptied or damaged outside the
// server (by hand, or by a disk that lost it): there is no game to give, though its entry still names a
// version, so the game is told there is none and falls back on what the player keeps elsewhere, rather than
// getting a reply that does not read.
bool HoldsAGame(const std::optional<Save>& save) { return save && ReadObject(save->data).has_value(); }

}  // namespace

Reply CheckGameData(const Call& call) {
  call.Text("type", 16);
  const int64_t id = call.UserId();
  if (!HoldsAGame(call.Db().ReadSave(id))) return Answer(Json::object(), protocol::result::kNoSave);
  return Answer(Json::object());
}

Reply GetGameData(const Call& call) {
  call.Text("type", 16);
  const Account account = call.Guard();
  const auto save = call.Db().ReadSave(account.id);
  if (!HoldsAGame(save)) return Answer(Json::object(), protocol::result::kNoSave);
  // The save goes back as it came, but for characters beyond ASCII, which the game reads only as escapes.
  Reply reply = Answer({{"save_version", save->version}});
  reply.json.pop_back();
  reply.json += ",\"game_data\":" + AsciiJson(save->data) + "}";
  return reply;
}

Reply SetGameData(const Call& call) {
  call.Text("type", 16);
  const std::string_view data = call.Raw("game_data");
  const auto files = ReadObject(data);
  if (!files) throw Refused{protocol::error::kBadField};
  const auto main = std::ranges::find(*files, std::string_view("save0"), &Member::key);
  if (main == files->end() || !main->raw.starts_with('{')) throw Refused{protocol::error::kBadField};
  const std::string name = call.Text("user_name", 256);
  const std::string franchise = call.Text("frn_name", 256);
  const int64_t xp = call.Number("user_xp", true);
  const Account account = call.Guard();
  const std::string version =
      call.Db().WriteSave(account.id, {.data = data,
                                       .deviceHash = call.DeviceHash(call.Text("device_id")),
                                       .userName = name,
                                       .franchiseName = franchise,
                                       .xp = xp});
  return Answer({{"save_version", version}});
}

}  // namespace squeeze::backend
