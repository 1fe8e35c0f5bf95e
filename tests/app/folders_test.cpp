/*
 * Checks where the game keeps its files: the folders chosen from the environment, and the one-time
 * move of settings and state out of the old data folder. Environment changes variables and
 * restores them. OldInstallTest lays five files in the data folder before each test; the tests
 * then compare the files on disk, and what MoveOldInstall returns, with what should have moved.
 */
#include "app/folders.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/push/local_notifications.h"

namespace squeeze {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets the variables for the test's length, and puts back what was there.
class Environment {
 public:
  // A null value unsets the variable. The old value is copied into a string, since setenv may
  // invalidate the pointer from getenv; the name is kept as a bare pointer and must outlive the
  // object, as a literal does.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    _old.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Environment() {
    // Runs backwards so that a variable set twice ends with its first value: after /a and then /b,
    // the undo writes /a and then the original.
    for (auto it = _old.rbegin(); it != _old.rend(); ++it)
      it->second ? setenv(it->first, it->second->c_str(), 1) : unsetenv(it->first);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> _old;
};

TEST(FoldersTest, FollowTheVariablesOrTheUsualPlacesInTheHomeFolder) {
  struct Case {
    const char* data;
    const char* config;
    const char* state;
    Folders expected;
  };
  // An empty variable counts as unset.
  const Case cases[] = {
      {nullptr,
       nullptr,
       nullptr,
       {"/home/mina/.local/share/squeeze-and-sail", "/home/mina/.config/squeeze-and-sail",
        "/home/mina/.local/state/squeeze-and-sail"}},
      {"/d", "/c", "/s", {"/d/squeeze-and-sail", "/c/squeeze-and-sail", "/s/squeeze-and-sail"}},
      {"",
       "/c",
       "",
       {"/home/mina/.local/share/squeeze-and-sail", "/c/squeeze-and-sail",
        "/home/mina/.local/state/squeeze-and-sail"}},
  };
  for (const Case& given : cases) {
    Environment environment;
    environment.Set("HOME", "/home/mina");
    environment.Set("XDG_DATA_HOME", given.data);
    environment.Set("XDG_CONFIG_HOME", given.config);
    environment.Set("XDG_STATE_HOME", given.state);
    const Folders folders = Folders::Default();
    EXPECT_EQ(folders.data, given.expected.data);
    EXPECT_EQ(folders.config, given.expected.config);
    EXPECT_EQ(folders.state, given.expected.state);
  }
}

class OldInstallTest : public ::testing::Test {
 protected:
  OldInstallTest() {
    for (const auto& [name, text] : kOldFiles) EXPECT_TRUE(WriteFileSafely(folders.data / name, text));
  }
  // A fault left in place would reach into the next test, and its predicate refers to this
  // fixture; the destructor clears it even when an assertion ends the test early.
  ~OldInstallTest() override { SetWriteFaultForTests(nullptr); }

  static constexpr std::pair<const char*, const char*> kOldFiles[] = {
      {"settings.json", R"({"SystemLanguage":"ko"})"},
      {"analytics.jsonl", "{\"event\":\"open\"}\n"},
      {"analytics.jsonl.old", "{\"event\":\"first\"}\n"},
      {"notifications.json", "[]"},
      {"save_app_data.sav", "saved"}};

  // Must be declared before folders, whose initializer calls home.Get().
  TemporaryFolder home;
  const Folders folders{home.Get() / "share", home.Get() / "config", home.Get() / "state"};
};

TEST_F(OldInstallTest, MovesSettingsAndStateOnceAndLeavesTheSaves) {
  EXPECT_THAT(MoveOldInstall(folders),
              ElementsAre(folders.config / "settings.json", folders.state / "analytics.jsonl",
                          folders.state / "analytics.jsonl.old", folders.state / "notifications.json"));
  for (const auto& [name, text] : kOldFiles) {
    const bool save = std::string_view(name).ends_with(".sav");
    const Path now = save                                        ? folders.data
                     : std::string_view(name) == "settings.json" ? folders.config
                                                                 : folders.state;
    EXPECT_EQ(ReadFile(now / name), text) << name;
    // Presence in the data folder must equal save: the old copy of a moved file is gone, while the
    // save is still there.
    EXPECT_EQ(std::filesystem::exists(folders.data / name), save) << name;
  }
  EXPECT_THAT(MoveOldInstall(folders), IsEmpty());

  // The game then reads and writes them at their new places.
  Engine engine({.dataFolder = folders.data, .configFolder = folders.config, .stateFolder = folders.state});
  EXPECT_EQ(Settings::GetString("SystemLanguage"), "ko");
  EXPECT_EQ(LocalNotifications::File(), folders.state / "notifications.json");
  EXPECT_EQ(AppsFlyerManger::EventFile(), folders.state / "analytics.jsonl");
  EXPECT_EQ(Application::DataFolder(), folders.data);
}

TEST_F(OldInstallTest, AFileThatCannotMoveStaysWhereItWas) {
  // A newer settings file is already in place, and the state folder cannot be written.
  ASSERT_TRUE(WriteFileSafely(folders.config / "settings.json", R"({"SystemLanguage":"ja"})"));
  // The predicate ignores the step, so it asks for a fault at whatever step a file directly in the
  // state folder has reached; the config folder stays writable.
  SetWriteFaultForTests([&](const Path& file, WriteStep) { return file.parent_path() == folders.state; });

  EXPECT_THAT(MoveOldInstall(folders), IsEmpty());
  for (const auto& [name, text] : kOldFiles) EXPECT_EQ(ReadFile(folders.data / name), text) << name;
  EXPECT_EQ(ReadFile(folders.config / "settings.json"), R"({"SystemLanguage":"ja"})");
  EXPECT_FALSE(std::filesystem::exists(folders.state / "notifications.json"));

  // Once the folder can be written, the next start moves what is left.
  SetWriteFaultForTests(nullptr);
  // Three of the five: the two analytics files and the notifications. The old settings.json stays
  // behind because a newer one holds its place, and the save is not for moving.
  EXPECT_EQ(MoveOldInstall(folders).size(), 3);
}

TEST_F(OldInstallTest, OneFolderForAllMovesNothing) {
  // With one path for all three kinds, source and destination are the same file, so nothing may be
  // reported and each file must keep its text.
  EXPECT_THAT(MoveOldInstall(Folders::All(folders.data)), IsEmpty());
  for (const auto& [name, text] : kOldFiles) EXPECT_EQ(ReadFile(folders.data / name), text) << name;
}

}  // namespace
}  // namespace squeeze
