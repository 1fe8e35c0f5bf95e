/*
 * Follows a saved game between the device's files, the profile's cloud save and the game server.
 * The fixture signs in and scripts a server that has no save, so a request for the game falls back
 * to the cloud copy, installs it and uploads it. The tests take that path from the title and
 * inside the game, then with missing saves, failing opens, damaged text and writes that break off.
 * The server answers on its own thread, so a test sends, calls Settle, and then reads files,
 * popups and pages.
 */
#include <filesystem>

#include "core/save/combined_save.h"
#include "engine/platform/cloud_saves.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "server/app_data_manager.h"
#include "server/server_test.h"
#include "server/services/google_play_games_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/special_popups.h"

namespace squeeze {
namespace {

using testing::ElementsAre;
using K = SERVER_STATE;

// A server that holds no save for the account, and takes the uploads; and the profile's saved game, which
// only a test writes.
class CloudSaveTest : public ServerScreenTest {
 protected:
  void SetUp() override {
    ServerScreenTest::SetUp();
    // Adds err_no 0 to each scripted answer, so that the result number alone decides what the
    // client does, and frames the text as the client expects it from the wire.
    auto reply = [](Json json) {
      json["err_no"] = "0";
      return protocol::FrameReply(WriteJson(json));
    };
    // Result 104 with no error means that the account has no save; this is what turns the client
    // to the profile's saved game.
    server.On("5_get_gamedata.php", [=](const Json&) { return reply({{"result", "104"}}); });
    server.On("5_set_gamedata.php", [=, this](const Json& request) {
      // This runs on the server's thread, hence the lock. The tests read uploaded after Settle,
      // when the upload has been answered.
      std::lock_guard lock(mutex);
      uploaded = request;
      return reply({{"result", "1"}, {"save_version", "v9"}});
    });
    server.On("3_app_login.php", [=](const Json&) { return reply({{"result", "0"}}); });
    ASSERT_TRUE(SignIn());
  }

  bool SignIn() {
    // The flag is read straight after Login with no Step between, so this works only while Login
    // calls back before it returns.
    bool signedIn = false;
    GooglePlayGamesManager::_this->Login({&Root(), [&](bool bSuccess) { signedIn = bSuccess; }});
    return signedIn;
  }

  // A played game written to the profile, then the device's files gone, as after a reinstall.
  std::string WriteCloudSaveAndReinstall() {
    PlayALittle();
    EXPECT_TRUE(data->WriteSaveSet());
    // The text is built while the save files still exist. Tests later compare it with what the
    // same function gives after an install, so both sides have the same form.
    const std::string text = WriteJson(CombinedSave::GetGameDataToJson());
    bool written = false;
    GooglePlayGamesManager::_this->SaveToCloud(text, {&Root(), [&] { written = true; }});
    EXPECT_TRUE(written);
    // Removing a file that does not exist returns false and throws nothing, so a name the short
    // game never wrote does no harm.
    for (const std::string& name : SaveSetNames()) std::filesystem::remove(SaveFiles::PathOf(name));
    return text;
  }

  std::string CloudError(const std::string& key) const {
    return tables->FindLocalizationData_GoogleCloudErrorLog(Language::English, key);
  }

