/*
 * Reads the Sphinx's level and riddle tables and keeps the score of one game. InitGame picks the
 * row for the saved level, reads the riddles that row names and passes them to SetQuizTable, which
 * zeroes the counts and shuffles. During play GetQuizTable gives the current riddle and SolveQuiz
 * judges an answer and moves on. ExitGame turns the counts into the saved result. `_iSolvedCount`
 * is also the index of the current riddle, so it goes back to 0 after the last one.
 */
#include "minigames/sphinx/sphinx_game_data_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/tables/table_reader.h"
#include "core/util/function_manager.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/platform/resources.h"
#include "minigames/minigame_data_manager.h"

namespace squeeze {

std::string SphinxGameDataManager::QuizResource(int iQuizTable) {
  return fmt::format("Json/MiniGame/Sphinx/QuizTable_{}{}", iQuizTable,
                     FunctionManager::GetLocalizationFileName(FunctionManager::_gSystemLang));
}

void SphinxGameDataManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

// With rows 0, 2 and 5, level 4 takes row 2. With rows 3 and 5, level 1 finds nothing at or below
// it and takes row 3. An empty table leaves the default row, raised to a goal of 1 and a candle of
// 1 second.
SphinxGameDataManager::QuizLevel SphinxGameDataManager::FindQuizLevel(std::string_view jsonLevelData,
                                                                      int iLevel) {
  std::vector<QuizLevel> rows;
  ReadJsonText(jsonLevelData, kLevelResource, "LevelData", [&](const JsonRow& row) {
    rows.push_back(
        {row.Int("QuizLevel"), row.Int("QuizTable"), row.Int("GoalScore"), row.Float("CandleTime")});
  });
  const int level = std::clamp(iLevel, 0, kTopLevel);
  QuizLevel found;
  bool any = false;
  for (const QuizLevel& row : rows) {
    // An exact match ends the search, so the first of two rows with the same level wins.
    if (row._iQuizLevel == level) {
      found = row;
      any = true;
      break;
    }
    // Nearest below, else the lowest there is.
    if (row._iQuizLevel < level && (!any || row._iQuizLevel > found._iQuizLevel)) {
      found = row;
      any = true;
    }
  }
  if (!any && !rows.empty()) found = *std::ranges::min_element(rows, {}, &QuizLevel::_iQuizLevel);
  // GoalReached is false for a goal of 0, which could then never be won, and a candle under one
  // second would round down to 0 in FullTime.
  found._iGoalScore = std::max(found._iGoalScore, 1);
  found._fCandleTime = std::max(found._fCandleTime, 1.f);
  return found;
}

std::vector<SphinxGameDataManager::QuizTable> SphinxGameDataManager::ReadQuizTable(
    std::string_view jsonQuizTable, const std::string& name) {
  std::vector<QuizTable> rows;
  ReadJsonText(jsonQuizTable, name, "QuizTable", [&](const JsonRow& row) {
    QuizTable quiz{row.Text("Quiz"), row.Text("Select_1"), row.Text("Select_2"), row.Text("Select_3"),
                   row.Int("RightAnswer")};
    // The three answer buttons send 1 to 3, so a riddle with another number could never be
    // answered right.
    if (quiz._iRightAnswer < 1 || quiz._iRightAnswer > 3) throw TableError("RightAnswer is 1, 2 or 3");
    rows.push_back(std::move(quiz));
  });
  return rows;
}

void SphinxGameDataManager::InitGame() {
  // Without records the game is played at level 0.
  int level = 0;
  if (MinigameDataManager* records = MinigameDataManager::_this.Get()) {
    // A saved level out of range is read as the nearest there is, and kept so.
    int& saved = records->GetSphinxData()._iLevel;
    saved = std::clamp(saved, 0, kTopLevel);
    level = saved;
  }
  if (_jsonLevelData.empty() && Resources::Exists(kLevelResource))
    _jsonLevelData = Resources::Text(kLevelResource);
  // The level row comes first because it names the riddle table to read.
  _QuizLevel = FindQuizLevel(_jsonLevelData, level);
  const std::string resource = QuizResource(_QuizLevel._iQuizTable);
  if (_jsonQuizTable.empty() && Resources::Exists(resource)) _jsonQuizTable = Resources::Text(resource);
  if (_jsonQuizTable.empty()) LogError("the riddles {} are missing", resource);
  SetQuizTable(ReadQuizTable(_jsonQuizTable, resource));
}

void SphinxGameDataManager::SetQuizTable(std::vector<QuizTable> rows) {
  _listQuizTable = std::move(rows);
  _iSolvedCount = 0;
  _iSuccessCount = 0;
  Shuffle();
}

// Drawn one at a time from those left: every riddle once, in an order of the rules' dice.
void SphinxGameDataManager::Shuffle() {
  std::vector<QuizTable> left = std::move(_listQuizTable);
  // A moved-from vector has no promised content, so it is emptied before it is filled again.
  _listQuizTable.clear();
  while (!left.empty()) {
    // Relies on Range leaving out its upper bound: with one riddle left, Range(0, 1) has to give
    // 0.
    const int pick = Random::Range(0, static_cast<int>(left.size()));
    _listQuizTable.push_back(std::move(left[pick]));
    left.erase(left.begin() + pick);
  }
}

const SphinxGameDataManager::QuizTable* SphinxGameDataManager::GetQuizTable() const {
  if (_iSolvedCount < 0 || _iSolvedCount >= static_cast<int>(_listQuizTable.size())) return nullptr;
  return &_listQuizTable[_iSolvedCount];
}

// `bSuccess` is only ever set to true here, so the caller must start it at false. With no riddle
// up, every answer is wrong.
bool SphinxGameDataManager::SolveQuiz(int iAnswer, bool& bSuccess) {
  const QuizTable* quiz = GetQuizTable();
  const bool right = quiz && quiz->_iRightAnswer == iAnswer;
  if (right) {
    ++_iSuccessCount;
    if (GoalReached()) bSuccess = true;
  }
  // With ten riddles the tenth answer brings the count to 10, which goes back to 0 with a new
  // shuffle. The shuffle moves the list's rows, so `quiz` must not be read after it.
  if (++_iSolvedCount >= static_cast<int>(_listQuizTable.size())) {
    _iSolvedCount = 0;
    Shuffle();
  }
  return right;
}

void SphinxGameDataManager::ExitGame() {
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  if (!records) return;
  MinigameDataManager::SphinxGame& record = records->GetSphinxData();
  // A loss leaves the level as it was and writes only the flag.
  if (GoalReached()) {
    records->SphinxLvUp();
    record._bResult = true;
  } else {
    record._bResult = false;
  }
}

}  // namespace squeeze
