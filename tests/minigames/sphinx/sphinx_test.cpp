#include <fmt/format.h>

#include "core/save/save_test.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/sphinx/sphinx_game_data_manager.h"
#include "minigames/sphinx/sphinx_game_ui_manager.h"
#include "minigames/sphinx/sphinx_scene.h"

namespace squeeze {
namespace {

using Data = SphinxGameDataManager;

// Levels 0, 1, 2, 3 and 6; 4 and 5 have no row. Level 1 asks for no right answer and gives half a second.
constexpr const char* kLevels = R"({"LevelData":[
  {"QuizLevel":0,"QuizTable":1,"GoalScore":3,"CandleTime":2.9},
  {"QuizLevel":1,"QuizTable":1,"GoalScore":0,"CandleTime":0.5},
  {"QuizLevel":2,"QuizTable":2,"GoalScore":"4","CandleTime":"7.9"},
  {"QuizLevel":3,"QuizTable":2,"GoalScore":5,"CandleTime":6},
  {"QuizLevel":6,"QuizTable":3,"GoalScore":2,"CandleTime":2.9}]})";

// Riddle n's right answer is n % 3 + 1.
std::string Riddles(int count) {
  std::string rows;
  for (int n = 0; n < count; ++n)
    rows += fmt::format(R"({}{{"Quiz":"Q{}","Select_1":"a","Select_2":"b","Select_3":"c","RightAnswer":{}}})",
                        n ? "," : "", n, n % 3 + 1);
  return fmt::format(R"({{"QuizTable":[{}]}})", rows);
}

