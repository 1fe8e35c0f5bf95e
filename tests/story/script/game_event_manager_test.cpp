/*
 * Runs small event scripts through GameEventManager and checks what they leave behind: CP, saved
 * data, popup answers, facing and reported faults. A script is a list of lines whose fields are
 * split by "*", and LoadEventString runs it at once until a line has to wait, such as a popup,
 * whose answer then lets it go on. Most tests give each CP line its own decimal digit, so one sum
 * tells which lines ran. Island and save data come from the shared save fixture, so a test sets
 * them before it loads a script.
 */
#include "story/script/game_event_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "field/characters/figure.h"
#include "islands/script_commands.h"
#include "shell/popups/popup_manager.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

// Lines of "0*N" add N CP, so the CP after a run tell which lines ran.
class EventTest : public SaveTest {
 protected:
  // The base fixture goes first, since the managers are added to the tree it sets up. The popup
  // manager needs a parent with a canvas, and the last step lets the new components start before a
  // test uses them.
  void SetUp() override {
    SaveTest::SetUp();
    texts.emplace(Language::English);
    Object& managers = Root().AddChild("managers");
    inventory = &managers.AddChild("InventoryManager").Add<InventoryManager>();
    events = &managers.AddChild("GameEventManager").Add<GameEventManager>();
    Object& interface = Root().AddChild("UIRoot");
    interface.Add<ui::Canvas>();
    popups = &AddPopupManager(interface);
    Step();
  }

  // Returns only the change in CP, so a case can start from whatever amount its test line needs.
  // The result is read straight after loading, so the lines must not contain one that waits.
  int Run(const std::vector<std::string>& lines, int cp) {
    inventory->SetCp(cp);
    events->LoadEventString(lines);
    return inventory->GetCp() - cp;
  }

  std::optional<ExcelDataManager> texts;
  InventoryManager* inventory = nullptr;
  GameEventManager* events = nullptr;
  PopupManager* popups = nullptr;
};

// With 200 CP, "9*2*100" holds, so "0*1" runs, and "0*10" after the branch end runs as well: 11.
// With 50 CP the test fails, the search skips to "10" and only "0*10" runs: 10. In the go-to case
// "21*5" passes over "20*4" and lands on "20*5", so just the 100 is added.
TEST_F(EventTest, TestsElsesAndGoTosRunTheLinesTheirRulesChoose) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    int cp;
    int added;
  } cases[] = {
      {"a CP change may take more than is held", {"0*-50", "22*-1"}, 20, -50},
      {"a CP test that holds", {"9*2*100", "0*1", "10", "0*10", "22*-1"}, 200, 11},
      {"a CP test that fails", {"9*2*100", "0*1", "10", "0*10", "22*-1"}, 50, 10},
      {"a failed quest test goes on after the else", {"9*3*7*4", "0*1", "14", "0*10", "10", "22*-1"}, 0, 10},
      {"a CP test sets no flag, so its else runs too",
       {"9*2*100", "0*1", "14", "0*10", "10", "22*-1"},
       200,
       11},
      {"a failed CP test stops at a quest test",
       {"9*2*100", "0*1", "15*3*7*4", "0*10", "10", "0*100", "22*-1"},
       0,
       100},
      {"a go-to finds the first later label of its scene",
       {"21*5", "0*1", "20*4", "0*10", "20*5", "0*100", "22*-1"},
       0,
       100},
      {"a label without a scene matches every go-to", {"21*5", "0*1", "20", "0*10", "22*-1"}, 0, 10},
      {"the search of a test stops after its branch end",
       {"9*1*1", "0*1", "15*3*7*4", "10*1", "0*10", "22*-1"},
       0,
       10},
      {"an item test for none held holds with count 0", {"9*0*0*20*0", "0*1", "10", "22*-1"}, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.lines, c.cp), c.added) << c.what;
    // Every case must also come to its end line, or the event would still count as running and
    // block the next case's meaning.
    EXPECT_FALSE(events->IsEvent()) << c.what;
  }
}

