#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The Sphinx's riddles: the row of the quiz level, the riddles of its table in the order they are asked,
// and the count of right answers. The result goes into the Sphinx's record when the game is left.
class SphinxGameDataManager : public Component {
 public:
  struct QuizLevel {
    int _iQuizLevel = 0;
    int _iQuizTable = 0;
    int _iGoalScore = 0;
    float _fCandleTime = 0;
  };
  struct QuizTable {
    std::string _strQuiz;
    std::string _strSelect_1;
    std::string _strSelect_2;
    std::string _strSelect_3;
    int _iRightAnswer = 0;
  };

  static constexpr int kTopLevel = 6;
  static constexpr const char* kLevelResource = "Json/MiniGame/Sphinx/LevelData";
  // "Json/MiniGame/Sphinx/QuizTable_{table}{language suffix}".
  static std::string QuizResource(int iQuizTable);

  static inline Ref<SphinxGameDataManager> _this;

  // The level table and the riddles, as their texts; read from the resources when left empty.
  std::string _jsonLevelData;
  std::string _jsonQuizTable;
  QuizLevel _QuizLevel;
  std::vector<QuizTable> _listQuizTable;
  int _iSolvedCount = 0;
  int _iSuccessCount = 0;

  // The row for a saved level, read from the level table's text. A level out of 0 to 6 is held there, a
  // level without a row of its own takes the nearest row below it, and no row asks for less than one right
  // answer or gives a candle less than a second.
  static QuizLevel FindQuizLevel(std::string_view jsonLevelData, int iLevel);
  static std::vector<QuizTable> ReadQuizTable(std::string_view jsonQuizTable, const std::string& name);

  // The level row of the saved level and its riddles, in a fresh random order.
  void InitGame();
  // Sets the riddles directly, in a fresh random order.
  void SetQuizTable(std::vector<QuizTable> rows);
  const QuizTable* GetQuizTable() const;
  // True when the answer (1 to 3) is right; `bSuccess` turns true once the goal is reached. Either way the
  // next riddle comes up, and after the last one the riddles come again in a new order.
  bool SolveQuiz(int iAnswer, bool& bSuccess);
  bool GoalReached() const { return _QuizLevel._iGoalScore > 0 && _iSuccessCount >= _QuizLevel._iGoalScore; }
  // Writes the result into the record: a reached goal raises the level and counts as won.
  void ExitGame();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void Shuffle();
};

}  // namespace squeeze
