/*
 * Runs the tutorial's numbered settings and screen effects and checks what they change in the
 * saved data and on the overlay. Each call carries an action that lets the script go on, and
 * nearly every test checks that it ran, since a script would otherwise wait for ever. World
 * settings, passed with true, act on the save data directly. A stand lesson, passed with false,
 * goes through GameLoader, which opens a stand that receives the setting with a start and an end
 * action.
 */
#include "story/tutorial/tutorial_manager.h"

#include <algorithm>

#include "core/save/save_test.h"
#include "core/tables/ship_data_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/frame/main_game.h"

namespace squeeze {
namespace {

class TutorialSettingTest : public SaveTest {
 protected:
  // The game and stand records are filled before the manager is added, since the settings write
  // into them.
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    games->InitData();
    tutorial = &Root().AddChild("tutorial").Add<TutorialManager>();
    Step();
  }

  // Runs a world setting and tells whether the script was let go on.
  bool Apply(int iSetting) {
    // The action holds this local by reference, so Apply sees only a resume that happens before
    // TutorialSetting returns. A setting that resumed later would need another helper.
    bool resumed = false;
    tutorial->TutorialSetting(true, iSetting, {tutorial, [&resumed] { resumed = true; }});
    return resumed;
  }
  // Counts the entries for an island rather than looking for one, so that a chart added twice
  // shows.
  int Charts(int iIsland) const {
    const std::vector<int>& oceans = data->GetGameData()._listOcean;
    return static_cast<int>(std::count(oceans.begin(), oceans.end(), iIsland));
  }

  ShipDataManager ships{Language::English};
  TutorialManager* tutorial = nullptr;
};

// Each setting is applied twice: the second time must resume the script as well but leave a single
// chart.
TEST_F(TutorialSettingTest, ASeaChartIsAddedOnceAndTheScriptGoesOn) {
  struct Case {
    int setting;
    int island;
  } cases[] = {{11, 6}, {13, 8}, {18, 5}, {28, 2}, {42, 3}, {43, 4}, {46, 7}, {44, 1}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Apply(c.setting)) << c.setting;
    EXPECT_TRUE(Apply(c.setting)) << c.setting;
    EXPECT_EQ(Charts(c.island), 1) << c.setting;
  }
  // The chart of the price island comes with a ship.
  EXPECT_TRUE(data->GetUserInfoData()._bShip);
}

// From level 2 the ship goes to 3, from 3 to 4, and from 4 it stays at 4.
TEST_F(TutorialSettingTest, TheBattleshipRaisesTheShipOneLevelToTheTopAtMost) {
  const int top = 4;
  for (const int from : {2, top - 1, top}) {
    data->GetUserInfoData()._iShipUpgrade = from;
    // Nearly sunk beforehand, so the full health of the new level must come from the setting, even
    // at the top level where the ship does not rise.
    data->GetUserInfoData()._iShipHp = 1;
    EXPECT_TRUE(Apply(7));
    const UserInfoData& profile = data->GetUserInfoData();
    const int level = std::min(from + 1, top);
    EXPECT_EQ(profile._iShipUpgrade, level) << from;
    EXPECT_EQ(profile._iShipHp, ships.FindPlayerShipData(level)->_iHp) << from;
    EXPECT_TRUE(profile._bShip);
    EXPECT_EQ(data->GetMapData(1)._listMapOption.at(0), 1);
  }
}

TEST_F(TutorialSettingTest, StandFeaturesAndSpecialCustomersAreSwitchedOn) {
  using Record = MainGameDataManager::MainGameData;
  // Names the flag by a pointer to member, so one loop can check different fields of the record.
  struct Flag {
    int setting;
    bool Record::*flag;
  } flags[] = {{26, &Record::_bWaffleFruit}, {33, &Record::_bWaffleShapeChange}, {48, &Record::_bBlender}};
  for (const Flag& f : flags) {
    EXPECT_TRUE(Apply(f.setting));
    EXPECT_TRUE(games->GetMainGameData().*f.flag) << f.setting;
  }
  struct Customer {
    int setting;
    // The slots do not follow the settings in order: 59 switches on slot 4 and 60 slot 3.
    int slot;
  } customers[] = {{56, 0}, {57, 1}, {58, 2}, {59, 4}, {60, 3}, {61, 5}};
  for (const Customer& c : customers) {
    // A copy of all six slots. Comparing the whole array afterwards shows that the setting turned
    // on its own slot and left the others alone.
    const std::array<bool, 6> before = games->GetMainGameData()._bArrSpecialCustomer;
    EXPECT_TRUE(Apply(c.setting));
    std::array<bool, 6> expected = before;
    expected[c.slot] = true;
    EXPECT_EQ(games->GetMainGameData()._bArrSpecialCustomer, expected) << c.setting;
  }
}