// The cases share one save and run in order: the second removes the pirate level that the first
// added. Script levels count from 1 and stored ones from 0, so "1*1*0*3" is found as level 2.
// Removing level 9, which was never added, must change nothing.
TEST_F(EventTest, CommandsOnTheSaveChangeWhatTheyName) {
  inventory->Insert(107021001, 1);  // a bag, for room
  GameData& game = data->GetGameData();
  const int item = 107032001;  // one of the fixture's items
  // Script lines name an item by its position in kScriptItemIds, not by its id, so the position is
  // looked up here.
  const std::string index = std::to_string(std::ranges::find(kScriptItemIds, item) - kScriptItemIds.begin());
  const auto pirates = [&](int level) { return std::ranges::count(game._listPirateShip, level); };
  // The checks capture this by reference, so they compare with the count taken just before their
  // own case.
  int held = 0;
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::function<bool()> holds;
  } cases[] = {
      {"a pirate level is added once", {"1*1*0*3", "1*1*0*3", "22*-1"}, [&] { return pirates(2) == 1; }},
      {"and taken away",
       {"1*1*0*5", "1*0*0*3", "1*0*0*9", "22*-1"},
       [&] { return pirates(2) == 0 && pirates(4) == 1; }},
      {"a day's customers", {"12*7", "22*-1"}, [&] { return game._UserInfoData._iDayCustomer == 7; }},
      {"a pirate count", {"33*1*4", "33*9*4", "22*-1"}, [&] { return game._listPirateShipCount[1] == 4; }},
      {"an item given after the room check",
       {"16*0", "16*3*0*" + index + "*2", "22*-1"},
       [&] { return inventory->CountItemID(item) == held + 2; }},
      {"an item the table lacks is not taken",
       {"16*1*0*999*1", "22*-1"},
       [&] { return inventory->CountItemID(item) == held; }},
      {"an item taken",
       {"16*1*0*" + index + "*1", "22*-1"},
       [&] { return inventory->CountItemID(item) == held - 1; }},
  };
  // Five entries make index 1 valid and put index 9 out of range; "33*9*4" must pass without
  // stopping the script.
  game._listPirateShipCount.assign(5, 0);
  for (const auto& c : cases) {
    held = inventory->CountItemID(item);
    events->LoadEventString(c.lines);
    EXPECT_TRUE(c.holds()) << c.what;
    EXPECT_FALSE(events->IsEvent()) << c.what;
  }
}

// The sums read digit by digit: 111 means that all three CP lines ran, 110 that "0*1" was dropped,
// and 100 that only the line after the branch end ran.
TEST_F(EventTest, AnAnswerTestFollowsThePopupNumber) {
  const struct {
    int popup;
    int answer;
    int cp;
    int added;
  } cases[] = {
      {3, 1, 0, 111},    // yes goes on
      {3, 0, 0, 100},    // no skips to the branch end
      {2, 0, 0, 100},    // no to another popup drops the next two lines
      {2, 1, 0, 111},    // ... and yes runs them
      {1, 0, 0, 100},    // no to a CP offer ends the branch
      {1, 1, 150, 100},  // yes with 100 CP sets the flag, so the branch and its else are passed over
      {1, 1, 50, 110},   // yes without: the branch is dropped to the else, which goes on
  };
  for (const auto& c : cases) {
    // The answer is stored before the script is loaded, because its first line, "9*4", already
    // tests it.
    events->EventResult(c.popup, c.answer);
    // Only the CP offer, popup 1, gets an else line, as its yes has two outcomes that depend on
    // the CP held.
    const std::vector<std::string> lines =
        c.popup == 1 ? std::vector<std::string>{"9*4", "0*1", "14", "0*10", "10", "0*100", "22*-1"}
                     : std::vector<std::string>{"9*4", "0*1", "0*10", "10", "0*100", "22*-1"};
    EXPECT_EQ(Run(lines, c.cp), c.added) << "popup " << c.popup << " answer " << c.answer << " cp " << c.cp;
  }
}

// The script stops at "28*0*3" with its event still open. Answering no runs the remaining lines
// inside the button call: "9*4" fails, "0*1" is skipped and "0*10" runs. The popup number and
// answer stay readable after the event has ended.
TEST_F(EventTest, AScriptPopupWaitsForItsAnswerAndKeepsIt) {
  inventory->SetCp(0);
  events->LoadEventString({"28*0*3", "9*4", "0*1", "10", "0*10", "22*-1"});
  EXPECT_TRUE(events->IsEvent());
  EXPECT_EQ(inventory->GetCp(), 0);
  popups->ButtonPopupNo();
  EXPECT_FALSE(events->IsEvent());
  EXPECT_EQ(inventory->GetCp(), 10);
  EXPECT_EQ(events->GetEventPopupIndex(), 3);
  EXPECT_EQ(events->GetEventPopupResult(), 0);
}

// The skip drops everything up to the marker "13", including the "0*1" between the talk lines, so
// only 10 is added.
TEST_F(EventTest, SkipLogsAndDropsTheTalkUpToTheNextMarkerOnly) {
  // Waiting at a popup, with two talk lines and a marker ahead.
  const std::vector<std::string> talk = {
      "28*0*3", "5*0*0*0*Mina+12*<dMina*<dHello", "0*1", "5*0*0*0*Mina+12*<dMina*<dBye", "13", "0*10",
      "22*-1"};
  inventory->SetCp(0);
  events->LoadEventString(talk);
  events->ButtonSkipPoint();
  EXPECT_EQ(inventory->GetCp(), 10);
  EXPECT_FALSE(events->IsEvent());

  // With the end before any marker, a skip only goes on.
  std::vector<std::string> noMarker = talk;
  // Index 4 is the marker "13". Without it nothing is dropped, so both CP lines run: 1 + 10 = 11.
  noMarker.erase(noMarker.begin() + 4);
  inventory->SetCp(0);
  events->LoadEventString(noMarker);
  events->ButtonSkipPoint();
  EXPECT_EQ(inventory->GetCp(), 11);
}

