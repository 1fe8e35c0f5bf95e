/*
 * Parses quest lines into QuestInfo rows and finds them by key, script number or type. The item
 * table is needed only while rows are read, to turn reward names into ids, and no reference to it
 * is kept.
 */
#include "core/tables/quest_info_manager.h"

#include "core/tables/game_script_define.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/table_reader.h"
#include "engine/base/text.h"

namespace squeeze {

QuestInfo ReadQuestRow(const std::string& line, const ItemInfoManager& items) {
  const List<std::string> parts = Split(line, '=');
  // Parts beyond the third are ignored, but fewer than three reject the line.
  if (parts.Count() < 3) throw TableError("a quest needs a head, targets and rewards between two \"=\"");
  const StarRow head(parts[0]);
  head.Expect(10);
  QuestInfo quest{head.Int(0),  head.Int(1),  head.Int(2),  head.Text(3), head.Text(4), head.Text(5),
                  head.Text(6), head.Text(7), head.Text(8), head.Int(9),  {},           {}};
  for (const std::string& piece : Split(parts[1], '#')) {
    const StarRow target(piece);
    // A wrong field count drops this target alone; the quest keeps its others and may end with
    // none.
    if (target.Count() != 6) continue;
    quest._listTarget.push_back(
        {target.Int(1), target.Int(2), target.Text(3), target.Int(4), target.Text(5)});
  }
  for (const std::string& piece : Split(parts[2], '#')) {
    const StarRow reward(piece);
    if (reward.Count() != 5) continue;
    const int type = reward.Int(2);
    // An item reward writes a name in the field where other rewards write a number. An unknown
    // name gives -1, and the reward is still added.
    const int value = type == QuestInfo::kItemReward ? items.GetItemID(reward.Text(3)) : reward.Int(3);
    quest._listReward.push_back({reward.Int(1), type, value, reward.Int(4)});
  }
  return quest;
}

QuestInfoManager::QuestInfoManager(Language language, const ItemInfoManager& items) {
  ReadTableLines(ScriptFolder(language) + "/quest",
                 [&](const std::string& line) { _listQuestInfo.push_back(ReadQuestRow(line, items)); });
}

const QuestInfo* QuestInfoManager::FindQuestInfo(const std::string& strQuest) const {
  for (const QuestInfo& quest : _listQuestInfo) {
    if (quest._strQuest == strQuest) return &quest;
  }
  return nullptr;
}

// Builds the key from the number and searches by that key, so _iQuestID and _iQuestNumber play no
// part.
const QuestInfo* QuestInfoManager::FindQuestInfo(int iQuestIndex) const {
  return FindQuestInfo(GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(iQuestIndex)));
}

// Copies the matching quests, with their targets and rewards, in table order.
List<QuestInfo> QuestInfoManager::FindListQuestInfo_QuestType(int iQuestType) const {
  List<QuestInfo> rows;
  for (const QuestInfo& quest : _listQuestInfo) {
    if (quest._iQuestType == iQuestType) rows.push_back(quest);
  }
  return rows;
}

}  // namespace squeeze
