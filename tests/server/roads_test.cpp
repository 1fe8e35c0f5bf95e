/*
 * Follows the roads from the title to a game whose save agrees with the server's, on a fake server
 * that keeps one save and its version. Search, sign-up and login come first; then the client
 * either uploads its files or downloads the server's, depending on whether its own set is whole
 * and its version matches. The handlers of the fixture share the account, the save and the
 * version, so what one start uploads is what the next one finds. Further tests cover failed
 * writes, backups, adopting another account and withdrawal. The order of the pages asked for is
 * the main evidence of the road taken.
 */
#include <filesystem>

#include "core/save/combined_save.h"
#include "server/server_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;
using K = SERVER_STATE;

// The account pages as a server keeps them: one guest account, bound to the device that signed it up.
class RoadsTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // Adds the field that every reply needs and frames the text. The handlers take a copy of it,
    // as they outlive this function.
    auto reply = [](Json json) {
      json["err_no"] = "0";
      return protocol::FrameReply(WriteJson(json));
    };
    server.On("2_search.php", [=, this](const Json& request) {
      std::lock_guard lock(mutex);
      // A platform id that never signed up gets result 10, on which the client goes on to the
      // sign-up.
      if (!account.contains(request.value("platform_id", ""))) return reply({{"result", "10"}});
      return reply({{"result", "1"}, {"user_id", "7"}});
    });
    server.On("2_signup.php", [=, this](const Json& request) {
      std::lock_guard lock(mutex);
      account.insert(request.value("platform_id", ""));
      return reply({{"result", "1"}, {"user_id", "7"}});
    });
    server.On("3_app_login.php", [=, this](const Json& request) {
      std::lock_guard lock(mutex);
      Json saves = Json::array();
      // Before the first upload the list is empty. Later it names the asking device as the holder
      // of the save, so in these tests only the version or the state of the files can make a login
      // download.
      if (!save.is_null())
        saves.push_back({{"device_id", request.value("device_id", "")}, {"save_version", version}});
      return reply({{"result", "1"},
                    {"manager_count", "0"},
                    {"push_game", "1"},
                    {"push_marketing", "0"},
                    {"config_data", Json::array({{{"type", "21"},
                                                  {"value1", "1"},
                                                  {"value2", ""},
                                                  {"start", "2026-01-01 00:00:00"},
                                                  {"end", "2099-01-01 00:00:00"}}})},
                    {"datetime", "2026-06-01 10:00:00"},
                    {"ads_remove", "0"},
                    {"game_data", saves}});
    });
    server.On("5_set_gamedata.php", [=, this](const Json& request) {
      std::lock_guard lock(mutex);
      save = request["game_data"];
      // Versions run v1, v2 and so on, one for each upload.
      version = "v" + std::to_string(++uploads);
      return reply({{"result", "1"}, {"save_version", version}});
    });
    server.On("5_get_gamedata.php", [=, this](const Json&) {
      std::lock_guard lock(mutex);
      // With nothing uploaded yet there is no save to hand out, and the result is 104.
      if (save.is_null()) return reply({{"result", "104"}});
      return reply({{"result", "1"}, {"game_data", save}, {"save_version", version}});
    });
  }

  // The title's guest road, from the touch.
  void StartAsGuest() {
    // Drops the pages of earlier starts, so that Pages() lists this start alone.
    server.Forget();
    if (SaveFiles::Exists(SaveFiles::kAppFile) && SaveFiles::Exists("save0")) {
      // The device record is read from disk again, as on a real start, so a test that changes it
      // in memory has to save it first.
      app->LoadSaveData();
      TorvaneManager::_this->Send(K::SEARCH);
    } else {
      LoginManager::_this->GuestLogin();
    }
    Settle();
  }

  std::mutex mutex;
  std::set<std::string> account;
  Json save;
  std::string version;
  int uploads = 0;
};