  std::mutex mutex;
  Json uploaded;
};

TEST_F(CloudSaveTest, AnAccountThatSignedInByTheProfileIsTheProfilesAfterTheTitlesInstall) {
  WriteCloudSaveAndReinstall();
  // A stale id of another type, 3, is put in the record, so the checks below show that the install
  // replaces both the type and the id. A guest's record of type 1 keeps its type instead, as the
  // next test shows.
  app->SetPlatformIDAndType("an older id", "3");
  data->SetActionLoadGame(false);
  ServerGameDataManager::_this->Send(K::GET_GAMEDATA);
  Settle();
  EXPECT_EQ(app->_savedAppData._strConnectedPlatformType, "2");
  EXPECT_EQ(app->_savedAppData._strPlatformID, GooglePlayGamesManager::_this->GetUserID());
}

TEST_F(CloudSaveTest, TheTitleInstallsTheProfilesSaveWhenTheServerHasNone) {
  const std::string cloud = WriteCloudSaveAndReinstall();
  data->SetActionLoadGame(false);
  ServerGameDataManager::_this->Send(K::GET_GAMEDATA);
  Settle();
  EXPECT_THAT(server.Pages(), ElementsAre("5_get_gamedata.php", "5_set_gamedata.php"));
  // The files are the profile's and the version is the upload's. The account, a guest's, stays the guest's:
  // the server knows it by the device and not by the profile.
  EXPECT_EQ(WriteJson(CombinedSave::GetGameDataToJson()), cloud);
  EXPECT_EQ(WriteJson(uploaded["game_data"]), cloud);
  EXPECT_EQ(app->_savedAppData._strConnectedPlatformType, "1");
  EXPECT_EQ(app->_savedAppData._strSaveVersion, "v9");
  EXPECT_TRUE(data->IsSceneLoadAsked());
  EXPECT_TRUE(popups.empty());
  // The saved game is only read: it is what the test wrote.
  EXPECT_EQ(CloudSaves::Read(GooglePlayGamesManager::_this->GetUserID(), "game_save_data"), cloud);
}

TEST_F(CloudSaveTest, TheTitleWithoutAProfileSaveSignsOutAndStartsAgain) {
  OpenTitle();
  // Opening the title can ask for pages and show popups of its own; both records are emptied so
  // that the counts below start here.
  server.Forget();
  popups.clear();
  app->_savedAppData._strPlatformID = GooglePlayGamesManager::_this->GetUserID();
  ServerGameDataManager::_this->Send(K::GET_GAMEDATA);
  Settle();
  EXPECT_THAT(server.Pages(), ElementsAre("5_get_gamedata.php"));
  // The first popup says that the cloud holds no data. The second gives error 0 with the platform
  // id under it, and its ok action is the one that signs out and starts the title again.
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0].message, ExcelDataManager::GameText("cloud_no_data"));
  EXPECT_EQ(popups[1].message, CloudError("0") + "\n" + app->_savedAppData._strPlatformID);
  ASSERT_TRUE(popups[1].ok);
  popups[1].ok();
  // The restart replaces the scene's managers during these steps. From here on the test goes
  // through GameDataManager::_this, since data belonged to the title that went.
  Step(3);
  // The title is started again, and its managers with it: the sign-out is in the settings.
  EXPECT_EQ(Settings::GetInt(std::string(LoginManager::kSignedInKey)), 0);
  // The save's manager of the title that went is gone with it; the new title's has asked for no game.
  EXPECT_TRUE(!GameDataManager::_this || !GameDataManager::_this->IsSceneLoadAsked());
  EXPECT_FALSE(SaveFiles::Exists("save0"));
}

