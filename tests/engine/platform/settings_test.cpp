/*
 * Writes settings through the static Settings calls, then rebuilds the engine on the same data
 * folder to see what the file kept. Other tests put a folder or broken text where the file
 * belongs, to see what a failed write or read leaves behind.
 */
#include "engine/platform/settings.h"

#include "support/engine_test.h"

namespace squeeze {
namespace {

class SettingsTest : public EngineTest {
 protected:
  void Restart() {
    // The old engine is gone before the new one opens the folder, so what is read later came from
    // disk.
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Get()});
  }
};

TEST_F(SettingsTest, ValuesOutliveTheGame) {
  EXPECT_TRUE(Settings::SetString("SystemLanguage", "ko"));
  EXPECT_TRUE(Settings::SetInt("Sound", 0));
  EXPECT_TRUE(Settings::SetInt("Music", -7));
  EXPECT_TRUE(Settings::SetString("Name", "\xeb\xaf\xb8\xeb\x82\x98 \"Mina\""));
  EXPECT_TRUE(Settings::Remove("Music"));
  Restart();

  EXPECT_EQ(Settings::GetString("SystemLanguage"), "ko");
  EXPECT_EQ(Settings::GetString("Name"), "\xeb\xaf\xb8\xeb\x82\x98 \"Mina\"");
  // The fallback differs from the stored 0, which shows that a stored zero is not taken for a
  // missing key.
  EXPECT_EQ(Settings::GetInt("Sound", 1), 0);
  EXPECT_FALSE(Settings::Has("Music"));
  EXPECT_EQ(Settings::GetInt("Music", 5), 5);
  // Each key holds one kind of value: asked for the other, it gives the fallback.
  EXPECT_EQ(Settings::GetInt("SystemLanguage", 3), 3);
  EXPECT_EQ(Settings::GetString("Sound", "none"), "none");

  EXPECT_TRUE(Settings::RemoveAll());
  Restart();
  EXPECT_FALSE(Settings::Has("SystemLanguage"));
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  EXPECT_TRUE(Settings::SetString("SystemLanguage", "ja"));
  // A folder in the file's place cannot be renamed over.
  const Path file = dataFolder.Get() / Settings::kFileName;
  const std::string old = ReadFile(file).value();
  std::filesystem::rename(file, dataFolder.Get() / "kept");
  std::filesystem::create_directories(file / "inside");

  EXPECT_FALSE(Settings::SetString("SystemLanguage", "en"));
  // The new value holds in memory for this run even though it could not be saved.
  EXPECT_EQ(Settings::GetString("SystemLanguage"), "en");
  EXPECT_FALSE(std::filesystem::exists(Path(file) += ".tmp"));
  EXPECT_EQ(ReadFile(dataFolder.Get() / "kept"), old);
}

TEST_F(SettingsTest, ADamagedFileStartsAfresh) {
  // The closing brace is left out, so the text does not parse.
  ASSERT_TRUE(WriteFileSafely(dataFolder.Get() / Settings::kFileName, "{\"SystemLanguage\": \"ko\""));
  Restart();
  EXPECT_FALSE(Settings::Has("SystemLanguage"));
  EXPECT_TRUE(Settings::SetInt("Sound", 1));
}

}  // namespace
}  // namespace squeeze