TEST_F(TutorialSettingTest, EverySettingInRangeLetsTheScriptGoOnAndNoneBeyond) {
  // The empty markers go on too, the two that once waited for ever among them.
  for (int setting = 0; setting <= TutorialManager::kSettingMax; ++setting)
    EXPECT_TRUE(Apply(setting)) << setting;
  for (const int setting : {-1, TutorialManager::kSettingMax + 1, 99})
    EXPECT_FALSE(Apply(setting)) << setting;
  // The last number tried is kept even though it is out of range and did nothing for the script.
  EXPECT_EQ(tutorial->_iSettingIndex, 99);
}

// Settings 52 and 53 write to the same map but to different options: 52 sets options 1 and 2, and
// 53 sets option 0 to 2 and option 3 to 1.
TEST_F(TutorialSettingTest, SavedMapOptionsAndTheWafflesIngredients) {
  EXPECT_TRUE(Apply(14));
  EXPECT_EQ(data->GetMapData(0)._listMapOption.at(2), 1);
  EXPECT_TRUE(Apply(52));
  EXPECT_EQ(data->GetMapData(8)._listMapOption.at(1), 1);
  EXPECT_EQ(data->GetMapData(8)._listMapOption.at(2), 1);
  EXPECT_TRUE(Apply(53));
  EXPECT_EQ(data->GetMapData(8)._listMapOption.at(0), 2);
  EXPECT_EQ(data->GetMapData(8)._listMapOption.at(3), 1);
  EXPECT_TRUE(Apply(30));
  EXPECT_EQ(data->GetGameData()._iIngredient, 1);
}

// Effects 5 and 13 put up no box but must still resume the script. Switching any of these effects
// off clears the boxes, and works without an action.
TEST_F(TutorialSettingTest, ScreenEffectsFrameTheHudCountersAndAlwaysGoOn) {
  TutorialEffect& overlay = AddTutorialEffect(Root());
  Step();
  struct Case {
    int effect;
    int boxes;
  } cases[] = {{0, 1}, {7, 1}, {14, 1}, {16, 1}, {5, 0}, {13, 0}};
  for (const Case& c : cases) {
    bool resumed = false;
    tutorial->TutorialScreenEffect(c.effect, true, {tutorial, [&resumed] { resumed = true; }});
    EXPECT_TRUE(resumed) << c.effect;
    EXPECT_EQ(static_cast<int>(overlay._listBox.size()), c.boxes) << c.effect;
    tutorial->TutorialScreenEffect(c.effect, false, nullptr);
    EXPECT_TRUE(overlay._listBox.empty()) << c.effect;
  }
}

// A lesson's stand: it registers as it starts, as a lesson must, for the loader forgets any registration made
// before the stand is set up. It keeps what the lesson's setting hands it.
class LessonStand : public MainGame {
 public:
  // Static because the loader creates the stand and closes it again: the test reads these without
  // a pointer to the stand, and they outlast it.
  static inline Action<bool> end;
  static inline Action<> started;
  static inline int setting = -1;

  void Tutorial(bool bTutorial) override { _bLesson = bTutorial; }

 private:
  void OnStart() override {
    // Registers only if Tutorial(true) was called before the start and a loader exists; otherwise
    // the stand does nothing.
    if (!_bLesson || !GameLoader::_this) return;
    GameLoader::_this->Callback({},
                                {this,
                                 [](int iSetting, Action<> start, Action<bool> finish) {
                                   setting = iSetting;
                                   started = std::move(start);
                                   end = std::move(finish);
                                 }},
                                {}, {});
  }

  bool _bLesson = false;
};

TEST_F(TutorialSettingTest, AStandLessonGetsAStandOfItsOwnWhichItsEndCloses) {
  GameLoader& loader = Root().AddChild("loader").Add<GameLoader>();
  const auto stand = [](Object& root) { root.Add<LessonStand>(); };
  // The same stand fills both places, so the test does not depend on which one setting 9 picks.
  loader._listGame = {stand, stand};
  Step();
  bool resumed = false;
  tutorial->TutorialSetting(false, 9, {tutorial, [&resumed] { resumed = true; }});
  Wait(0.1f);
  ASSERT_TRUE(loader.IsLoad());
  EXPECT_EQ(LessonStand::setting, 9);
  // Starting the lesson resumes the script while the stand is still open; the end action is what
  // closes it.
  LessonStand::started();
  EXPECT_TRUE(resumed);
  LessonStand::end(true);
  EXPECT_FALSE(loader.IsLoad());
  // A lesson's stand ends without the save.
  EXPECT_FALSE(Files().contains("save0.sav"));
}

}  // namespace
}  // namespace squeeze
