#pragma once

#include <string>

#include "core/tables/language.h"
#include "engine/base/list.h"
#include "engine/base/service.h"

namespace squeeze {

struct QuestTarget {
  int _iTargetSequence = 0;
  int _iTargetType = 0;  // what the quest checks count
  std::string _strTargetValue;
  int _iTargetValue2 = 0;
  std::string _strTargetValue3;
};

struct QuestReward {
  int _iRewardSequence = 0;
  int _iRewardType = 0;   // 1 CP, 2 experience, 3 gold, 4 customers, 5 an item, 6/7/8/10/11 a stat tier
  int _iRewardValue = 0;  // for an item, its id (-1 when no item has the written name)
  int _iRewardValue2 = 0;
};

struct QuestInfo {
  static constexpr int kMainQuest = 1;
  static constexpr int kItemReward = 5;

  int _iQuestNumber = 0;
  int _iQuestID = 0;
  int _iQuestType = 0;    // 1 main, anything else a sub quest
  std::string _strQuest;  // the key, the same in every language
  std::string _strQuestTitle;
  std::string _strQuestText;
  std::string _strQuestNpc;
  std::string _strHintNpc;    // "island+character"
  std::string _strRewardNpc;  // "island+character"
  int _iLimitDay = 0;
  List<QuestTarget> _listTarget;
  List<QuestReward> _listReward;
};

class ItemInfoManager;

// The quest table of one language. Item rewards name their items, so the item table loads first.
class QuestInfoManager : public Service<QuestInfoManager> {
 public:
  // Reads "{script folder}/quest".
  QuestInfoManager(Language language, const ItemInfoManager& items);
  // A table made in code, for tests.
  explicit QuestInfoManager(List<QuestInfo> rows) : _listQuestInfo(std::move(rows)) {}

  // Null when no row has the key.
  const QuestInfo* FindQuestInfo(const std::string& strQuest) const;
  // By the number that scripts write.
  const QuestInfo* FindQuestInfo(int iQuestIndex) const;
  List<QuestInfo> FindListQuestInfo_QuestType(int iQuestType) const;
  const List<QuestInfo>& QuestList() const { return _listQuestInfo; }

 private:
  List<QuestInfo> _listQuestInfo;
};

// One line: a head split at "*", then targets and rewards after "=", each a list split at "#". A target of
// other than six fields, or a reward of other than five, is passed over.
QuestInfo ReadQuestRow(const std::string& line, const ItemInfoManager& items);

}  // namespace squeeze
