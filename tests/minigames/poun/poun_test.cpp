#include <fmt/format.h>

#include "core/save/save_test.h"
#include "engine/ui/widget.h"
#include "minigames/poun/poun_game.h"
#include "minigames/poun/poun_game_data_manager.h"
#include "minigames/poun/poun_game_point_manager.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

using Data = PounGameDataManager;

// Row n: pattern n's lights, then -1 for the empty places.
std::string Row(int pattern, const std::vector<int>& points, int quest, int scene) {
  std::string row =
      fmt::format(R"({{"PatternNum":{},"Quest":{},"SuccessScript":"{}")", pattern, quest, scene);
  for (int i = 0; i < 9; ++i)
    row += fmt::format(R"(,"Point_{}":{})", i + 1, i < static_cast<int>(points.size()) ? points[i] : -1);
  return row + "}";
}

// The Lantern Walk always counts; the gate needs quest 113 under way, the chart quest 162.
const std::string kPatterns = "{\"PounData\":[" + Row(1, {1, 5, 9, 13}, Data::kAlways, 10) + "," +
                              Row(2, {2, 3, 7}, 113, 40) + "," + Row(3, {4, 8, 12, 16}, 162, 50) + "]}";

TEST(PounPatternTest, AFigureMatchesItsPatternForwardsOrBackwardsOnly) {
  const std::vector<int> row{1, 2, 3, 4};
  const struct {
    std::vector<int> drawn;
    bool matches;
  } cases[] = {
      {{1, 2, 3, 4}, true}, {{4, 3, 2, 1}, true},     {{1, 3, 2, 4}, false}, {{4, 2, 3, 1}, false},
      {{1, 2, 3}, false},   {{1, 2, 3, 4, 5}, false}, {{}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Data::CheckPoint(row, c.drawn), c.matches) << testing::PrintToString(c.drawn);
  const std::vector<Data::PounData> rows = Data::ReadPounData(kPatterns);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[1]._listPoint, testing::ElementsAre(2, 3, 7));
  EXPECT_EQ(rows[1]._iSuccessScript, 40);
}

// The paper over an empty game scene, with the quests running and the patterns above.
class PounTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    Root().AddChild("quests").Add<QuestManager>();
    Object& game = Root().AddChild("MiniGame");
    game.SetActive(false);
    BuildPounGame(game);
    patterns = game.FindChild("PounGameDataManager")->Find<Data>().Get();
    patterns->_jsonPounData = kPatterns;
    game.SetActive(true);
    paper = PounGamePointManager::_this.Get();
    StepUntil([&] { return paper && paper->_bStart; }, 600);
  }
  void Quest(int index, E_QUEST_STATE state) { data->GetQuestData().push_back(QuestData(index, state, 0)); }
  Vec2 Light(int number) const {
    return paper->_listGridPoint[number - 1]
        ->Self()
        .FindChild("dot")
        ->Get<ui::Widget>()
        .ScreenRect()
        .Centre();
  }
  // A stroke through the lights, a few pixels a step, and the finger lifted.
  void Stroke(const std::vector<int>& lights) {
    Vec2 at = Light(lights.front());
    Touch(TouchEvent::Kind::Down, at);
    for (size_t i = 1; i < lights.size(); ++i) {
      const Vec2 from = at, to = Light(lights[i]);
      for (int step = 1; step <= 10; ++step) Touch(TouchEvent::Kind::Move, at = Mix(from, to, step / 10.f));
    }
    Touch(TouchEvent::Kind::Up, at);
  }
  MinigameDataManager::PounGame& Record() const { return minigames->GetPounData(); }

  Data* patterns = nullptr;
  PounGamePointManager* paper = nullptr;
};

TEST_F(PounTest, AStrokeTakesEachLightOnceAndAsksAboutTwoOrMore) {
  // A light alone is no figure.
  Tap(Light(6));
  EXPECT_EQ(paper->RegistPointCount(), 0);
  EXPECT_FALSE(paper->_bPopup);
  // Back over a light already taken: it is not taken again.
  Stroke({6, 7, 6, 10});
  EXPECT_THAT(paper->_listPoint, testing::ElementsAre(6, 7, 10));
  // One segment between each two lights; the one that followed the finger is gone.
  EXPECT_EQ(paper->_listLine.size(), 2u);
  EXPECT_TRUE(paper->_bPopup);
}

