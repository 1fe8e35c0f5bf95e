/*
 * Compiles small hand-written script folders and checks the outcome from three sides: the mistake
 * reported for a broken script, the text of the compiled lines, and what those lines do when
 * GameEventManager runs them. The fixtures write a valid content folder in SetUp, and a test then
 * breaks, adds or replaces files and compiles. The two fixtures that run scripts keep the compiled
 * English lines in `lines`, load them as an event, and read the result from the inventory or the
 * save. Files and translations have to be in the folder before CompileScripts is called, because
 * it takes everything from there.
 */
#include "content/scripts.h"

#include <nlohmann/json.hpp>

#include "content/content_folder.h"
#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_stage.h"
#include "story/stage/event_talk_manager.h"
#include "story/stage/stage_test.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;

// A content folder for scripts. Its talk lines say the same in every language.
struct ScriptFolder : ContentFolder {
  // Takes pairs of message key and English text. It writes the complete scripts.po of the four
  // other languages, so a test that adds a message lists the earlier ones again.
  void Translate(const std::vector<std::pair<std::string, std::string>>& messages) {
    std::vector<Message> same;
    for (const auto& [key, english] : messages) same.push_back({key, english, english});
    for (const char* language : {"ko", "ja", "zh-hans", "zh-hant"})
      Write(fmt::format("locale/{}/scripts.po", language), Po(same));
  }
};

// One island with two people, one quest and one script, which each case breaks in one place.
class ScriptChecks : public testing::Test, protected ScriptFolder {
 protected:
  // The cases lean on what is uneven here: dora is in the cast but not placed on island 0, quest
  // 108 comes from the quest table while quest 15 is declared in the script file, and the item
  // 없는도구 is in the table although scripts cannot name it. The inner `if` sits inside the `else`,
  // and the single `end` closes both along with the script.
  void SetUp() override {
    Write("scripts/cast.txt", "cast kai 38\ncast sol 2\ncast dora 3\ncast player 55\nface bun-joy 9\n");
    Write("islands/home.txt", "area 0\ncharacter 55 at=1,1\ncharacter 38 at=2,2\ncharacter 2 at=3,3\n");
    Write("tables/quest.txt", "quest 108 장사의기본 main\n");
    Write("tables/item.txt", "item 107005003 고속와플팬\nitem 107009009 없는도구\n");
    Write("scripts/home.txt",
          "script 3191 island=0\n"
          "  kai \"Welcome!\"\n"
          "  kai \"Look around.\" face=bun-joy\n"
          "  if quest 장사의기본 proceeding\n"
          "    sol \"Busy?\"\n"
          "  else\n"
          "    player \"Hello.\"\n"
          "    if quest 과일분류 complete\n"
          "      cp 1\n"
          "  end\n"
          "quest 15 과일분류 sub\n");
    // A key is the script number, the speaker and a count kept per speaker. Sol's line is the
    // third spoken in the script, yet it is "3191 sol 1" because it is sol's first.
    Translate({{"3191 kai 1", "Welcome!"},
               {"3191 kai 2", "Look around."},
               {"3191 sol 1", "Busy?"},
               {"3191 player 1", "Hello."}});
  }
  std::string Mistake() { return ContentFolder::Mistake(CompileScripts); }
};