TEST_F(CloudSaveTest, LinkingInTheGameAsksToLoadTheProfilesSaveOrSaysThereIsNone) {
  PopupEtcManager& etc = AddPopupEtcManager(*screen);
  Step();
  enum Answer { kYes, kNo, kBackKey };
  // One row for each way the question can end. Yes adds the login request and keeps the profile
  // signed in; No and the back key send nothing more and sign out. The row without a save is never
  // asked, so its answer shows in the trace alone.
  struct Case {
    bool present;
    Answer answer;
    std::vector<std::string> pages;
    bool signedInAfter;
  };
  const Case cases[] = {
      {true, kYes, {"5_get_gamedata.php", "3_app_login.php"}, true},
      {true, kNo, {"5_get_gamedata.php"}, false},
      {true, kBackKey, {"5_get_gamedata.php"}, false},
      {false, kNo, {"5_get_gamedata.php"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "present " << c.present << ", answer " << c.answer);
    // The rows that end signed out would leave the next one without a profile, so each round signs
    // in afresh.
    ASSERT_TRUE(SignIn());
    const std::string id = GooglePlayGamesManager::_this->GetUserID();
    const Path file = CloudSaves::Folder() / id / "game_save_data";
    // The file of an earlier round must go first, or the row without a save would find one.
    std::filesystem::remove(file);
    if (c.present) {
      // An object with a bare save0 is enough to bring up the question. The name, level and
      // franchise shown come from the arguments of DataCheck_Server, so level "7" appears as "Lv
      // 7".
      ASSERT_TRUE(WriteFileSafely(file, WriteJson(Json{{"save0", Json::object()}})));
    }
    popups.clear();
    server.Forget();
    ServerGameDataManager::_this->DataCheck_Server("42", "Mina", "7", "Sunny Stands");
    Settle();
    GoogleData_Load_00& load = *etc._scrGoogleDataLoad00;
    if (c.present) {
      // The popup opens with a tween, so it gets some frames before its state and labels are read.
      Step(30);
      ASSERT_TRUE(load._tween->IsShown());
      EXPECT_EQ(load._labelName->Text(), "Mina");
      EXPECT_EQ(load._labelLevel->Text(), "Lv 7");
      EXPECT_EQ(load._labelFrnName->Text(), "Sunny Stands");
      EXPECT_EQ(load._labelText_1->Text(), ExcelDataManager::GameText("account_saved_game"));
      if (c.answer == kYes) load.ButtonYes();
      if (c.answer == kNo) load.ButtonNo();
      // The back key has to end as No does: the popup closes, no login is sent and the profile is
      // signed out.
      if (c.answer == kBackKey) back->PlayAction();
      Settle();
      EXPECT_FALSE(load._tween->IsShown());
      EXPECT_TRUE(popups.empty());
    } else {
      EXPECT_FALSE(load._tween->IsShown());
      ASSERT_EQ(popups.size(), 2u);
      // The wording differs from the title's: error 1 instead of 0, and the id in brackets.
      EXPECT_EQ(popups[1].message, CloudError("1") + "\n(" + id + ")");
      popups[1].ok();
    }
    EXPECT_EQ(server.Pages(), c.pages);
    EXPECT_EQ(GooglePlayGamesManager::_this->IsLogin(), c.signedInAfter);
  }
}

TEST_F(CloudSaveTest, AfterLoadingAProfileInTheGameItsSaveIsInstalledOnlyWhenThere) {
  // The round without a save runs first. The other one installs a game, and the save0 it leaves
  // would break the check that no such file exists.
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present);
    ASSERT_TRUE(SignIn());
    const std::string cloud = present ? WriteCloudSaveAndReinstall() : "";
    if (!present)
      std::filesystem::remove(CloudSaves::Folder() / GooglePlayGamesManager::_this->GetUserID() /
                              "game_save_data");
    server.Forget();
    popups.clear();
    // This is the account whose game is being taken over. The upload carries 42 as user_id, and
    // the record holds 42 once the install is done; without a cloud save nothing is uploaded.
    ServerGameDataManager::_this->_strPendingUserID = "42";
    data->SetActionLoadGame(false);
    ServerGameDataManager::_this->Send(K::GET_GAMEDATA_INGAME);
    Settle();
    if (present) {
      EXPECT_THAT(server.Pages(), ElementsAre("5_get_gamedata.php", "5_set_gamedata.php"));
      EXPECT_EQ(WriteJson(CombinedSave::GetGameDataToJson()), cloud);
      EXPECT_EQ(uploaded.value("user_id", ""), "42");
      EXPECT_EQ(app->_savedAppData._strUserID, "42");
      EXPECT_TRUE(data->IsSceneLoadAsked());
    } else {
      EXPECT_THAT(server.Pages(), ElementsAre("5_get_gamedata.php"));
      ASSERT_EQ(popups.size(), 1u);
      EXPECT_EQ(popups[0].message, ExcelDataManager::GameText("cloud_no_data"));
      EXPECT_FALSE(SaveFiles::Exists("save0"));
    }
  }
}

