#include "minigames/baseball/baseball_game_data_manager.h"

#include <algorithm>
#include <utility>

#include "core/tables/table_reader.h"
#include "engine/platform/random.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/minigame_data_manager.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

BaseballGameDataManager::NormalReward RewardOf(const JsonRow& row) {
  return {row.Text("RewardType"), row.Text("ItemName"), row.Int("ItemNum"), row.Int("Count")};
}

// The quests whose rewards count in this game: those under way, or the derby's own when there is no quest
// list to ask.
bool QuestCounts(int iQuestNum) {
  const QuestManager* quests = QuestManager::_this.Get();
  if (!quests) return iQuestNum == MiniGameManager::kDerbyQuest;
  for (const QuestData& quest : quests->GetQuestDataList())
    if (quest._iQuestIndex == iQuestNum && quest._eQuestState == E_QUEST_STATE::_4_PROCEEDING) return true;
  return false;
}

}  // namespace

void BaseballGameDataManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

int BaseballGameDataManager::SavedLevel() {
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  if (!records) return kLeastLevel;
  // A level that no row is written for would leave the monkey with nothing to pitch.
  return records->GetBaseballData().Clamp();
}

void BaseballGameDataManager::InitGame() {
  _listSwingTime.clear();
  ReadJsonText(_jsonSwingTime, "SwingTime", "SwingTime", [&](const JsonRow& row) {
    _listSwingTime.push_back({row.Int("ThrowType"), row.Float("LeftPoulTime"), row.Float("HomeRunTimeStart"),
                              row.Float("HomeRunTimeEnd"), row.Float("RightPoulTime"),
                              row.Float("StrikeTime")});
  });

  const int level = SavedLevel();
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  _iMaxCount = records ? records->GetBaseballData()._iMaxRecord : 0;
  _baseballLv.reset();
  _listThrowCount.clear();
  ReadJsonText(_jsonBaseballLv, "BaseballLv", "BaseballLv", [&](const JsonRow& row) {
    if (_baseballLv || row.Int("Level") != level) return;
    BaseballLv lv;
    lv._iLv = level;
    lv._iStraightCount_S = row.Int("StraightCount_S");
    lv._iStraightCount_F = row.Int("StraightCount_F");
    lv._iRightCount_S = row.Int("RightCount_S");
    lv._iRightCount_F = row.Int("RightCount_F");
    lv._iLeftCount_S = row.Int("LeftCount_S");
    lv._iLeftCount_F = row.Int("LeftCount_F");
    lv._fIdleTime = row.Float("IdleTime");
    lv._iLvUpCount = row.Int("LvUpCount");
    lv._iAllCount = row.Int("AllCount");
    // The sixth column feeds the last kind; the fourth and fifth feed kinds 3 and 4 by their place.
    _listThrowCount = {lv._iStraightCount_S, lv._iStraightCount_F, lv._iRightCount_S,
                       lv._iRightCount_F,    lv._iLeftCount_S,     lv._iLeftCount_F};
    _baseballLv = lv;
  });

  _listNormalReward.clear();
  ReadJsonText(_jsonNormalReward, "NormalReward", "NormalReward",
               [&](const JsonRow& row) { _listNormalReward.push_back(RewardOf(row)); });
  _listQuestReward.clear();
  ReadJsonText(_jsonQuestReward, "QuestReward", "QuestReward", [&](const JsonRow& row) {
    if (!QuestCounts(row.Int("QuestNum"))) return;
    QuestReward reward;
    static_cast<NormalReward&>(reward) = RewardOf(row);
    reward._iQuestNum = row.Int("QuestNum");
    reward._iHomeRunCount = row.Int("HomeRunCount");
    _listQuestReward.push_back(std::move(reward));
  });

  // The order of the pitches: each drawn from the kinds that still have some left.
  _listThrowOrder.clear();
  _iHomeRunCount = 0;
  _iThrowCount = 0;
  std::vector<std::pair<int, int>> left;
  int total = 0;
  for (int kind = 0; kind < static_cast<int>(_listThrowCount.size()); ++kind) {
    if (_listThrowCount[kind] <= 0) continue;
    left.emplace_back(kind, _listThrowCount[kind]);
    total += _listThrowCount[kind];
  }
  // A level that asks for more pitches than its counts hold pitches what they hold.
  const int pitches = std::min(AllCount(), total);
  if (_baseballLv) _baseballLv->_iAllCount = std::max(pitches, 0);
  for (int i = 0; i < pitches; ++i) {
    const int pick = Random::Range(0, static_cast<int>(left.size()));
    _listThrowOrder.push_back(left[pick].first);
    if (--left[pick].second == 0) left.erase(left.begin() + pick);
  }
}

const BaseballGameDataManager::SwingTime* BaseballGameDataManager::GetSwingTime(int iKind) const {
  if (iKind < 0 || iKind >= static_cast<int>(_listSwingTime.size())) return nullptr;
  return &_listSwingTime[iKind];
}

void BaseballGameDataManager::Throw() {
  if (_listThrowOrder.empty()) return;
  ++_iThrowCount;
  _listThrowOrder.erase(_listThrowOrder.begin());
}

void BaseballGameDataManager::ExitGame() {
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  if (!records || !IsLevelUp()) return;
  records->BaseballLvUp(_iHomeRunCount);
}

}  // namespace squeeze