TEST_F(ScriptChecks, EachMistakeNamesItsFileAndLine) {
  const std::vector<Break> cases = {
      {"an unknown character", "scripts/home.txt", "kai \"", "kay \"", "home.txt:2: \"kay\" is no line"},
      {"a character not on the island", "scripts/home.txt", "sol \"", "dora \"",
       "home.txt:5: dora (3) is not placed on island 0"},
      {"an unknown quest", "scripts/home.txt", "장사의기본 proceeding", "없는퀘스트 proceeding",
       "home.txt:4: \"없는퀘스트\" is no quest"},
      {"an unknown quest state", "scripts/home.txt", "proceeding", "busy",
       "home.txt:4: \"busy\" is not one of"},
      {"an unknown face", "scripts/home.txt", "kai \"Welcome!\"", "kai \"Welcome!\" face=kai-grin",
       "home.txt:2: \"kai-grin\" is no face"},
      {"a face by number", "scripts/home.txt", "kai \"Welcome!\"", "kai \"Welcome!\" face=4",
       "home.txt:2: \"4\" is no face"},
      {"a face without a portrait", "scripts/cast.txt", "cast sol 2", "cast sol 2\nface nobody 27",
       "cast.txt:3: there is no portrait 27"},
      {"a go-to to no scene", "scripts/home.txt", "  end\n", "  go 7\n",
       "home.txt:10: script 3191 has no scene 7"},
      {"a go-to back to a scene already passed", "scripts/home.txt", "  end\n",
       "  end\n  scene 1\n    cp 1\n    go 1\n", "home.txt:13: scene 1 lies before this go-to"},
      {"a road that never waits", "scripts/home.txt",
       "  kai \"Welcome!\"\n  kai \"Look around.\" face=bun-joy\n  if quest 장사의기본 proceeding\n    sol "
       "\"Busy?\"",
       "  if quest 장사의기본 proceeding\n    cp 5", "home.txt:8: this road ends without waiting"},
      {"a script without its end", "scripts/home.txt", "  end\n", "", "home.txt:1: script 3191 does not end"},
      {"a mini-game that is not the last line", "scripts/home.txt", "  end\n",
       "  minigame 2\n  cp 1\n  end\n", "home.txt:10: a minigame line is followed by the end line"},
      {"a line too long in one language", "locale/ja/scripts.po", "msgstr \"Welcome!\"",
       "msgstr \"" + std::string(90, 'x') + "いらっしゃいませいらっしゃいませいらっしゃいませ\"",
       "home.txt:2: the ja text of \"3191 kai 1\" is too long"},
      {"a star in a translation", "locale/zh-hant/scripts.po", "msgstr \"Busy?\"", "msgstr \"忙*嗎\"",
       "home.txt:5: the zh-hant text of \"3191 sol 1\" may not hold a \"*\""},
      {"a missing translation", "locale/ko/scripts.po", "msgctxt \"3191 sol 1\"", "msgctxt \"3191 sol 9\"",
       "home.txt:5: \"3191 sol 1\" has no ko translation"},
      {"an unknown item", "scripts/home.txt", "  end\n", "  give 느린와플팬 1\n  end\n",
       "home.txt:10: no item of content/tables/item.txt is called 느린와플팬"},
      {"an item that scripts cannot name", "scripts/home.txt", "  end\n", "  take 없는도구 1\n  end\n",
       "home.txt:10: scripts cannot name the item 없는도구"},
      {"two dialogs in a row", "scripts/home.txt", "  end\n", "  give 고속와플팬 1\n  input 0\n  end\n",
       "home.txt:11: a dialog, popup or reward panel follows another"},
      {"a setting that never reports back", "scripts/home.txt", "  end\n", "  tutorial 1 36\n  end\n",
       "home.txt:10: setting 36 never lets the script go on"},
      {"a hand-over outside the file table", "scripts/home.txt", "  end\n", "  hand-over 5 -1\n",
       "home.txt:10: there is no file index 5"},
      {"a pay of nothing", "scripts/home.txt", "  end\n", "  pay 0\n    cp 1\n  end\n",
       "home.txt:10: pay takes an amount of gold above 0"},
      {"an island script without its island", "scripts/home.txt", "script 3191 island=0", "script 4012",
       "home.txt:1: script 4012 is an island's"},
      {"a first play that ends on another scene", "scripts/home.txt", "  end\n",
       "  end\nscript 1290\n  minigame 1\n  end\n", "home.txt:13: script 1290 is a mini-game's first play"},
  };
  // The texts to find are those of the unbroken folder, so the cases rely on SetUp writing it
  // anew; otherwise one break would still be there when the next is tried.
  ExpectMistakes(
      cases, [this] { SetUp(); }, CompileScripts);
}