TEST_F(CloudSaveTest, AnInstallCutShortLeavesNoHalfGameAndTheNextStartInstallsAgain) {
  const std::string cloud = WriteCloudSaveAndReinstall();
  // The old game of the device, which a cut-short install must leave whole.
  ASSERT_TRUE(WriteFileSafely(SaveFiles::PathOf("save0"), "{}"));
  // The app's record is left out of the comparison because an install also writes to it, to change
  // the version. What must stay whole is the set of game files.
  const auto gameFiles = [this] {
    auto files = Files();
    files.erase(SaveFiles::PathOf(SaveFiles::kAppFile).filename());
    return files;
  };
  const auto before = gameFiles();
  int renames = 0;
  // Renames 1 and 2 pass, while the third and those after it fail. The step is tested before the
  // counter goes up, so other write steps do not count. The install thus breaks off with some
  // renames already done, the state that would show a half-replaced game.
  SetWriteFaultForTests(
      [&](const Path&, WriteStep step) { return step == WriteStep::Rename && ++renames > 2; });
  data->SetActionLoadGame(false);
  ServerGameDataManager::_this->Send(K::GET_GAMEDATA);
  Settle();
  // The hook refers to a local counter, and the second install below must run without faults, so
  // it is cleared here.
  SetWriteFaultForTests(nullptr);
  EXPECT_EQ(gameFiles(), before);
  // The version stays empty and nothing is uploaded, so the server is not given a game that the
  // device failed to store.
  EXPECT_EQ(app->_savedAppData._strSaveVersion, "");
  EXPECT_THAT(server.Pages(), ElementsAre("5_get_gamedata.php"));
  EXPECT_FALSE(data->IsSceneLoadAsked());
  // The next start asks the server again, which still has nothing, and the same install runs whole.
  server.Forget();
  ServerGameDataManager::_this->Send(K::GET_GAMEDATA);
  Settle();
  EXPECT_THAT(server.Pages(), ElementsAre("5_get_gamedata.php", "5_set_gamedata.php"));
  EXPECT_EQ(WriteJson(CombinedSave::GetGameDataToJson()), cloud);
  EXPECT_TRUE(data->IsSceneLoadAsked());
}