TEST_F(RoadsTest, AFirstStartMakesTheAccountAndUploadsTheNewGame) {
  StartAsGuest();
  // The sign-up appears only because the search found no account. The login then lists no save, so
  // the new game is uploaded and becomes v1.
  EXPECT_THAT(server.Pages(),
              ElementsAre("2_search.php", "2_signup.php", "3_app_login.php", "5_set_gamedata.php"));
  EXPECT_EQ(app->_savedAppData._strUserID, "7");
  EXPECT_EQ(app->_savedAppData._strSaveVersion, "v1");
  EXPECT_TRUE(data->IsSceneLoadAsked());
  EXPECT_TRUE(TorvaneManager::_bCoupon);
  EXPECT_EQ(app->_savedAppData._iPushMarketing, 0);
  EXPECT_TRUE(save.contains("save0"));
  // Nothing was there to keep.
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Get() / "backup"));
}

TEST_F(RoadsTest, ALaterStartUploadsOnlyAWholeLocalSet) {
  StartAsGuest();
  const std::string saved = *ReadFile(SaveFiles::PathOf("save0"));
  // The third page tells the road: set uploads the local game, get fetches the server's. A null
  // stands for a device without a game, which goes through the guest login.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* exchange;
  };
  // The cases run on one account in turn, each from the state the one before left. The first
  // uploads again and raises the version to v2, which the later ones then find on the server.
  const Case cases[] = {
      {"the same device and version", [] {}, "5_set_gamedata.php"},
      {"save0 lost",
       [] {
         std::filesystem::remove(SaveFiles::PathOf("save0"));
         // The device record goes as well, yet no sign-up follows, as the server still knows the
         // platform id.
         std::filesystem::remove(SaveFiles::PathOf(SaveFiles::kAppFile));
       },
       nullptr},
      {"save0 damaged", [] { ASSERT_TRUE(WriteFileSafely(SaveFiles::PathOf("save0"), "{\"_iGold\":")); },
       "5_get_gamedata.php"},
      {"another version",
       [this] {
         // The files are whole here; the version alone differs from the server's, and that is
         // enough for a download.
         app->_savedAppData._strSaveVersion = "old";
         ASSERT_TRUE(app->SaveData());
       },
       "5_get_gamedata.php"},
  };
  for (const Case& c : cases) {
    c.prepare();
    StartAsGuest();
    if (!c.exchange) {
      // Without a game on the device the title asks for a login, and the guest is found again.
      EXPECT_THAT(server.Pages(), ElementsAre("2_search.php", "3_app_login.php", "5_get_gamedata.php"))
          << c.name;
    } else {
      EXPECT_THAT(server.Pages(), ElementsAre("2_search.php", "3_app_login.php", c.exchange)) << c.name;
    }
    // Whichever way the exchange went, save0 ends up with the bytes of the first start and the
    // record with the server's current version.
    EXPECT_EQ(*ReadFile(SaveFiles::PathOf("save0")), saved) << c.name;
    EXPECT_EQ(app->_savedAppData._strSaveVersion, version) << c.name;
    // Clears the mark that a damaged file leaves, so that the next case does not start with it.
    for (const std::string_view name : SaveFiles::kGameFiles) SaveFiles::ForgetBadFile(name);
  }
}

TEST_F(RoadsTest, ADamagedSetIsKeptAndThePlayerToldBeforeTheServersCopyPlays) {
  StartAsGuest();
  const std::string saved = *ReadFile(SaveFiles::PathOf("save0"));
  const std::string damaged = "{\"_iGold\":";
  ASSERT_TRUE(WriteFileSafely(SaveFiles::PathOf("save0"), damaged));
  data->SetGold(4242);  // only in memory, so that the load of the installed files shows
  // Only the messages of the next start are to be counted.
  popups.clear();
  StartAsGuest();

  EXPECT_EQ(*ReadFile(SaveFiles::PathOf("save0")), saved);
  // The unreadable file is kept as it was.
  std::vector<std::string> kept;
  for (const auto& folder : std::filesystem::directory_iterator(dataFolder.Get() / "backup"))
    kept.push_back(ReadFile(folder.path() / SaveFiles::PathOf("save0").filename()).value_or(""));
  EXPECT_THAT(kept, testing::Contains(damaged));
  // The game goes on only once the player has read why.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].message, ExcelDataManager::Get().GetGameText("save_restored_from_server"));
  // The server's copy is on disk by now, but the game in memory is still the old one. Pressing ok
  // loads the files, and the 4242 disappears.
  EXPECT_EQ(data->GetGold(), 4242);
  popups[0].ok();
  EXPECT_NE(data->GetGold(), 4242);
}