// The 38 in the compiled talk is the number that the cast file gives kai. The first line names no
// face and gets 28 in the field where the second has 9, the number of bun-joy.
TEST_F(ScriptChecks, TalkCarriesItsSpeakerAndEverySkipLandsAfterARunOfTalk) {
  const Products products = CompileScripts(folder.Get());
  const List<std::string> lines = SplitLines(products.at("Script_jp/3191s.txt"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "5*0*28*2*kai+38*<d<c38<>*<dWelcome!");
  EXPECT_EQ(lines[1], "5*0*9*2*kai+38*<d<c38<>*<dLook around.");  // a named face is its portrait's number
  EXPECT_EQ(lines.back(), "22*-1");
  // A skip drops every line up to the next marker: from any talk line, only talk lies before it.
  for (int i = 0; i < lines.Count(); ++i) {
    if (!lines[i].starts_with("5*")) continue;
    // Starting from a talk line, this walks over the talk that follows and stops at the first line
    // of another kind, which has to be the marker 13. Starting again from every talk line covers a
    // skip pressed in the middle of a run as well as at its start.
    int next = i + 1;
    while (next < lines.Count() && lines[next].starts_with("5*")) ++next;
    // Talk that ran to the last line would leave `next` equal to the count, so the test has to
    // stop here before lines[next] reads past the end.
    ASSERT_LT(next, lines.Count());
    EXPECT_EQ(lines[next], "13") << "after " << lines[i];
  }
  EXPECT_TRUE(products.contains("Script/3191s.txt"));
  EXPECT_TRUE(products.contains("Script_ch-simp/3191s.txt"));
}

// A keeper's script number is written once for each island it stands on; each island's lines are its own.
TEST_F(ScriptChecks, AnIslandsOwnScriptTalksApartOnEachIsland) {
  // Kai is placed on island 2 as well, because a speaker has to stand on the island of the script
  // that uses him.
  Write("islands/waffle.txt", "area 2\ncharacter 55 at=1,1\ncharacter 38 at=2,2\n");
  Write("scripts/keepers.txt",
        "script 4022 island=0\n  kai \"Fruit!\"\n  end\n"
        "script 4022 island=2\n  kai \"Waffles!\"\n  end\n");
  // Island 0 keeps the plain key "4022 kai 1", while island 2 adds its number, "4022/2 kai 1".
  // Without that, the two first lines of kai would share one key and one translation.
  Translate({{"3191 kai 1", "Welcome!"},
             {"3191 kai 2", "Look around."},
             {"3191 sol 1", "Busy?"},
             {"3191 player 1", "Hello."},
             {"4022 kai 1", "Fruit!"},
             {"4022/2 kai 1", "Waffles!"}});
  const Products products = CompileScripts(folder.Get());
  // The file number moves by 100 for island 0 and by 300 for island 2: 4022 becomes 4122 and 4322,
  // so the two scripts do not overwrite each other.
  EXPECT_THAT(products.at("Script_jp/4122s.txt"), HasSubstr("<dFruit!"));
  EXPECT_THAT(products.at("Script_jp/4322s.txt"), HasSubstr("<dWaffles!"));
}

// The compiled roads, run by the game's interpreter: CP lines tell which road ran.
class CompiledRoads : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    Object& managers = Root().AddChild("managers");
    inventory = &managers.AddChild("InventoryManager").Add<InventoryManager>();
    events = &managers.AddChild("GameEventManager").Add<GameEventManager>();
    Step();
    content.Write("islands/home.txt", "area 0\ncharacter 55 at=1,1\n");
    content.Write("scripts/cast.txt", "cast player 55\n");
    content.Write("tables/item.txt", "item 107005003 고속와플팬\n");
    // The amounts use different decimal places, so a sum tells which roads ran: 1 and 2 for the
    // two nested ifs, 10 for the else, and thousands, ten thousands and hundred thousands for yes,
    // poor and no.
    content.Write("scripts/home.txt",
                  "script 3001\n"
                  "  player \"Hm.\"\n"
                  "  if cp 100\n"
                  "    cp 1\n"
                  "    if cp 500\n"
                  "      cp 2\n"
                  "  else\n"
                  "    cp 10\n"
                  "  ask 1\n"
                  "    yes\n"
                  "      cp 1000\n"
                  "    poor\n"
                  "      cp 20000\n"
                  "    no\n"
                  "      cp 300000\n"
                  "  end\n");
    content.Translate({{"3001 player 1", "Hm."}});
    lines = SplitLines(CompileScripts(content.folder.Get()).at("Script_en/3001s.txt"));
  }

  // Answers the CP gained, so the amount set at the start drops out of the comparison. The answer
  // to `ask 1` is handed over before the lines load, because they run to their end inside
  // LoadEventString: IsEvent is expected to be false straight afterwards.
  int Run(int cp, int answer) {
    inventory->SetCp(cp);
    events->EventResult(1, answer);
    events->LoadEventString(lines);
    EXPECT_FALSE(events->IsEvent());
    return inventory->GetCp() - cp;
  }

  ScriptFolder content;
  InventoryManager* inventory = nullptr;
  GameEventManager* events = nullptr;
  std::vector<std::string> lines;
};

