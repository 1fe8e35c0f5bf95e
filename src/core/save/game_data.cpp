/*
 * Holds the work the save records do themselves: counting an item's days, stamping a quest for
 * sorting and splitting a placement line into fields.
 */
#include "core/save/game_data.h"

#include <charconv>
#include <vector>

#include "core/tables/game_script_define.h"
#include "core/util/date_time.h"
#include "engine/platform/clock.h"

namespace squeeze {

bool InventoryData::InventoryUseDay() {
  // Without a limit the day is not even counted. With a limit of 3, the third call returns true,
  // and so does each later one.
  if (_iLimitUseDay <= 0) return false;
  ++_iUseDay;
  return _iUseDay >= _iLimitUseDay;
}

QuestData::QuestData(int iQuestIndex, E_QUEST_STATE eQuestState, int iCreateDay)
    : _iQuestIndex(iQuestIndex),
      _eQuestState(eQuestState),
      _strQuestTitle(GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(iQuestIndex))),
      _iCreateDay(iCreateDay),
      _iQuestSort(SortStamp()) {}

void QuestData::QuestUpdate(E_QUEST_STATE eQuestState) {
  _eQuestState = eQuestState;
  _iQuestSort = SortStamp();
}

int QuestData::SortStamp() {
  const auto since = DateTime::From(Clock::Local()) - DateTime::From(2018, 1, 1);
  // Changes within the same second get equal stamps. An int holds about 68 years of seconds.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

MapInfoCharacter::MapInfoCharacter(std::string_view line) {
  std::vector<int> numbers;
  for (size_t start = 0, index = 0; start <= line.size(); ++index) {
    const size_t end = std::min(line.find('*', start), line.size());
    int number = 0;
    // Piece 0 is not parsed and only keeps the positions aligned. A failed parse leaves the 0 set
    // above.
    if (index > 0) std::from_chars(line.data() + start, line.data() + end, number);
    numbers.push_back(number);
    start = end + 1;
  }
  // Pads a short line so that indexes 1 to 8 below exist: "x*3*7" gives 0, 3, 7 and six zeros.
  numbers.resize(std::max<size_t>(numbers.size(), 9));
  _iCharacterIndex = numbers[1];
  _iCharacterImageIndex = numbers[2];
  _iPositionX = numbers[3];
  _iPositionY = numbers[4];
  _iDirection = numbers[5];
  _bMove = numbers[6] == 1;
  _iMoveRange = numbers[7];
  _bEnable = numbers[8] == 1;
}

}  // namespace squeeze
