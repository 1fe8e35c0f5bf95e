#include <sqlite3.h>

#include "backend_fixture.h"

namespace squeeze::backend {
namespace {

Json Login(const std::string& userId, const std::string& device) {
  return {{"user_id", userId},      {"device_id", device}, {"push_id", ""},     {"push_type", "1"},
          {"app_version", "1.4.0"}, {"db_version", "0"},   {"lang_code", "en"}, {"store_no", "1"}};
}

class LostSaveTest : public BackendTest {
 protected:
  // What a hand on the database, or a disk that lost a page, leaves of an account's save: its entry, with
  // this for its data.
  void LoseData(const std::string& data) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Get() / Server::kDatabase).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE saves SET data = ?", -1, &statement, nullptr), SQLITE_OK);
    sqlite3_bind_text(statement, 1, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }
};

// The login still names the save's version and the search its player, so the game downloads and then hears
// that there is nothing to give, never a reply that does not read; the next upload is kept whole again.
TEST_F(LostSaveTest, ASaveWithoutItsDataIsNoSaveToGive) {
  const Json profile = {{"platform_type", "2"}, {"platform_id", "profile-p"}};
  const std::string id = Send("2_signup.php", profile)["user_id"];
  ASSERT_EQ(Send("3_app_login.php", Login(id, "device-a"))["result"], "1");
  for (const std::string lost : {"", "   ", "null", "[1,2]", "{\"save0\":"}) {
    SCOPED_TRACE(lost);
    const Json save = {{"save0", {{"round", 1}}}};
    const Json upload = Send("5_set_gamedata.php", Upload(id, "device-a", save));
    ASSERT_EQ(upload["result"], "1");
    const std::string version = upload["save_version"];
    LoseData(lost);
    const Json login = Send("3_app_login.php", Login(id, "device-a"));
    ASSERT_EQ(login["game_data"].size(), 1u);
    EXPECT_EQ(login["game_data"][0]["save_version"], version);
    EXPECT_EQ(Send("2_search.php", profile)["user_name"], "Mina");
    EXPECT_EQ(Send("5_chk_gamedata.php", {{"user_id", id}, {"type", "0"}})["result"], "104");
    const Json got = Send("5_get_gamedata.php", Owner(id, "device-a"));
    EXPECT_EQ(got["result"], "104");
    EXPECT_FALSE(got.contains("game_data"));
  }
  const Json save = {{"save0", {{"round", 2}}}};
  ASSERT_EQ(Send("5_set_gamedata.php", Upload(id, "device-a", save))["result"], "1");
  EXPECT_EQ(Send("5_chk_gamedata.php", {{"user_id", id}, {"type", "0"}})["result"], "1");
  EXPECT_EQ(Send("5_get_gamedata.php", Owner(id, "device-a"))["game_data"], save);
}

}  // namespace
}  // namespace squeeze::backend
