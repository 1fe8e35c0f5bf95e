#include <filesystem>

#include "backend/server.h"
#include "server/server_test.h"
#include "story/stage/event_input_manager.h"

namespace squeeze {
namespace {

using testing::ElementsAre;
using K = SERVER_STATE;

// The game's client against the game's own server, from the title on.
class RealServerTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    Start();
    WWWManager::onPost = [this](const std::string& page) { sent.push_back(page); };
  }
  void TearDown() override {
    WWWManager::onPost = nullptr;
    backend.reset();
    ServerTest::TearDown();
  }

  void Start(backend::ServerSettings settings = {}) {
    backend.reset();
    backend.emplace(backend::ServerOptions{
        .dataFolder = database.Get(), .port = port, .settings = settings, .log = [](std::string_view) {}});
    port = backend->Port();
    TorvaneDefine::SetServer(backend->Address());
  }

  // The title's check, then what a touch on it starts.
  void Title() {
    sent.clear();
    TorvaneManager::_this->Send(K::ISSUE);
    Settle();
  }
  void Touch() {
    sent.clear();
    if (SaveFiles::Exists(SaveFiles::kAppFile) && SaveFiles::Exists("save0")) {
      TorvaneManager::_this->Send(K::SEARCH);
    } else {
      LoginManager::_this->GuestLogin();
    }
    Settle();
  }

  TemporaryFolder database;
  int port = 0;
  std::optional<backend::Server> backend;
  std::vector<std::string> sent;
};

TEST_F(RealServerTest, FirstStartSecondStartAndLostFilesRestored) {
  OpenTitle();
  Title();
  EXPECT_THAT(sent, ElementsAre("1_issue.php", "1_update.php"));
  EXPECT_EQ(app->_appData._strGameSvr, backend->Address());
  Touch();
  EXPECT_THAT(sent, ElementsAre("2_search.php", "2_signup.php", "3_app_login.php", "5_set_gamedata.php"));
  EXPECT_TRUE(data->IsSceneLoadAsked());
  const std::string first = app->_savedAppData._strSaveVersion;
  EXPECT_FALSE(first.empty());

  // A save point in the game.
  data->SetGold(4321);
  ASSERT_TRUE(data->SaveDataToServer());
  Settle();
  EXPECT_NE(app->_savedAppData._strSaveVersion, first);
  const std::string saved = *ReadFile(SaveFiles::PathOf("save0"));

  // The next start uploads what the device holds.
  Touch();
  EXPECT_THAT(sent, ElementsAre("2_search.php", "3_app_login.php", "5_set_gamedata.php"));

  // Every game file lost, or save0 damaged: the server's copy comes back.
  for (const bool damaged : {false, true}) {
    if (damaged) {
      ASSERT_TRUE(WriteFileSafely(SaveFiles::PathOf("save0"), "{\"_iGold"));
    } else {
      for (const std::string_view name : SaveFiles::kGameFiles)
        std::filesystem::remove(SaveFiles::PathOf(name));
    }
    Touch();
    EXPECT_THAT(sent, ElementsAre("2_search.php", "3_app_login.php", "5_get_gamedata.php")) << damaged;
    EXPECT_EQ(*ReadFile(SaveFiles::PathOf("save0")), saved) << damaged;
    // Lost files come back unannounced; a damaged one is kept, and the player is told.
    EXPECT_EQ(popups.size(), damaged ? 1u : 0u) << damaged;
    SaveFiles::ForgetBadFile("save0");
  }
}

TEST_F(RealServerTest, ANoticeOrARequiredUpdateStopsTheTitle) {
  OpenTitle();
  Start({.noticeUrl = "https://example.org/notice", .noticeQuits = true});
  Title();
  EXPECT_THAT(sent, ElementsAre("1_issue.php"));
  Start({.minimumVersion = "99.0", .updateUrl = "https://example.org/store"});
  app->_appData._strGameSvr = "";
  Title();
  EXPECT_THAT(sent, ElementsAre("1_issue.php", "1_update.php"));
  // The update prompt is the only thing shown, and the game learns no server to go on with.
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(app->_appData._strGameSvr, "");
}

TEST_F(RealServerTest, TheServerDownAtTheTitleOffersAFreshStart) {
  backend.reset();
  OpenTitle();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].message, texts->GetGameText("server_connect_fail_text"));
}

TEST_F(RealServerTest, AFailedSaveIsRetried) {
  Title();
  Touch();
  const std::string before = app->_savedAppData._strSaveVersion;
  backend.reset();
  data->SetGold(99);
  ASSERT_TRUE(data->SaveDataToServer());
  // The watchdog gives up on the upload.
  Settle();
  Wait(9);
  EXPECT_FALSE(NetworkManager::_this->IsProgressBarShown());
  EXPECT_EQ(app->_savedAppData._strSaveVersion, before);
  // The server is back on the same address, and the player retries.
  Start();
  data->SaveFailPopupResult(1);
  Settle();
  EXPECT_NE(app->_savedAppData._strSaveVersion, before);
  EXPECT_EQ(backend->Port(), port);
}

TEST_F(RealServerTest, ANameInAnyScriptComesBackFromTheServerAsTyped) {
  Title();
  Touch();
  for (const std::string name : {"Mia", "하나", "はなこ", "花子", "ハナ子"}) {
    // What the name dialog keeps of the typing, mark-up and all.
    const std::string kept =
        EventInputManager::Filter("[ff0000]" + name + " !*<>", EventInputManager::CharacterSet::Name);
    data->GetUserInfoData()._strUserName = kept;
    ASSERT_TRUE(data->SaveDataToServer());
    Settle();
    for (const std::string_view file : SaveFiles::kGameFiles)
      std::filesystem::remove(SaveFiles::PathOf(file));
    data->GetUserInfoData()._strUserName.clear();
    Touch();
    EXPECT_THAT(sent, ElementsAre("2_search.php", "3_app_login.php", "5_get_gamedata.php")) << name;
    ASSERT_TRUE(data->LoadData());
    EXPECT_EQ(data->GetUserInfoData()._strUserName, name);
  }
}

}  // namespace
}  // namespace squeeze