TEST_F(CloudSaveTest, ASavedGameThatFailsToOpenShowsTheServicesErrorAndRunsNothing) {
  // The reason is the key of the text in the error table, and an empty one means that the load
  // ends without a popup, as for 0 and -5. Of these rows, only kInternalError signs the profile
  // out.
  struct Case {
    int status;
    const char* reason;  // "" when nothing is shown
    bool signedInAfter;
  };
  const Case cases[] = {
      {CloudSaves::kTimeOut, "-1", true},
      {CloudSaves::kInternalError, "-2", false},
      {CloudSaves::kAuthenticationError, "-3", true},
      {CloudSaves::kBadInput, "-4", true},
      {0, "", true},
      {-5, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    ASSERT_TRUE(SignIn());
    const std::string id = GooglePlayGamesManager::_this->GetUserID();
    popups.clear();
    bool ran = false;
    CloudSaves::FailNextOpen(c.status);
    // The failure is handled before LoadFromCloud returns, so no Settle is needed. IsProcessing
    // has to be false again afterwards, although the caller's action did not run.
    GooglePlayGamesManager::_this->LoadFromCloud({&Root(), [&](std::string) { ran = true; }});
    EXPECT_FALSE(ran);
    EXPECT_FALSE(GooglePlayGamesManager::_this->IsProcessing());
    EXPECT_EQ(GooglePlayGamesManager::_this->IsLogin(), c.signedInAfter);
    if (*c.reason == '\0') {
      EXPECT_TRUE(popups.empty());
      continue;
    }
    ASSERT_EQ(popups.size(), 1u);
    // An unknown key would give an empty reason and a popup that explains nothing, so the text
    // itself is checked before the message is.
    const std::string reason = tables->FindLocalizationData_GoogleErrorLog(Language::English, c.reason);
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(popups[0].message,
              fmt::format(fmt::runtime(ExcelDataManager::GameText("cloud_open_error")), reason, id));
  }
}

TEST_F(CloudSaveTest, EachProfileKeepsItsOwnSavedGameUnderPlainNames) {
  // A game that was never written reads as empty text, which is a value. A bad name, further down,
  // reads as no value at all, and callers can tell the two apart.
  EXPECT_EQ(CloudSaves::Read("pa", "game_save_data"), "");
  EXPECT_EQ(CloudSaves::Write("pa", "game_save_data", "A"), CloudSaves::kSuccess);
  EXPECT_EQ(CloudSaves::Write("pb", "game_save_data", "B"), CloudSaves::kSuccess);
  EXPECT_EQ(CloudSaves::Read("pa", "game_save_data"), "A");
  EXPECT_EQ(CloudSaves::Read("pb", "game_save_data"), "B");
  // Both names become parts of a file path, so an empty name, dots and either kind of slash are
  // refused in both places. Were "../pa" let through, a write for one profile could land in
  // another's folder; the last read shows that pa still has its "A".
  for (const char* bad : {"", "..", ".", "../pa", "a/b", "p\\a"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(CloudSaves::Open(bad, "game_save_data"), CloudSaves::kBadInput);
    EXPECT_EQ(CloudSaves::Open("pa", bad), CloudSaves::kBadInput);
    EXPECT_EQ(CloudSaves::Write(bad, "game_save_data", "X"), CloudSaves::kBadInput);
    EXPECT_FALSE(CloudSaves::Read("pa", bad));
  }
  EXPECT_EQ(CloudSaves::Read("pa", "game_save_data"), "A");
}

// The device's record kept the server's version of the game that was lost. While the profile's save goes
// in, the record on disk names none, so that a start killed at any file of it downloads again rather than
// uploading or playing what it finds; a saved game that is no game writes nothing and keeps the version.
TEST_F(CloudSaveTest, TheRecordNamesNoServerVersionWhileTheProfilesSaveIsInstalled) {
  // Reads the file and not the record in memory, as a start after a kill would. A missing record,
  // or one without the field, gives "?", so it cannot pass for the empty version that the test
  // expects.
  const auto versionOnDisk = [] {
    const std::optional<Json> record =
        ReadJson(ReadFile(SaveFiles::PathOf(SaveFiles::kAppFile)).value_or(""));
    return record ? record->value("_strSaveVersion", "?") : "?";
  };
  const std::string cloud = WriteCloudSaveAndReinstall();
  app->_savedAppData._strSaveVersion = "v1";
  app->SaveData();
  std::vector<std::string> atEachFile;
  // The write hook serves as a probe here: it returns false, so no write fails, and it notes the
  // version on disk at the rename of each game file. The record's own renames are skipped, since
  // they are what changes that version.
  SetWriteFaultForTests([&](const Path& file, WriteStep step) {
    if (step == WriteStep::Rename && file.stem() != SaveFiles::kAppFile)
      atEachFile.push_back(versionOnDisk());
    return false;
  });
  data->SetActionLoadGame(false);
  ServerGameDataManager::_this->Send(K::GET_GAMEDATA);
  Settle();
  SetWriteFaultForTests(nullptr);
  // One empty entry for each game file shows two things: each file was renamed once, and the
  // version was already blank on disk before the first of them.
  EXPECT_EQ(atEachFile, std::vector<std::string>(SaveFiles::kGameFiles.size(), ""));
  EXPECT_EQ(WriteJson(CombinedSave::GetGameDataToJson()), cloud);
  EXPECT_EQ(versionOnDisk(), "v9");

  const Path file = CloudSaves::Folder() / GooglePlayGamesManager::_this->GetUserID() / "game_save_data";
  // Three ways to be no game: text that is not JSON, an object without save0, and a save0 with
  // nothing in it but an empty map list.
  for (const char* notAGame : {"not a save", R"({"save_juice":{}})", R"({"save0":{"_listMapData":[]}})"}) {
    SCOPED_TRACE(notAGame);
    ASSERT_TRUE(WriteFileSafely(file, notAGame));
    // The version is set again for each text. That v1 survives shows that the text is judged
    // before the record is blanked.
    app->_savedAppData._strSaveVersion = "v1";
    app->SaveData();
    server.Forget();
    ServerGameDataManager::_this->Send(K::GET_GAMEDATA);
    Settle();
    EXPECT_EQ(versionOnDisk(), "v1");
    EXPECT_EQ(WriteJson(CombinedSave::GetGameDataToJson()), cloud);
    EXPECT_THAT(server.Pages(), ElementsAre("5_get_gamedata.php"));
  }
}

}  // namespace
}  // namespace squeeze
