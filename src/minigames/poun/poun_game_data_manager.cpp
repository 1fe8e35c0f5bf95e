/*
 * Reads the pattern table and judges a drawn list of point numbers against it. InitGame must come
 * first, since it fills the list that the checks search. OverlapCheck then sorts a figure into
 * unknown, solved or new, and CheckResult decides whether a new one counts by its quest. The
 * outcome stays in this manager until ExitGame copies it to the saved record, while a solved
 * pattern number is added to that record at once.
 */
#include "minigames/poun/poun_game_data_manager.h"

#include <algorithm>
#include <ranges>

#include "core/tables/table_reader.h"
#include "engine/platform/resources.h"
#include "minigames/minigame_data_manager.h"
#include "story/quests/quest_manager.h"

namespace squeeze {

void PounGameDataManager::OnDestroyed() {
  // A newer instance may have taken over _this by now, and its reference must stay.
  if (_this.Get() == this) _this = {};
}

std::vector<PounGameDataManager::PounData> PounGameDataManager::ReadPounData(std::string_view json) {
  std::vector<PounData> rows;
  ReadJsonText(json, kResource, "PounData", [&](const JsonRow& row) {
    PounData data{row.Int("PatternNum"), {}, row.Int("Quest"), row.Int("SuccessScript")};
    for (int i = 1; i <= 9; ++i) {
      const int point = row.Int("Point_" + std::to_string(i));
      // Patterns have at most nine points; -1 marks an unused column and is skipped, so shorter
      // patterns give shorter lists.
      if (point != -1) data._listPoint.push_back(point);
    }
    rows.push_back(std::move(data));
  });
  return rows;
}

// Pattern 1, 2, 3 is matched by 1, 2, 3 and by 3, 2, 1, but not by 2, 1, 3 or by 1, 2. An empty
// figure matches nothing, not even an empty pattern.
bool PounGameDataManager::CheckPoint(const std::vector<int>& pointData, const std::vector<int>& point) {
  if (pointData.size() != point.size() || point.empty()) return false;
  return std::ranges::equal(pointData, point) || std::ranges::equal(pointData, point | std::views::reverse);
}

void PounGameDataManager::InitGame(int /*iIndex*/) {
  // Text set beforehand wins over the resource, and text once read is reused by later calls.
  if (_jsonPounData.empty() && Resources::Exists(kResource)) _jsonPounData = Resources::Text(kResource);
  std::vector<PounData> rows = ReadPounData(_jsonPounData);
  _listPounData.clear();
  // Without quests the list stays empty, so no figure matches, and just pattern number 1 is kept
  // in _pounData.
  if (QuestManager::_this) {
    _listPounData = std::move(rows);
    return;
  }
  const auto first = std::ranges::find(rows, 1, &PounData::_iPatternNum);
  if (first != rows.end()) _pounData = *first;
}

// The pointer leads into _listPounData and is good until InitGame refills it.
const PounGameDataManager::PounData* PounGameDataManager::CheckPointList(
    const std::vector<int>& point) const {
  for (const PounData& row : _listPounData)
    if (CheckPoint(row._listPoint, point)) return &row;
  return nullptr;
}

int PounGameDataManager::OverlapCheck(const std::vector<int>& point) const {
  const PounData* row = CheckPointList(point);
  if (!row) return -1;
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  // With no saved records nothing can have been solved before, so a known pattern counts as new.
  if (!records) return 0;
  const std::vector<int>& solved = records->GetPounData()._listFinishedNum;
  return std::ranges::find(solved, row->_iPatternNum) != solved.end() ? 1 : 0;
}

void PounGameDataManager::CheckResult(const std::vector<int>& point) {
  const PounData* row = CheckPointList(point);
  bool counts = row && row->_iQuest == kAlways;
  if (row && !counts && QuestManager::_this)
    for (const QuestData& quest : QuestManager::_this->GetQuestDataList())
      if (quest._eQuestState == E_QUEST_STATE::_4_PROCEEDING && quest._iQuestIndex == row->_iQuest)
        counts = true;
  _bResult = counts;
  if (!counts) return;
  _iScriptIndex = row->_iSuccessScript;
  if (MinigameDataManager* records = MinigameDataManager::_this.Get())
    records->GetPounData()._listFinishedNum.push_back(row->_iPatternNum);
}

void PounGameDataManager::ExitGame() {
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  if (!records) return;
  records->GetPounData()._bResult = _bResult;
  records->GetPounData()._iScriptIndex = _iScriptIndex;
}

}  // namespace squeeze