TEST_F(CompiledRoads, NestedIfsElsesAndACpOfferRunTheRoadTheirConditionsChoose) {
  // Yes to the offer takes 100 CP. From 150, the outer if adds 1, the inner one wants 500 and is
  // passed over, and yes adds 1000 less the 100 paid: 901. From 50, the else makes it 60, still
  // short of 100, so yes leads to the poor road.
  const struct {
    int cp, answer, added;
  } cases[] = {
      {50, 0, 10 + 300000},      // no CP for the if: its else; no to the offer
      {150, 1, 1 + 1000 - 100},  // the if, not the inner one; yes with the CP pays and runs yes
      {600, 1, 1 + 2 + 1000 - 100},
      {50, 1, 10 + 20000},  // yes without the CP: poor, nothing taken
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.cp, c.answer), c.added) << c.cp << " " << c.answer;
}

// `pay` takes the gold only from a purse that holds it all; its else runs, and takes nothing, otherwise.
TEST_F(CompiledRoads, PayTakesGoldOnlyFromAPurseThatHoldsItAll) {
  // Replaces the script written by SetUp. It still has one line by the player, so the key "3001
  // player 1" and its translations go on fitting.
  content.Write("scripts/home.txt",
                "script 3001\n"
                "  player \"Hm.\"\n"
                "  pay 1000\n"
                "    cp 1\n"
                "  else\n"
                "    cp 10\n"
                "  pay 500\n"
                "    cp 100\n"
                "  end\n");
  lines = SplitLines(CompileScripts(content.folder.Get()).at("Script_en/3001s.txt"));
  // 1499 is one short of both sums: the first 1000 is paid, and the 499 left is refused by `pay
  // 500`, which has no else and so adds nothing. 1500 covers both and ends at 0.
  const struct {
    int gold, left, added;
  } cases[] = {
      {999, 499, 10 + 100},  // the first is refused whole, and the second still paid
      {1000, 0, 1},          // exactly the sum: paid, and the second finds the purse empty
      {1499, 499, 1},       {1500, 0, 1 + 100}, {0, 0, 10},
  };
  for (const auto& c : cases) {
    // Run sets the CP but not the gold, so the purse is filled first. The answer given to Run has
    // no effect here, as this script asks nothing.
    inventory->SetGold(c.gold);
    EXPECT_EQ(Run(0, 0), c.added) << c.gold;
    EXPECT_EQ(inventory->GetGold(), c.left) << c.gold;
  }
}

