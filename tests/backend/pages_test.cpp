/*
 * Sends requests to the backend's pages through the fixture and checks the members of each decoded
 * reply. The tests build their requests from small JSON objects and then change one member at a
 * time. State lives in the server, so within a test the requests depend on those before them: an
 * account must be signed up before it can log in, upload a save or leave. Two paths bypass parsed
 * JSON: UploadText sends a save as raw text, and PostRaw gives back the undecoded answer.
 */
#include <set>

#include "backend_fixture.h"
#include "protocol/level.h"

namespace squeeze::backend {
namespace {

const Json kTitle = {{"store_no", "1"}, {"app_version", "1.4.0"}, {"lang_code", "en"}};

// The numbers in a login are strings too, as the pages expect: an upload whose user_id is the JSON
// number 2 is refused further down, and so is a login without push_type.
Json Login(const std::string& userId, const std::string& device) {
  return {{"user_id", userId},      {"device_id", device}, {"push_id", ""},     {"push_type", "1"},
          {"app_version", "1.4.0"}, {"db_version", "0"},   {"lang_code", "ko"}, {"store_no", "1"}};
}

// A save as the game writes it: members in the game's order, numbers spelled as it spells them, and text
// beyond ASCII.
constexpr std::string_view kSave =
    R"({"save0":{"_UserInfoData":{"_strUserName":"민아 ジュース","_iXp":"a1b2","_fSpeed":1.50,"_list":[3,1e3,-0]}},)"
    R"("save_juice":{"z":1,"a":2}})";

// Splices the save into the request as text, since parsing it into Json and dumping it again would
// respell its numbers, 1.50 as 1.5 for example. The upload is first built around an empty object,
// which then gives way to the save.
std::string UploadText(const std::string& userId, const std::string& device, std::string_view save) {
  Json upload = Upload(userId, device, Json::object());
  std::string text = upload.dump();
  // Matches only the compact form that dump() writes without an indent. If the text were not
  // found, replace() would throw std::out_of_range rather than send a request without the save.
  const std::string empty = R"("game_data":{})";
  text.replace(text.find(empty), empty.size(), R"("game_data":)" + std::string(save));
  return text;
}

class TitlePagesTest : public BackendTest {};

// Versions compare number by number, not as text: 1.9.9 is older than the minimum 1.10 and gets
// 102, though as text it would sort after it, and 1.10.0 meets that minimum.
TEST_F(TitlePagesTest, AnswersByTheOperatorsSettings) {
  struct Case {
    ServerSettings settings;
    std::string version;
    Json issue;          // the members of the issue reply that matter
    std::string update;  // the update's result
  } cases[] = {
      {{}, "1.4.0", {{"result", "101"}, {"err_no", "101"}}, "1"},
      {{.noticeUrl = "https://example.com/n"},
       "1.4.0",
       {{"result", "1"}, {"btn_ok", "0"}, {"btn_game", "1"}, {"url", "https://example.com/n"}},
       "1"},
      {{.noticeUrl = "https://example.com/n", .noticeQuits = true},
       "1.4.0",
       {{"result", "1"}, {"btn_ok", "1"}, {"btn_game", "0"}},
       "1"},
      {{.minimumVersion = "1.10", .updateUrl = "https://example.com/get"},
       "1.9.9",
       {{"result", "101"}},
       "102"},
      {{.minimumVersion = "1.10"}, "1.10.0", {{"result", "101"}}, "1"},
  };
  for (const auto& [settings, version, issue, update] : cases) {
    // Each case runs under its own settings, so an earlier case's notice or minimum version does
    // not carry over.
    Start(settings);
    Json title = kTitle;
    title["app_version"] = version;
    const Json issueReply = Send("1_issue.php", title);
    // Compares just the members that the case lists; the rest of the reply may hold anything.
    for (const auto& [key, value] : issue.items()) EXPECT_EQ(issueReply[key], value) << key << " " << version;
    const Json updateReply = Send("1_update.php", title);
    EXPECT_EQ(updateReply["result"], update) << version;
    // A version that may play gets its addresses as strings and this server as the game server,
    // while one that is too old gets the address of the update.
    if (update == "1") {
      for (const char* key : {"cdn_svr", "new_version", "new_url", "app_type", "db_version"})
        EXPECT_TRUE(updateReply[key].is_string()) << key;
      EXPECT_EQ(updateReply["game_svr"], server->Address());
    } else {
      EXPECT_EQ(updateReply["app_url"], settings.updateUrl);
    }
    EXPECT_EQ(Send("4_notify.php", title)["notify"], Json::array()) << "the title's notice is not the game's";
  }
}

class AccountTest : public BackendTest {};

// Follows one account through its life, each step resting on the last. An identity without an
// account is answered 10 by the search, and an account without a save 104 by the save pages. After
// leaving, both answers return and a login is refused with 22.
TEST_F(AccountTest, GuestFromSignUpToLeaving) {
  const Json guest = {{"platform_type", "1"}, {"platform_id", "device-a"}};
  EXPECT_EQ(Send("2_search.php", guest)["result"], "10");
  const std::string id = SignUpGuest("device-a");
  EXPECT_EQ(SignUpGuest("device-a"), id) << "a known identity keeps its account";
  EXPECT_EQ(Send("2_search.php", guest)["user_id"], id);

  Json login = Send("3_app_login.php", Login(id, "device-a"));
  EXPECT_EQ(login["result"], "1");
  for (const char* key :
       {"manager_count", "push_game", "push_marketing", "config_data", "datetime", "ads_remove", "game_data"})
    EXPECT_TRUE(login.contains(key)) << key;
  EXPECT_EQ(login["push_game"], "1");
  EXPECT_EQ(login["push_marketing"], "1");
  // Without a save the login carries an empty array; after the upload below it carries an array of
  // one entry.
  EXPECT_EQ(login["game_data"], Json::array());
  EXPECT_EQ(login["config_data"][0]["type"], "21");
  EXPECT_EQ(login["config_data"][0]["value1"], "1");
  EXPECT_THAT(login["datetime"].get<std::string>(),
              testing::MatchesRegex(R"([0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2})"));
  EXPECT_EQ(Send("5_chk_gamedata.php", {{"user_id", id}, {"type", "0"}})["result"], "104");
  EXPECT_EQ(Send("5_get_gamedata.php", Owner(id, "device-a"))["result"], "104");

  const Json upload = SendText("5_set_gamedata.php", UploadText(id, "device-a", kSave));
  // Stops the test here on failure, since the login that follows is expected to carry this save.
  ASSERT_EQ(upload["result"], "1");
  login = Send("3_app_login.php", Login(id, "device-a"));
  ASSERT_EQ(login["game_data"].size(), 1u);
  EXPECT_EQ(login["game_data"][0]["device_id"], "device-a") << "the caller's own id, echoed";
  EXPECT_EQ(login["game_data"][0]["save_version"], upload["save_version"]);

  const Json search = Send("2_search.php", guest);
  EXPECT_EQ(search["user_name"], "Mina");
  EXPECT_EQ(search["frn_name"], "Sunny Cups");
  // The expected level is worked out from 100 XP by the protocol's own function, so a change to
  // the level curve does not break this line.
  EXPECT_EQ(search["user_level"], std::to_string(protocol::LevelOfXp(100)));

  Json alarm = Owner(id, "device-a");
  // The alarm page gets by without the type that Owner puts in.
  alarm.erase("type");
  // The two switches get different values, and the login must then report 0 for the game's, which
  // was 1 before.
  alarm["push_game"] = "0";
  alarm["push_marketing"] = "1";
  EXPECT_EQ(Send("8_set_alarm.php", alarm)["result"], "1");
  EXPECT_EQ(Send("3_app_login.php", Login(id, "device-a"))["push_game"], "0");

  EXPECT_EQ(Send("8_leave.php", Owner(id, "device-a"))["result"], "1");
  EXPECT_EQ(Send("2_search.php", guest)["result"], "10");
  EXPECT_EQ(Send("5_chk_gamedata.php", {{"user_id", id}, {"type", "0"}})["result"], "104");
  EXPECT_EQ(Send("3_app_login.php", Login(id, "device-a"))["err_no"], "22");
  const std::string again = SignUpGuest("device-a");
  // Compared as numbers, because as text "10" would sort before "9".
  EXPECT_GT(std::stoll(again), std::stoll(id)) << "ids are never reused";
}

TEST_F(AccountTest, SaveComesBackAsItWentInButAscii) {
  const std::string id = SignUpGuest("device-a");
  ASSERT_EQ(SendText("5_set_gamedata.php", UploadText(id, "device-a", kSave))["result"], "1");
  // Send would hand back parsed JSON, in which the spelling of numbers is lost, so the answer is
  // taken raw and decoded to text.
  const Answer answer = PostRaw("5_get_gamedata.php", FormOf(Owner(id, "device-a").dump()));
  const auto text = protocol::ReadReply(answer.body);
  ASSERT_TRUE(text);
  // Without the cast, a platform with signed char would see bytes from 0x80 up as negative
  // numbers, and they would pass.
  EXPECT_TRUE(std::ranges::all_of(*text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  // The same text once its escapes are read back, key order and the spelling of numbers included.
  const std::string escaped = R"("_strUserName":"\ubbfc\uc544 \u30b8\u30e5\u30fc\u30b9")";
  std::string expected(kSave);
  // The length counts UTF-8 bytes, not letters: the name alone takes 19. The literal must repeat
  // the member exactly as kSave has it, or the cut would fall in the wrong place.
  expected.replace(expected.find(R"("_strUserName")"),
                   std::string_view(R"("_strUserName":"민아 ジュース")").size(), escaped);
  EXPECT_NE(text->find(R"("game_data":)" + expected), std::string::npos) << *text;
}

TEST_F(AccountTest, EveryUploadReplacesTheSaveUnderANewVersion) {
  const std::string id = SignUpGuest("device-a");
  // A set drops duplicates, so a version handed out twice would leave fewer than five at the end.
  std::set<std::string> versions;
  for (int i = 0; i < 5; ++i) {
    const Json save = {{"save0", {{"round", i}}}};
    const Json reply = Send("5_set_gamedata.php", Upload(id, "device-a", save));
    versions.insert(reply["save_version"].get<std::string>());
    const Json got = Send("5_get_gamedata.php", Owner(id, "device-a"));
    EXPECT_EQ(got["game_data"], save);
    EXPECT_EQ(got["save_version"], reply["save_version"]);
  }
  EXPECT_EQ(versions.size(), 5u);
  // A restart keeps it all.
  Start();
  // The last round uploaded was 4, and it must still be there after the server has started again.
  EXPECT_EQ(Send("5_get_gamedata.php", Owner(id, "device-a"))["game_data"]["save0"]["round"], 4);
}

// The sign-up names a profile but no device, so the first login decides which device the account
// belongs to. The third login shows that the refused one from device-b did not move it.
TEST_F(AccountTest, ProfileIsBoundToTheDeviceOfItsFirstLogin) {
  const Json profile = {{"platform_type", "2"}, {"platform_id", "profile-p"}};
  const std::string id = Send("2_signup.php", profile)["user_id"];
  EXPECT_EQ(Send("3_app_login.php", Login(id, "device-a"))["result"], "1");
  EXPECT_EQ(Send("3_app_login.php", Login(id, "device-b"))["err_no"], "22");
  EXPECT_EQ(Send("3_app_login.php", Login(id, "device-a"))["result"], "1");
}

TEST_F(AccountTest, AssignAddsTheProfileAndKeepsTheGuest) {
  const std::string guest = SignUpGuest("device-a");
  const std::string other = SignUpGuest("device-b");
  Json assign = {
      {"platform_type", "2"}, {"platform_id", "profile-p"}, {"user_id", guest}, {"device_id", "device-a"}};
  EXPECT_EQ(Send("8_assign.php", assign)["result"], "1");
  EXPECT_EQ(Send("8_assign.php", assign)["result"], "1") << "linking twice is no change";
  EXPECT_EQ(Send("2_search.php", {{"platform_type", "2"}, {"platform_id", "profile-p"}})["user_id"], guest);
  EXPECT_EQ(Send("2_search.php", {{"platform_type", "1"}, {"platform_id", "device-a"}})["user_id"], guest);
  // User and device change together, so the request comes from the second account's own device and
  // the only thing wrong with it is that the profile is taken.
  assign["user_id"] = other;
  assign["device_id"] = "device-b";
  const Json taken = Send("8_assign.php", assign);
  EXPECT_EQ(taken["result"], "0");
  EXPECT_EQ(taken["err_no"], "23");
}

TEST_F(AccountTest, RefusesWithTheRightNumberAndChangesNothing) {
  const std::string mine = SignUpGuest("device-a");
  const std::string theirs = SignUpGuest("device-b");
  const Json save = {{"save0", {{"gold", 10}}}};
  const std::string version = Send("5_set_gamedata.php", Upload(theirs, "device-b", save))["save_version"];
  // Gives a copy of the request with one member changed, or removed when the value is null. The
  // original stays as it was, so each case starts from the same request.
  auto with = [](Json request, const char* key, Json value) {
    if (value.is_null())
      request.erase(key);
    else
      request[key] = std::move(value);
    return request;
  };
  // Carries 999 gold against the 10 already saved, so an upload let through by mistake would show
  // in the check after the loop.
  const Json upload = Upload(theirs, "device-b", {{"save0", {{"gold", 999}}}});
  struct Case {
    const char* page;
    Json request;
    // 2 stands for a member that is missing, of the wrong kind or outside its range; 22 for a
    // well-formed request whose account does not exist or belongs to another device. So "3 OR 1=1"
    // is no number and gets 2, while a device id holding SQL is merely a device that does not
    // match and gets 22.
    const char* errNo;
  } cases[] = {
      {"5_set_gamedata.php", with(upload, "device_id", "device-a"), "22"},  // their id from my device
      {"5_set_gamedata.php", with(upload, "user_id", "999999"), "22"},
      {"5_set_gamedata.php", with(upload, "user_id", "-3"), "2"},
      {"5_set_gamedata.php", with(upload, "user_id", "3 OR 1=1"), "2"},
      {"5_set_gamedata.php", with(upload, "user_id", 2), "2"},
      {"5_set_gamedata.php", with(upload, "game_data", {{"save1", {{"gold", 1}}}}), "2"},
      {"5_set_gamedata.php", with(upload, "game_data", {{"save0", "text"}}), "2"},
      {"5_set_gamedata.php", with(upload, "game_data", "{}"), "2"},
      {"5_set_gamedata.php", with(upload, "user_xp", "lots"), "2"},
      {"5_set_gamedata.php", with(upload, "frn_name", nullptr), "2"},
      {"5_get_gamedata.php", Owner(theirs, "device-a"), "22"},
      {"3_app_login.php", with(Login(theirs, "device-b"), "push_type", nullptr), "2"},
      {"3_app_login.php", Login(theirs, "device-a"), "22"},
      {"8_leave.php", Owner(theirs, "device-a"), "22"},
      {"8_leave.php", Owner(theirs, "'; DROP TABLE accounts; --"), "22"},
      {"8_language.php", with(Owner(theirs, "device-b"), "lang_code", "fr"), "2"},
      {"8_set_alarm.php", with(with(Owner(theirs, "device-b"), "push_game", "2"), "push_marketing", "1"),
       "2"},
      {"8_reset.php", Owner(mine, "device-b"), "22"},
      {"2_signup.php", {{"platform_type", "4"}, {"platform_id", "x"}}, "2"},
      {"2_signup.php", {{"platform_type", "1"}, {"platform_id", ""}}, "2"},
      {"2_search.php", {{"platform_type", "1"}, {"platform_id", std::string(300, 'x')}}, "2"},
      {"1_issue.php", with(kTitle, "app_version", Json::array()), "2"},
  };
  for (const auto& [page, request, errNo] : cases) {
    const Json reply = Send(page, request);
    EXPECT_EQ(reply["result"], "0") << page << " " << request.dump();
    EXPECT_EQ(reply["err_no"], errNo) << page << " " << request.dump();
  }
  // Checked once after all the cases, which ran against the same accounts: the save and its
  // version must both be the ones from before.
  const Json got = Send("5_get_gamedata.php", Owner(theirs, "device-b"));
  EXPECT_EQ(got["game_data"], save);
  EXPECT_EQ(got["save_version"], version);
  EXPECT_EQ(Send("2_search.php", {{"platform_type", "1"}, {"platform_id", "device-a"}})["user_id"], mine);
}

TEST_F(AccountTest, LogsOneLineARequestAndNothingThePlayerSent) {
  const std::string id = SignUpGuest("secret-device");
  Send("3_app_login.php", Login(id, "secret-device"));
  const std::string version =
      Send("5_set_gamedata.php",
           Upload(id, "secret-device", {{"save0", {{"secret", "payload"}}}}))["save_version"];
  // Puts the device in the query and leaves the form empty. The log may name the page but not what
  // follows the question mark, which the pattern below has no room for.
  PostRaw("8_leave.php?user_id=1&device_id=secret-device", FormOf("{}"));
  const std::lock_guard lock(logMutex);
  // One line each for the sign-up, login, upload and leave.
  ASSERT_EQ(log.size(), 4u);
  for (const std::string& line : log) {
    EXPECT_THAT(line, testing::MatchesRegex(R"([0-9a-z_.-]+ result=[^ ]+ err_no=[0-9]+ [0-9.]+ ms)"));
    // "secret" covers both the device id and a key inside the save; the save's version must stay
    // out of the log as well.
    for (const std::string& secret : {std::string("secret"), version, std::string("payload")})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace squeeze::backend
