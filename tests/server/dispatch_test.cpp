/*
 * Hands replies to the two dispatchers and checks what they show, change or leave alone.
 * IsGameDataKind decides the way: save requests go to ServerGameDataManager and the rest to
 * TorvaneManager, and both must treat an error number alike. Most replies are passed in directly
 * as JSON text, past the network, so popups can be counted right after the call. Other tests look
 * at the return to the title, the error texts, the bodies built for requests, and damaged replies,
 * which must leave the save files as they were.
 */
#include "core/util/function_manager.h"
#include "server/server_test.h"
#include "server/services/request_table.h"
#include "server/services/server_errors.h"
#include "shell/title/title_03.h"

namespace squeeze {
namespace {

using K = SERVER_STATE;

// Plain JSON without the wire's framing, because the dispatchers are called with the text that is
// left once the frame is off.
std::string Reply(const std::string& result, const std::string& err) {
  return WriteJson(Json{{"result", result}, {"err_no", err}});
}

TEST_F(ServerTest, BothDispatchersShareTheErrorRule) {
  struct Case {
    std::string err;
    K kind;
    bool shown;
  };
  // The kind matters as much as the number: 101 is quiet for ISSUE and shown for UPDATE, 1 is
  // quiet for SET_ALARM and shown for LOGIN. A result of 0 with error 0 shows nothing.
  const Case cases[] = {
      {"0", K::LOGIN, false},          {"101", K::ISSUE, false},      {"101", K::UPDATE, true},
      {"1", K::SET_ALARM, false},      {"1", K::LOGIN, true},         {"97", K::LOGIN, false},
      {"203", K::SET_GAMEDATA, false}, {"204", K::SET_COUPON, false}, {"41", K::SET_COUPON, true},
      {"99", K::SET_GAMEDATA, true},   {"23", K::ASSIGN, true},       {"777", K::LEAVE, true},
  };
  for (const Case& c : cases) {
    popups.clear();
    if (TorvaneDefine::IsGameDataKind(c.kind)) {
      ServerGameDataManager::_this->Request(c.kind, Reply("0", c.err), {});
    } else {
      TorvaneManager::_this->Recieve(c.kind, Reply("0", c.err), {});
    }
    ASSERT_EQ(popups.size(), c.shown ? 1u : 0u) << c.err;
    if (!c.shown) continue;
    // Listed numbers have their own words; any other gets the general text.
    const std::string general = ServerErrors::ErrorText("general");
    EXPECT_FALSE(popups[0].message.empty());
    // The comparison works both ways: 777, 1 and 101 must get the general text, and a shown number
    // such as 41 or 99 must not.
    EXPECT_EQ(popups[0].message == general, c.err == "777" || c.err == "1" || c.err == "101") << c.err;
  }
}

TEST_F(ServerTest, TheUpdatePromptIsTheOnlyPopupOfItsReply) {
  Root().AddChild("title").Add<Title_03>();
  // With 102 as the result too, the reply belongs to the title, which was added for this, and no
  // error popup may come on top. The same error under result 0 does get a popup.
  TorvaneManager::_this->Recieve(K::UPDATE,
                                 WriteJson(Json{{"result", "102"}, {"err_no", "102"}, {"app_url", "x"}}), {});
  EXPECT_TRUE(popups.empty());
  TorvaneManager::_this->Recieve(K::UPDATE, Reply("0", "102"), {});
  EXPECT_EQ(popups.size(), 1u);
}

TEST_F(ServerTest, UnknownUserGoesBackToTitleAndTheManagersComeBackOnce) {
  TorvaneManager::_this->Recieve(K::LOGIN, Reply("0", "22"), {});
  ASSERT_EQ(popups.size(), 1u);
  popups[0].ok();
  Step();
  EXPECT_FALSE(TorvaneManager::_this);
  EXPECT_FALSE(GameDataManager::_this);
  // Called twice on purpose: after the Step there must be one of each manager, however often they
  // are asked for.
  AddServerManagers();
  AddServerManagers();
  Step();
  EXPECT_EQ(Scenes::FindAll<TorvaneManager>().size(), 1u);
  EXPECT_EQ(Scenes::FindAll<WWWManager>().size(), 1u);
  EXPECT_EQ(Scenes::FindAll<ServerGameDataManager>().size(), 1u);
  EXPECT_EQ(Scenes::FindAll<AppDataManager>().size(), 1u);
}

TEST_F(ServerTest, EveryErrorHasItsTextInEveryLanguage) {
  const MyLocalizationManager& all = *tables;
  // The keys are listed by hand, so a new error number needs an entry here as well as its text in
  // each language.
  const std::vector<std::pair<MyLocalizationManager::Table, std::vector<std::string>>> keys = {
      {MyLocalizationManager::ServerErrorLog,
       {"2", "22", "23", "31", "32", "33", "40", "41", "42", "51", "61", "99", "general"}},
      {MyLocalizationManager::GoogleErrorLog, {"-1", "-2", "-3", "-4"}},
      {MyLocalizationManager::GoogleCloudErrorLog, {"0", "1"}},
  };
  for (const auto& [table, list] : keys)
    for (const std::string& key : list)
      for (const Language language : kLanguages) EXPECT_NE(all.Find(table, language, key), "") << key;
}

TEST(RequestTableTest, EachKindSendsItsFieldsInOrder) {
  RequestValues values;
  values.userId = "7";
  values.deviceId = "d";
  values.branchNo = 2001;
  values.msgNo = "3";
  // The experience is stored encrypted and stays so inside game_data, while the user_xp field
  // beside it carries the plain number, 42, as text.
  values.gameData = Json{{"save0",
                          {{"_UserInfoData",
                            {{"_strUserName", "Mina"},
                             {"_iXp", FunctionManager::EncryptInt(42)},
                             {"_strFranchiseName", "Sunny"}}}}}};
  struct Case {
    K kind;
    std::string page;
    std::string body;
  };
  const Case cases[] = {
      {K::MANAGER_REQUEST, "6_set_request.php", R"({"user_id":"7","device_id":"d","branch_no":2001})"},
      {K::MAIL_CHECK, "10_list_mail.php", R"({"user_id":"7","device_id":"d","msg_no":"3"})"},
      {K::GET_GAMEDATA, "5_get_gamedata.php", R"({"user_id":"7","device_id":"d","type":"0"})"},
      {K::SET_GAMEDATA, "5_set_gamedata.php",
       R"({"user_id":"7","device_id":"d","type":"0","game_data":{"save0":{"_UserInfoData":{"_strUserName":"Mina","_iXp":)" +
           std::to_string(FunctionManager::EncryptInt(42)) +
           R"(,"_strFranchiseName":"Sunny"}}},"user_name":"Mina","user_xp":"42","frn_name":"Sunny"})"},
  };
  for (const Case& c : cases) {
    const std::optional<Request> request = BuildRequest(c.kind, values);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->page, c.page);
    // The bodies are compared as text, so the order of the fields counts and not just their
    // values.
    EXPECT_EQ(WriteJson(request->body), c.body);
  }
  // A kind that has no request gives an empty result instead of a request with no page.
  EXPECT_FALSE(BuildRequest(K::CHEAT, values));
}

TEST_F(ServerTest, GarbageFromTheServerTouchesNoFile) {
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  const auto before = Files();
  // A well-formed save with one value of the wrong type: words where a number belongs.
  const std::string game = WriteJson(Json{{"save0", {{"_iGold", "lots"}}}});
  // These run from text that is no JSON, through deep nesting and missing fields, to replies that
  // look successful but hold a wrong type somewhere inside. The last sort matters most, because
  // part of such a reply could be applied before the bad value is met.
  const std::string bodies[] = {
      "",
      "{",
      "[]",
      "null",
      std::string(5000, '['),
      R"({"result":1})",
      R"({"result":"1"})",
      R"({"result":"1","err_no":"0","game_data":"x","save_version":{}})",
      R"({"result":"1","err_no":"0","save_version":{},"game_data":)" + game + "}",
      R"({"result":"1","err_no":"0","save_version":{},"game_data":{"save_juice":{}}})",
      R"({"result":"1","err_no":"0","manager_count":"many","push_game":"1","push_marketing":"1","config_data":[],"datetime":"x","ads_remove":"0","game_data":[]})",
      R"({"result":"1","err_no":"0","manager_count":"1","push_game":"1","push_marketing":"1","config_data":[{"type":5}],"datetime":"x","ads_remove":"0","game_data":[{}]})",
      R"({"result":"104","err_no":{"a":1}})",
      "\xff\xfe\x00garbage",
  };
  const K kinds[] = {K::ISSUE,        K::UPDATE,
                     K::SEARCH,       K::SIGNUP,
                     K::LOGIN,        K::LOGIN_INGAME,
                     K::GET_GAMEDATA, K::GET_GAMEDATA_INGAME,
                     K::SET_GAMEDATA, K::SET_GAMEDATA_TITLE_GUEST};
  // Each body goes through each kind, so a reply is also tried where its fields mean nothing.
  for (const std::string& body : bodies) {
    for (const K kind : kinds) {
      if (TorvaneDefine::IsGameDataKind(kind)) {
        ServerGameDataManager::_this->Request(kind, body, {});
      } else {
        TorvaneManager::_this->Recieve(kind, body, {});
      }
    }
  }
  // Garbage through the wire too, down to its framing.
  server.On("5_get_gamedata.php",
            [](const Json&) { return std::string("ret=1,size=8,data=\x01\x02\x03\x04\x05\x06\x07\x08"); });
  ServerGameDataManager::_this->Send(K::GET_GAMEDATA);
  Settle();
  // The old files must have the same bytes, and the equal count then rules out any new file.
  const auto after = Files();
  for (const auto& [name, bytes] : before)
    EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name;
  EXPECT_EQ(after.size(), before.size());
  EXPECT_FALSE(data->IsSceneLoadAsked());
}

}  // namespace
}  // namespace squeeze