TEST_F(RoadsTest, InstallWritesTheFilesBeforeTheVersion) {
  StartAsGuest();
  Json other = save;
  // A value that the local game does not have, so that the installed file can be told from the old
  // one.
  other["save0"]["_iWaffle"] = 77;
  const std::string before = app->_savedAppData._strSaveVersion;
  // The device record cannot be written: the game files are new, and the old version beside them makes the
  // next login download again.
  SetWriteFaultForTests([](const Path& file, WriteStep) { return file.filename() == "save_app_data.sav"; });
  // The game files go first and the version last. In the reverse order a failure in between would
  // leave the new version beside the old game, and the next login would take them for a match and
  // upload the old game over the server's.
  ServerGameDataManager::_this->Install(other, "v9");
  // Writes have to work again before the part below, where the refusal alone must keep the files
  // as they are.
  SetWriteFaultForTests(nullptr);
  app->LoadSaveData();
  EXPECT_EQ(app->_savedAppData._strSaveVersion, before);
  EXPECT_EQ(ReadJson(*ReadFile(SaveFiles::PathOf("save0")))->at("_iWaffle"), 77);

  // A set that is not a game changes nothing at all.
  const auto files = Files();
  // A set without save0, a save0 with an empty map list, and a list in place of an object. Each is
  // refused before a file is touched, and the player gets one message.
  for (const Json& bad : {Json{{"save_juice", Json::object()}},
                          Json{{"save0", {{"_listMapData", Json::array()}}}}, Json::array()}) {
    popups.clear();
    EXPECT_FALSE(ServerGameDataManager::_this->Install(bad, "v10"));
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(popups.size(), 1u);
  }
}

TEST_F(RoadsTest, AFirstStartKeepsTheFilesItReplaces) {
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  // Without the device record the start counts as a first one although a played game lies on the
  // disk. The files are compared with a listing made after this removal, so the record is not
  // expected in the backup.
  std::filesystem::remove(SaveFiles::PathOf(SaveFiles::kAppFile));
  const auto before = Files();
  StartAsGuest();
  std::vector<Path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Get() / "backup"))
    kept.push_back(entry.path());
  // One start makes one backup folder.
  ASSERT_EQ(kept.size(), 1u);
  for (const auto& [name, bytes] : before)
    if (name.ends_with(".sav")) {
      EXPECT_EQ(ReadFile(kept[0] / name), bytes) << name;
    }
}

TEST_F(RoadsTest, ATitleRequestWithoutAReplyOffersAFreshStart) {
  WWWManager::_fTimeout = 0.3f;
  server.On("1_issue.php", Json{{"result", "0"}, {"err_no", "0"}});
  OpenTitle();
  // The delay is set after the title has opened, so it is the guest login's request that runs into
  // the limit of 0.3 s.
  server.Stall(1000);
  LoginManager::_this->GuestLogin();
  Settle();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].message, texts->GetGameText("server_connect_fail_text"));
  popups[0].ok();
  Step();
  // Accepting the message tears the title down; its manager is gone one step later.
  EXPECT_FALSE(TorvaneManager::_this);
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