TEST_F(PounTest, ASecondFingerDrawsNothingAndTheEdgeOfTheScreenEndsTheStroke) {
  Touch(TouchEvent::Kind::Down, Light(1));
  Touch(TouchEvent::Kind::Down, Light(16), 1);
  Touch(TouchEvent::Kind::Move, Light(12), 1);
  Touch(TouchEvent::Kind::Move, Light(5));
  EXPECT_THAT(paper->_listPoint, testing::ElementsAre(1, 5));
  Touch(TouchEvent::Kind::Move, {Light(5).x, -700});
  EXPECT_TRUE(paper->_bPopup);
  EXPECT_FALSE(paper->_Col2DTouchPoint->IsEnabled());
}

TEST_F(PounTest, ASegmentReachesTheLightItIsAimedAt) {
  const Vec3 start{0, 0, 0};
  for (const Vec3& target : {Vec3(140, 0, 0), Vec3(0, -70, 0), Vec3(-140, 140, 0), Vec3(0, 140, 0)}) {
    Object& made = paper->_goLines->Spawn("line", paper->_goLine);
    PounGameLine& line = made.Get<PounGameLine>();
    line.SetTouchStart(start);
    line.SetAngle(target);
    const Vec3 tip =
        made.LocalPosition() + made.LocalRotation() * (made.LocalScale() * line._goDown->LocalPosition());
    EXPECT_THAT(tip, IsWithin(0.01f, target));
  }
}

TEST_F(PounTest, TheTempleJudgesAFigureByItsPatternAndQuest) {
  Quest(113, E_QUEST_STATE::_4_PROCEEDING);
  Quest(162, E_QUEST_STATE::_1_ACCOMPLISH);
  const struct {
    std::vector<int> drawn;
    int overlap;
    bool success;
    int scene;
  } cases[] = {
      {{13, 9, 5, 1}, 0, true, 10},    // always counts, drawn backwards
      {{1, 5, 9, 13}, 1, false, 10},   // solved already: handed back, nothing judged
      {{2, 3, 7}, 0, true, 40},        // its quest is under way
      {{4, 8, 12, 16}, 0, false, 40},  // its quest is done, no longer under way
      {{1, 2}, -1, false, 40},         // no pattern
  };
  for (const auto& c : cases) {
    EXPECT_EQ(patterns->OverlapCheck(c.drawn), c.overlap) << testing::PrintToString(c.drawn);
    if (c.overlap != 0) continue;
    patterns->CheckResult(c.drawn);
    EXPECT_EQ(patterns->_bResult, c.success) << testing::PrintToString(c.drawn);
    EXPECT_EQ(patterns->_iScriptIndex, c.scene) << testing::PrintToString(c.drawn);
  }
  EXPECT_THAT(Record()._listFinishedNum, testing::ElementsAre(1, 2));
}

TEST_F(PounTest, ASolvedFigureComesBackToBeDrawnAgainAndANewOneEndsTheGame) {
  Record()._listFinishedNum = {1};
  Stroke({1, 5, 9, 13});
  // Alone, the paper takes each figure as meant when its question would come.
  Wait(0.8f);
  EXPECT_FALSE(paper->_bStart);
  StepUntil([&] { return paper->_bStart; }, 300);
  EXPECT_EQ(paper->RegistPointCount(), 0);
  EXPECT_TRUE(paper->_listLine.empty());
  Stroke({16, 12, 8, 4});
  Wait(0.8f);
  EXPECT_FALSE(paper->_bStart);
  Wait(1.5f);
  EXPECT_FALSE(Record()._bResult);
  EXPECT_EQ(Record()._iScriptIndex, 0);
  EXPECT_THAT(Record()._listFinishedNum, testing::ElementsAre(1));
}

}  // namespace
}  // namespace squeeze
