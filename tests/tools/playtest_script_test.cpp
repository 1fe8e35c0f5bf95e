/*
 * Checks the playtest scripts from text to run: how ParseScript splits lines into commands, how it
 * pulls in other files, how it reports mistakes, and how Runner checks the save files. A command
 * holds a verb, its targets, the words left over and its line number. Mistakes raise a ScriptError
 * that names the file and line, mostly while parsing, though a bad number shows only when it is
 * read.
 */
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/save/game_data.h"
#include "core/save/record_io.h"
#include "core/util/function_manager.h"
#include "playtest/runner.h"
#include "playtest/script.h"

namespace squeeze::playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PlaytestScript, ReadsTargetsWordsAndNegations) {
  const std::vector<Command> script = ParseScript(R"(# a comment
tap 120 640
until no "Loading" 5   # waits for it to go
drag @stand/cup 10 20 0.5
type "Coco \"the\" parrot"

expect @popup/card/yes)",
                                                  "a.play");
  ASSERT_EQ(script.size(), 5u);
  EXPECT_EQ(script[0].targets[0].kind, Target::Kind::Point);
  EXPECT_EQ(script[0].targets[0].pixels, Vec2(120, 640));
  EXPECT_EQ(script[1].line, 3);
  EXPECT_TRUE(script[1].negated);
  EXPECT_EQ(script[1].targets[0].text, "Loading");
  // Word 0 is the first word after the target, here the 5; the quoted text went into the target.
  // The written number wins over the 30 passed beside it.
  EXPECT_EQ(script[1].Number(0, 30), 5);
  // A drag takes two targets, of different kinds here: a named object and then a point made of two
  // numbers.
  EXPECT_EQ(script[2].targets[0].Describe(), "@stand/cup");
  EXPECT_EQ(script[2].targets[1].Describe(), "10 20");
  EXPECT_EQ(script[3].words[0], "Coco \"the\" parrot");
  EXPECT_EQ(script[4].line, 7);
}

// A tired player's night, or a game played again for a quest that fell short, stands after its check, which
// counts it so that the run passes over it when it is not needed.
TEST(PlaytestScript, AFileOnAConditionFollowsItsCheck) {
  // The script is given a path in this folder, and its bare "night.play" is found beside it.
  TemporaryFolder folder;
  ASSERT_TRUE(WriteFileSafely(folder.Get() / "night.play", "walk @41.Islander\ntap \"Stay the night\"\n"));
  for (const auto& [verb, number] :
       {std::pair{"tired", 110}, std::pair{"unmet", 138}, std::pair{"asked", 140}, std::pair{"unasked", 140},
        std::pair{"waiting", 4}}) {
    const std::string check = fmt::format("{} {}", verb, number);
    const std::vector<Command> script =
        ParseScript(check + " night.play\nserve", (folder.Get() / "a.play").string());
    // The check, the two commands of night.play in its place, and then serve.
    ASSERT_EQ(script.size(), 4u) << verb;
    EXPECT_EQ(script[0].verb, verb);
    EXPECT_EQ(script[0].Number(0, 0), number);
    // The parser adds the number of commands the file brought in, here 2, as the check's last
    // word. Skipping that many from the check lands on serve.
    EXPECT_EQ(script[0].words.back(), "2");
    EXPECT_EQ(script[1].verb, "walk");
    EXPECT_EQ(script[3].verb, "serve");
    // Without a file these checks have nothing to pass over, so the parser refuses them.
    EXPECT_THAT([&] { ParseScript(check, "a.play"); },
                ThrowsMessage<ScriptError>(HasSubstr(fmt::format("\"{}\" does not take these words", verb))));
  }
}

// The first case puts the mistake on the second line to show that lines are counted from 1. The
// others differ in what is wrong: an unknown command, missing or surplus words, an open quote, a
// file that is not there, or an expect with the wrong form.
TEST(PlaytestScript, NamesTheLineOfAMistake) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"wait 1\nswim 3", "a.play:2: there is no command \"swim\""},
      {"tap", "a.play:1: \"tap\" needs a target"},
      {"tap 12", "a.play:1: a target is"},
      {"wait 1 2", "a.play:1: \"wait\" does not take these words"},
      {"type hello", "a.play:1: type takes a quoted text"},
      {"until \"open", "a.play:1: a quote is not closed"},
      {"include missing.play", "missing.play: there is no such script"},
      {"expect save /save0/_iGold 350", "a.play:1: expect save takes a /json/pointer"},
      {"expect no save /save0/_iGold == 350", "a.play:1: expect no save takes a /json/pointer"},
      {"expect quest 101", "a.play:1: expect quest takes a number and a state"},
      {"expect no quest 101 3", "a.play:1: expect no quest takes a quest's number"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ParseScript(c.text, "a.play"); }, ThrowsMessage<ScriptError>(HasSubstr(c.says)))
        << c.text;
  }
  // Parsing accepts the word; the error comes when Number reads it, and still names the file and
  // line.
  EXPECT_THAT([] { ParseScript("wait soon", "a.play")[0].Number(0, 0); },
              ThrowsMessage<ScriptError>(HasSubstr("a.play:1: \"soon\" is not a number")));
}

// Gold and the day are stored masked by EncryptInt, yet the script compares them with the plain
// 350 and 3, so the runner has to unmask them first.
TEST(PlaytestScript, ChecksTheSaveFilesUnmasked) {
  TemporaryFolder folder;
  GameData game;
  game._iGold = FunctionManager::EncryptInt(350);
  game._UserInfoData._iDay = FunctionManager::EncryptInt(3);
  // Two entries, so /_listOcean/1 is 3 and passes "!= 4", while /_listOcean/2 does not exist and
  // satisfies "expect no save".
  game._listOcean = {0, 3};
  QuestData quest;
  quest._iQuestIndex = 101;
  // The script gives the state by its number, 4. Quest 102 is not in the list, which is what
  // "expect no quest" asks for.
  quest._eQuestState = E_QUEST_STATE::_4_PROCEEDING;
  game._listQuestData = {quest};
  ASSERT_TRUE(WriteFileSafely(folder.Get() / "save0.sav", RecordText(game)));
  const Path exported = folder.Get() / "exported.json";
  const std::vector<Command> script = ParseScript(fmt::format(R"(expect save /save0/_iGold == 350
expect save /save0/_UserInfoData/_iDay >= 3
expect save /save0/_listOcean/1 != 4
expect save /save0/_strAdCompanyEndTime == ""
expect no save /save0/_listOcean/2
expect quest 101 4
expect no quest 102
export {})",
                                                              exported.string()),
                                                  "a.play");
  // The pointer, the comparison and the value stay three separate words; the "save" in front is
  // not among them.
  ASSERT_EQ(script[0].words, (std::vector<std::string>{"/save0/_iGold", "==", "350"}));
  EXPECT_TRUE(Runner({.dataFolder = folder.Get()}).Play(script, "a.play"));
  // The export nests the record under the save file's name, which is why the pointers above begin
  // with /save0.
  EXPECT_THAT(ReadFile(exported).value_or(""), HasSubstr(R"({"save0":{"_iAreaIndex":0,)"));
}

}  // namespace
}  // namespace squeeze::playtest