TEST(SphinxLevelTest, ASavedLevelFindsItsRowAndNoRowLeavesTheGameWithoutAGoal) {
  struct Case {
    int saved, level, table, goal;
    float candle;
  };
  const Case cases[] = {
      {0, 0, 1, 3, 2.9f},
      {2, 2, 2, 4, 7.9f},
      {6, 6, 3, 2, 2.9f},
      // Out of range: held at 0 and 6.
      {-4, 0, 1, 3, 2.9f},
      {9, 6, 3, 2, 2.9f},
      // No row of its own: the nearest below.
      {5, 3, 2, 5, 6},
      // A goal of none and a candle of half a second are held at one.
      {1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    const Data::QuizLevel row = Data::FindQuizLevel(kLevels, c.saved);
    EXPECT_EQ(row._iQuizLevel, c.level) << c.saved;
    EXPECT_EQ(row._iQuizTable, c.table) << c.saved;
    EXPECT_EQ(row._iGoalScore, c.goal) << c.saved;
    EXPECT_FLOAT_EQ(row._fCandleTime, c.candle) << c.saved;
  }
}

// The hall over an empty game scene, with the riddles and levels above.
class SphinxQuizTest : public SaveTest {
 protected:
  void Open(int level) {
    minigames->GetSphinxData()._iLevel = level;
    minigames->GetSphinxData()._bResult = false;
    Object& hall = Root().AddChild("hall");
    hall.SetActive(false);
    BuildSphinxScene(hall);
    data = hall.FindChild("SphinxGameDataManager")->Find<Data>().Get();
    ASSERT_TRUE(data);
    data->_jsonLevelData = kLevels;
    data->_jsonQuizTable = Riddles(5);
    hall.SetActive(true);
    game = SphinxGameUIManager::_this.Get();
    ASSERT_TRUE(game);
    StepUntil([&] { return game->_bPlay; }, 600);
  }
  int Right() const { return data->GetQuizTable()->_iRightAnswer; }
  void Answer(int n) {
    const Vec2 at = game->_uiLabelAnswer[n - 1]->Self().Parent()->Get<ui::Widget>().ScreenRect().Centre();
    Tap(at);
  }
  bool Lost() const { return game->_goPaper[2]->IsActive(); }
  bool Won() const { return game->_goPaper[1]->IsActive(); }

  Data* data = nullptr;
  SphinxGameUIManager* game = nullptr;
};

TEST_F(SphinxQuizTest, TheLastCandleWaitsWhileARightAnswerIsMarked) {
  Open(0);
  // Two candles burn out, and the third is down to its last tenth of a second.
  StepUntil([&] { return game->_iCandleCount == 2; }, 600);
  StepUntil([&] { return game->_iCandleTime == 1 && game->_fTime > 0.88f; }, 600);
  Answer(Right());
  Wait(0.5f);
  EXPECT_FALSE(Lost());
  EXPECT_EQ(game->_iCandleCount, 2);
  EXPECT_EQ(game->_iCandleTime, 2);
  EXPECT_EQ(data->_iSuccessCount, 1);
}

TEST_F(SphinxQuizTest, ABurntCandleKeepsTheRiddleAndAWrongAnswerMovesOn) {
  Open(2);
  // 7.9 seconds count down from 7.
  EXPECT_EQ(game->_uiLabelCandle[0]->Text(), "7");
  const std::string asked = data->GetQuizTable()->_strQuiz;
  StepUntil([&] { return game->_iCandleCount == 1; }, 900);
  EXPECT_EQ(data->GetQuizTable()->_strQuiz, asked);
  EXPECT_EQ(game->_iCandleTime, 7);
  Answer(Right() % 3 + 1);
  // Answers while the first is marked count for nothing.
  Answer(Right());
  Wait(0.3f);
  EXPECT_EQ(game->_iCandleCount, 2);
  EXPECT_EQ(data->_iSuccessCount, 0);
  EXPECT_EQ(data->_iSolvedCount, 1);
  EXPECT_NE(game->_uiLabelQuiz->Text(), asked);
}

TEST_F(SphinxQuizTest, TheRiddlesComeAgainInANewOrderAndNeverRunOut) {
  Open(3);
  std::vector<std::string> asked;
  for (int i = 0; i < 10; ++i) {
    asked.push_back(data->GetQuizTable()->_strQuiz);
    bool reached = false;
    data->SolveQuiz(data->GetQuizTable()->_iRightAnswer % 3 + 1, reached);
  }
  for (const int start : {0, 5}) {
    std::vector<std::string> round(asked.begin() + start, asked.begin() + start + 5);
    std::ranges::sort(round);
    EXPECT_THAT(round, testing::ElementsAre("Q0", "Q1", "Q2", "Q3", "Q4"));
  }
}

TEST_F(SphinxQuizTest, TheGoalWinsAfterItsMarksAndATouchLeavesWithTheLevelRaised) {
  struct Case {
    int level, levelAfter;
  };
  for (const Case c : {Case{0, 1}, Case{6, 6}}) {
    Open(c.level);
    const int goal = data->_QuizLevel._iGoalScore;
    for (int i = 0; i < goal; ++i) {
      Answer(Right());
      Wait(0.3f);
    }
    EXPECT_TRUE(Won()) << c.level;
    EXPECT_EQ(static_cast<int>(game->_listCountball.size()), goal);
    for (const Ref<ui::Sprite>& mark : game->_listCountball) EXPECT_TRUE(mark->Self().IsActive());
    // The win is kept only once the scroll has rolled up.
    EXPECT_FALSE(minigames->GetSphinxData()._bResult);
    Tap({0, 0});
    Tap({0, 0});
    Wait(1.5f);
    EXPECT_EQ(minigames->GetSphinxData()._iLevel, c.levelAfter);
    EXPECT_TRUE(minigames->GetSphinxData()._bResult);
    Root().FindChild("hall")->Destroy();
    Step();
  }
}

TEST_F(SphinxQuizTest, ThreeCandlesOutLoseAndTheLevelStays) {
  Open(0);
  for (int i = 0; i < 3; ++i) {
    Answer(Right() % 3 + 1);
    Wait(0.3f);
  }
  EXPECT_TRUE(Lost());
  EXPECT_FALSE(game->_bPlay);
  Input::Push(Key::Back);
  Wait(1.5f);
  EXPECT_EQ(minigames->GetSphinxData()._iLevel, 0);
  EXPECT_FALSE(minigames->GetSphinxData()._bResult);
}

TEST_F(SphinxQuizTest, ThePauseHoldsTheCandleAndTheAnswers) {
  Open(2);
  // The pause button, and the back key, which the hall gives the same action.
  Tap(game->Self().FindChild("menu")->Get<ui::Widget>().ScreenRect().Centre());
  ASSERT_TRUE(MinigamePause::IsPaused());
  const int seconds = game->_iCandleTime;
  const float fraction = game->_fTime;
  Wait(3);
  Answer(Right());
  EXPECT_EQ(game->_iCandleTime, seconds);
  EXPECT_FLOAT_EQ(game->_fTime, fraction);
  EXPECT_EQ(data->_iSolvedCount, 0);
  game->ButtonBack();
  EXPECT_FALSE(MinigamePause::IsPaused());
}

}  // namespace
}  // namespace squeeze