// A scene read to its end and the same scene skipped at every line leave the same save.
class SkipOrRead : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    Object& managers = Root().AddChild("managers");
    inventory = &managers.AddChild("InventoryManager").Add<InventoryManager>();
    events = &managers.AddChild("GameEventManager").Add<GameEventManager>();
    AddEventTalk(*screen);
    Step();
    content.Write("islands/home.txt", "area 0\ncharacter 55 at=1,1\ncharacter 38 at=2,2\n");
    content.Write("scripts/cast.txt", "cast player 55\ncast kai 38\n");
    content.Write("tables/item.txt", "item 107001004 편지\n");
    // Rewards after runs of talk, inside an if and at its end: a skip must drop only the talk.
    content.Write("scripts/home.txt",
                  "script 3001 island=0\n"
                  "  kai \"One.\"\n"
                  "  kai \"Two.\"\n"
                  "  cp 5\n"
                  "  player \"Three.\"\n"
                  "  give 편지 1\n"
                  "  if cp 5\n"
                  "    kai \"Four.\"\n"
                  "    cp 7\n"
                  "  else\n"
                  "    kai \"Five.\"\n"
                  "  kai \"Six.\"\n"
                  "  cp 100\n"
                  "  end\n");
    // The count for kai runs on through both branches of the if: "Four." is 3, "Five." is 4
    // although the two exclude each other, and "Six." is 5.
    content.Translate({{"3001 kai 1", "One."},
                       {"3001 kai 2", "Two."},
                       {"3001 player 1", "Three."},
                       {"3001 kai 3", "Four."},
                       {"3001 kai 4", "Five."},
                       {"3001 kai 5", "Six."}});
    lines = SplitLines(CompileScripts(content.folder.Get()).at("Script_en/3001s.txt"));
  }

  // Plays the scene as a player does, touching each line or pressing skip, and each reward panel; answers
  // the save.
  std::string Play(bool skip) {
    // Both plays start from new game data and 0 CP. Otherwise the second would begin with the CP
    // and the letter earned in the first, and the saves would differ for that reason alone.
    data->InitGameData();
    inventory->SetCp(0);
    events->LoadEventString(lines);
    // The limit of 50 ends the loop when a scene gets stuck; the check after it then fails and
    // prints the line at which the event stopped.
    for (int touches = 0; events->IsEvent() && touches < 50; ++touches) {
      // Looked up again in every round, since there may be no talk manager at the moment; a round
      // without enabled talk is spent on the reward panel instead.
      EventTalkManager* talk = EventTalkManager::_this.Get();
      if (talk && talk->IsEnableTalk()) {
        if (skip) {
          talk->ButtonSkip();
        } else {
          talk->ButtonClose();
          talk->ButtonClose();
        }
      } else {
        toasts->TouchBlack();  // the panel of an item given
      }
      // Game time has to pass between touches for the scene to move on to its next line or panel.
      Wait(0.5f);
    }
    EXPECT_FALSE(events->IsEvent()) << (events->GetLines().empty() ? "" : events->GetLines().front());
    // The quests' sort keys are the time the new game began, which differs between the two plays.
    nlohmann::json save = nlohmann::json::parse(data->SaveText());
    // The loop variable is a reference, so the key is erased from the save itself. The JSON object
    // keeps its keys sorted, which makes the dumped text comparable between plays.
    for (nlohmann::json& quest : save["_listQuestData"]) quest.erase("_iQuestSort");
    return save.dump();
  }

  ScriptFolder content;
  InventoryManager* inventory = nullptr;
  GameEventManager* events = nullptr;
  std::vector<std::string> lines;
};

TEST_F(SkipOrRead, SkippingEveryLineLeavesTheSaveThatReadingLeaves) {
  const std::string read = Play(false);
  // 112 is 5 + 7 + 100. The first `cp 5` gives exactly what `if cp 5` asks for, so the branch with
  // 7 runs. This is checked before the second play, which resets the inventory.
  EXPECT_EQ(inventory->GetCp(), 112);
  EXPECT_EQ(inventory->CountItemID(107001004), 1);
  const std::string skipped = Play(true);
  // Compared inside EXPECT_TRUE, a failure prints one short message; EXPECT_EQ would print both
  // saves in full.
  EXPECT_TRUE(skipped == read) << "the saves differ";
}

}  // namespace
}  // namespace squeeze::content