// A branch or file that cannot be found ends the event before "0*1" runs, and reports exactly one
// fault. For a go-to, the fault names the label searched for, so "21*9" is reported as "20*9".
TEST_F(EventTest, ALostBranchOrAMissingScriptIsReportedAndEndsTheEvent) {
  EXPECT_EQ(Run({"21*9", "0*1", "22*-1"}, 0), 0);
  EXPECT_FALSE(events->IsEvent());
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("20*9")));
  EXPECT_EQ(Run({"27*5*-1", "0*1", "22*-1"}, 0), 0);
  EXPECT_FALSE(events->IsEvent());
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("file index 5 loads nothing")));

  const struct {
    int island;
    int script;
    const char* file;
  } cases[] = {{0, 4012, "/4112s"}, {3, 4099, "/4499s"}, {0, 1999, "/1999s"}, {6, 1030, "/1040s"}};
  // The fault text shows which file an index leads to on each island: 4012 on island 0 asks for
  // 4112 and 4099 on island 3 for 4499, while 1999 on island 0 stays as it is.
  for (const auto& c : cases) {
    data->GetGameData()._iAreaIndex = c.island;
    events->LoadScriptIndex(c.script, -1);
    EXPECT_FALSE(events->IsEvent());
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr(c.file))) << c.script;
  }
}

TEST_F(EventTest, CastLinesFaceTheWayTheirDirectionCodeSays) {
  EventCharacterManager& cast = Root().AddChild("characters").Add<EventCharacterManager>();
  cast._listCharacter.resize(79);
  // Only slot 40 gets a template, so it is the one islander that this cast can create.
  cast._listCharacter[40] = {"40.Figure", [](Object& object) { object.Add<Figure>(); }};
  cast._player = &Root().AddChild("55.PlayerCharacter").Add<Figure>();
  MapInfoCharacter record;
  record._iCharacterIndex = 40;
  record._bEnable = true;
  cast.LoadMapInfoCharacterLockType({record}, 0);
  // Loading only stores the records; this call creates the live characters from them.
  cast.SetMapInfoCharacter(false);
  Step();
  Character* sunny = cast.GetCharacter(40);
  ASSERT_NE(sunny, nullptr);

  // Codes 0 to 3 face the viewer, +x, -x and away.
  const struct {
    // In each of these lines the last field is the direction code, whatever the command: 1 gives
    // 90 degrees, 2 gives 270, 0 gives 180 and 3 gives 0.
    const char* line;
    float heading;
  } cases[] = {{"30*6*Sunny+40*3*4*1", 90},
               {"30*3*Sunny+40*2", 270},
               {"30*3*Sunny+40*0", 180},
               {"30*6*Sunny+40*5*5*3", 0}};
  // Each waits at a popup, as a scene waits for its next line; at the end the islanders face the viewer.
  for (const auto& c : cases) {
    // The popup holds the script open, so the heading can be read before the end of the event
    // turns the islander back to 180.
    events->LoadEventString({c.line, "28*0*3", "22*-1"});
    EXPECT_NEAR(sunny->Self().LocalAngles().y, c.heading, 0.01f) << c.line;
    popups->ButtonPopupNo();
    Step();
  }
  EXPECT_NEAR(sunny->Self().LocalAngles().y, 180, 0.01f);
}

// The same script number may exist on one island and not on another: 4012 is missing on island 0
// and present on island 2. HasScript looks at the island in the save, so the index is set before
// each question.
TEST_F(EventTest, AnIslandsOwnScriptIsThereOnlyOnTheIslandsItIsWrittenFor) {
  // The stand keepers talk on the islands whose lines are written; the pirates' island has no stands, so
  // nothing there.
  const struct {
    int island;
    int script;
    bool there;
  } cases[] = {{0, 4032, true}, {0, 4022, true},  {0, 4012, false}, {2, 4032, true},
               {2, 4012, true}, {7, 4032, false}, {2, 3021, true}};
  for (const auto& c : cases) {
    data->GetGameData()._iAreaIndex = c.island;
    EXPECT_EQ(events->HasScript(c.script), c.there) << c.island << " " << c.script;
  }
}

}  // namespace
}  // namespace squeeze