TEST_F(RoadsTest, ALinkedProfilesAccountIsOnlyAdoptedWithItsSave) {
  StartAsGuest();
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  const std::string own = app->_savedAppData._strUserID;
  // This device's own game with one value changed, so a 5 in save0 later proves that the other
  // account's save was installed.
  Json theirs = CombinedSave::GetGameDataToJson();
  theirs["save0"]["_iWaffle"] = 5;
  bool serve = false;
  // These replies replace those of the fixture: the search now finds account 42, and the login
  // offers its save as w1.
  server.On("2_search.php", Json{{"result", "1"},
                                 {"err_no", "0"},
                                 {"user_id", "42"},
                                 {"user_name", "Mina"},
                                 {"user_level", "5"},
                                 {"frn_name", "Sunny"}});
  server.On("3_app_login.php",
            Json{{"result", "1"},
                 {"err_no", "0"},
                 {"manager_count", "0"},
                 {"push_game", "1"},
                 {"push_marketing", "1"},
                 {"config_data", Json::array()},
                 {"datetime", "2026-06-01 10:00:00"},
                 {"ads_remove", "0"},
                 {"game_data", Json::array({{{"device_id", "x"}, {"save_version", "w1"}}})}});
  server.On("5_get_gamedata.php", [&](const Json&) {
    // Built anew at each request, so that flipping serve turns the refusal into the save without
    // another handler.
    const Json reply =
        serve ? Json{{"result", "1"}, {"err_no", "0"}, {"game_data", theirs}, {"save_version", "w1"}}
              : Json{{"result", "0"}, {"err_no", "99"}};
    return protocol::FrameReply(WriteJson(reply));
  });

  // The check asks about the account that the profile found, not this device's.
  LoginManager::_this->GoogleLoginAtMenuSetting();
  Settle();
  EXPECT_EQ(server.Last("5_get_gamedata.php")["user_id"], "42");
  // The player takes it, but its save does not arrive: this device's account stays, and so do its uploads.
  server.Forget();
  TorvaneManager::_this->SendLogin_Ingame("42");
  Settle();
  EXPECT_EQ(server.Last("3_app_login.php")["user_id"], "42");
  EXPECT_EQ(server.Last("5_get_gamedata.php")["user_id"], "42");
  // The login and the download already asked as 42, but the id on the device changes only with an
  // installed save. Had it changed earlier, the upload below would have put this device's game
  // over the save of 42.
  EXPECT_EQ(app->_savedAppData._strUserID, own);
  ServerGameDataManager::_this->SaveGameDataToServer();
  Settle();
  EXPECT_EQ(server.Last("5_set_gamedata.php")["user_id"], own);

  // Once its save is installed, the account is this device's.
  serve = true;
  // The same call as before; only the server's answer differs, and now the id, the version and the
  // game change together.
  TorvaneManager::_this->SendLogin_Ingame("42");
  Settle();
  EXPECT_EQ(app->_savedAppData._strUserID, "42");
  EXPECT_EQ(app->_savedAppData._strSaveVersion, "w1");
  EXPECT_EQ(app->_savedAppData._strConnectedPlatformType, "2");
  EXPECT_EQ(ReadJson(*ReadFile(SaveFiles::PathOf("save0")))->at("_iWaffle"), 5);
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

TEST_F(RoadsTest, WithdrawalRemovesTheGameAndItsCopiesButNotTheDevice) {
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  // With the record gone the next start replaces the played game and so makes a backup, which
  // gives the withdrawal a copy to remove.
  std::filesystem::remove(SaveFiles::PathOf(SaveFiles::kAppFile));
  StartAsGuest();
  ASSERT_TRUE(std::filesystem::exists(dataFolder.Get() / "backup"));
  // Kept to compare afterwards: the device's id must outlast the removal, and it is also what the
  // leave request carries.
  const std::string device = app->_appData._strUUID;
  server.On("8_leave.php", Json{{"result", "1"}, {"err_no", "0"}});
  TorvaneManager::_this->Leave();
  Settle();
  for (const std::string& name : SaveSetNames()) EXPECT_FALSE(SaveFiles::Exists(name)) << name;
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Get() / "backup"));
  EXPECT_EQ(AppDataManager::DeviceId(), device);
  EXPECT_EQ(server.Last("8_leave.php")["device_id"], device);
}

}  // namespace
}  // namespace squeeze
