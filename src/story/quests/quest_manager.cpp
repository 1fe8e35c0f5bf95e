/*
 * Moves quests through their states in the save and acts on each change. Insert creates or updates
 * a quest; the progress checks turn a proceeding quest accomplished once its targets are met, and
 * the reverse check turns it back. Results of a main game must be stored by
 * QuestCheckAfterMainGame before a progress check can count them. Changes of state also refresh
 * the notification marks, while the nearest deadline goes to UserInfoManager separately. At the
 * story's end the same save data decides which endings were earned.
 */
#include "story/quests/quest_manager.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/game_map_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/item_info_manager.h"
#include "core/util/utility.h"
#include "field/area/area_manager.h"
#include "field/area/area_object_manager.h"
#include "shell/popups/toast_manager.h"
#include "story/quests/quest_notification.h"
#include "story/quests/quest_tables.h"

namespace squeeze {
namespace {

constexpr int kAcceptedToast = 1;
constexpr int kAchievedToast = 3;
constexpr int kAlwaysMet = 3;

// Dereferences without a test, so the callers need a live GameDataManager; GetLimitQuestDay tests
// for it first.
GameDataManager& Data() { return *GameDataManager::_this; }

// The sell point of the loaded island that finishing a quest opens.
int UnlockedSellPoint(int iQuestIndex) {
  struct Unlock {
    std::initializer_list<int> quests;
    int point;
  };
  // Quest 28 opens point 2 and quest 94 opens point 3; a quest in none of the lists, such as 5,
  // gives -1.
  static const Unlock kUnlocks[] = {{{0, 28, 67, 92, 122, 138, 145}, 2},
                                    {{1, 32, 68, 93, 109, 144}, 1},
                                    {{33, 95, 101, 136}, 0},
                                    {{69, 143}, 4},
                                    {{94}, 3}};
  for (const Unlock& unlock : kUnlocks)
    if (std::ranges::find(unlock.quests, iQuestIndex) != unlock.quests.end()) return unlock.point;
  return -1;
}

void ShowToast(int iType, const QuestInfo& info) {
  if (ToastManager::_this)
    ToastManager::_this->Toast(iType, {Utility::ConvertTextMarkNone(info._strQuestTitle)});
}

}  // namespace

// Matches on the title saved in the record, not on the index, and gives null when the table has no
// such title.
const QuestInfo* QuestManager::Info(const QuestData& quest) {
  return QuestInfoManager::Get().FindQuestInfo(quest._strQuestTitle);
}

void QuestManager::OnStart() { PushLimitQuestDay(); }

void QuestManager::OnDestroyed() {
  if (_this == this) _this = {};
}

void QuestManager::PushLimitQuestDay() const {
  const int days = GetLimitQuestDay();
  if (UserInfoManager::_this) UserInfoManager::_this->SetLimitQuestDay(days);
}

void QuestManager::Insert(int iQuestIndex, E_QUEST_STATE eQuestState) {
  // Runs on every call, whatever the new state, so the counters behind this quest's targets are
  // reset before its record changes.
  InitCumulativeData(iQuestIndex);
  if (QuestData* quest = Data().GetQuestData(iQuestIndex)) {
    quest->QuestUpdate(eQuestState);
  } else {
    // A new quest is stamped with today, the day its limit counts from. Adding to the vector can
    // move the records, so pointers to quests taken before Insert must not be used after it.
    Data().GetQuestData().emplace_back(iQuestIndex, eQuestState, Data().GetDay());
  }
  Data().SetQuestDataOrderByDescendingAccomplish();
  // Whatever the new state, the special stores not yet offered are offered now.
  if (iQuestIndex == kBranchTakeover) {
    for (MapData& island : Data().GetMapDataList())
      for (MapSellPoint& point : island._listSellPoint)
        if (point._iZavizodoStore == 1) point._iZavizodoStore = 2;
  }
  if (eQuestState == E_QUEST_STATE::_3_COMPLETE) {
    // This quest's point opens with no customers, while the points in the table above open with
    // the number that popularity gives.
    if (iQuestIndex == kTradeBasics && AreaManager::_this) {
      AreaManager::_this->SetSellPointEnable(0, true);
      AreaManager::_this->SetSellPointCustomerCount(0, 0);
    } else if (const int point = UnlockedSellPoint(iQuestIndex); point >= 0) {
      SetSellPointEnable(point);
    }
  }
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Enable(-1, false);
  // Comes after the state change, since a quest that starts or completes can change the nearest
  // deadline.
  PushLimitQuestDay();
}

bool QuestManager::Check(int iQuestIndex, int iQuestState) {
  // Brings the states up to date before the comparison, so asking can itself accomplish quests and
  // show toasts.
  ProgressCheck();
  const QuestData* quest = GetQuestData(iQuestIndex);
  return quest && quest->_eQuestState == static_cast<E_QUEST_STATE>(iQuestState);
}

int QuestManager::ProgressCheckAccomplishCount(const QuestInfo& info, int iQuestValue) {
  int count = 0;
  for (const QuestTarget& target : info._listTarget) {
    if (target._iTargetType == kScriptTarget) {
      // Marks a target that only a script can fulfil. With n targets the count then ends at n - 2
      // at most, so AllTargetsMet never holds for such a quest.
      count = -1;
    } else if (IsTargetMet(target, iQuestValue)) {
      ++count;
    }
  }
  return count;
}

bool QuestManager::AllTargetsMet(const QuestInfo& info, int iQuestValue) {
  const int met = ProgressCheckAccomplishCount(info, iQuestValue);
  // The test for at least 1 keeps out a quest with no targets, where 0 == 0 would count as done.
  return met >= 1 && met == static_cast<int>(info._listTarget.size());
}

void QuestManager::RunProgressCheck(Refresh refresh) {
  for (QuestData* quest : Data().GetQuestDataByState(E_QUEST_STATE::_4_PROCEEDING)) {
    const QuestInfo* info = Info(*quest);
    if (!info || !AllTargetsMet(*info, quest->_iQuestValue)) continue;
    quest->QuestUpdate(E_QUEST_STATE::_1_ACCOMPLISH);
    // AllTargetsMet has shown that the list is not empty, so index 0 exists. A quest whose first
    // target is always met is accomplished without a toast.
    if (info->_listTarget[0]._iTargetType != kAlwaysMet) ShowToast(kAchievedToast, *info);
  }
  RefreshMarks(refresh);
}

void QuestManager::RefreshMarks(Refresh refresh) {
  QuestNotificationManager* marks = QuestNotificationManager::_this.Get();
  // Without a notification manager the quest states still change; just the marks are left alone.
  if (!marks) return;
  switch (refresh) {
    case Refresh::Now:
      return marks->Enable(-1, false);
    case Refresh::Directly:
      return marks->CheckQuestNotification(-1);
    case Refresh::AfterGame:
      return marks->Enable(-1, true);
  }
}

void QuestManager::ProgressCheck() { RunProgressCheck(Refresh::Now); }
void QuestManager::ProgressCheck2() { RunProgressCheck(Refresh::Directly); }
void QuestManager::ProgressCheckAfterGame() { RunProgressCheck(Refresh::AfterGame); }

void QuestManager::CoroutineProgressCheckAfterGame() {
  // Puts the check 0.01 s later, after the caller has returned.
  CallAfter(0.01f, &QuestManager::ProgressCheckAfterGame);
}

void QuestManager::ProgressCheckReverse() {
  // Undoes an accomplishment that no longer holds: with two targets and one of them lost, 1 != 2
  // sends the quest back to proceeding.
  for (QuestData* quest : Data().GetQuestDataByState(E_QUEST_STATE::_1_ACCOMPLISH)) {
    const QuestInfo* info = Info(*quest);
    if (!info) continue;
    // A lone script target counts as -1 and stays accomplished, as its progress can't be measured
    // here.
    const bool holds = ProgressCheckAccomplishCount(*info, quest->_iQuestValue) == -1 ||
                       AllTargetsMet(*info, quest->_iQuestValue);
    if (!holds) quest->QuestUpdate(E_QUEST_STATE::_4_PROCEEDING);
  }
  RefreshMarks(Refresh::Now);
}

// Stores figures only; no quest changes state until a progress check reads them.
void QuestManager::QuestCheckAfterMainGame(int iGameIndex, const QuestGameResult& result) {
  for (QuestData* quest : Data().GetQuestDataByState(E_QUEST_STATE::_4_PROCEEDING))
    if (const QuestInfo* info = Info(*quest))
      ProgressCheckAccomplishCountAfterMainGame(*quest, *info, iGameIndex, result);
}

void QuestManager::ProgressCheckAccomplishCountAfterMainGame(QuestData& quest, const QuestInfo& info,
                                                             int iGameIndex, const QuestGameResult& result) {
  // All targets of a quest share this one value. Types 0 and 5 overwrite it with the latest game's
  // figure, the others keep the best: sales of 300 and then 200 leave 300, while a cool count of 8
  // and then 3 leaves 3.
  int& value = quest._iQuestValue;
  for (const QuestTarget& target : info._listTarget) {
    switch (target._iTargetType) {
      case 0:
        value = result._iCool;
        break;
      case 5:
        value = result._iBranchRoyalty;
        break;
      case 7:
        value = std::max(value, result._iSales);
        break;
      case 15:
        value = std::max(value, result._iCombo);
        break;
      case 16:
        // Types 16 and 21 each follow one game, so a result from another game leaves the value as
        // it was.
        if (iGameIndex == kGameWaffle) value = std::max(value, result._iSales);
        break;
      case 21:
        if (iGameIndex == kGameJuice) value = std::max(value, result._iSales);
        break;
      default:
        break;
    }
  }
}

void QuestManager::GetQuestReward(const QuestReward& reward) {
  const QuestRewardKind* kind = FindRewardKind(reward._iRewardType);
  // A reward type that is unknown or has no grant function gives nothing.
  if (kind && kind->grant) kind->grant(reward);
}

// Grants the table's rewards, then the map changes tied to four particular quests. The quest's
// state is neither tested nor changed, so the caller decides when the reward is due.
void QuestManager::Reward(int iQuestIndex) {
  const QuestInfo* info = QuestInfoManager::Get().FindQuestInfo(iQuestIndex);
  if (!info) return;
  for (const QuestReward& reward : info->_listReward) GetQuestReward(reward);
  GameMapDataManager* edits = GameMapDataManager::_this.Get();
  switch (iQuestIndex) {
    case 2:
      if (edits) edits->Set(1, GameMapDataManager::kQuest2Reward);
      break;
    case 62:
      if (AreaManager::_this && AreaManager::_this->GetAreaObjectManager())
        AreaManager::_this->GetAreaObjectManager()->SetMapOption(0, 1);
      break;
    case 75:
      if (edits) edits->Set(1, GameMapDataManager::kQuest75Reward);
      break;
    case 135:
      if (edits) edits->Set(1, GameMapDataManager::kQuest135Reward);
      break;
    default:
      break;
  }
}

int QuestManager::GetLimitQuestDay() const {
  if (!GameDataManager::_this) return kNoLimit;
  // Stays at kNoLimit when no open quest has a deadline.
  int least = kNoLimit;
  const int today = Data().GetDay();
  for (const QuestData& quest : Data().GetQuestData()) {
    if (quest._eQuestState != E_QUEST_STATE::_4_PROCEEDING &&
        quest._eQuestState != E_QUEST_STATE::_1_ACCOMPLISH)
      continue;
    const QuestInfo* info = Info(quest);
    // A quest created on day 10 with a limit of 5 has 5 + 10 - 12 = 3 days left on day 12. The
    // result goes negative once the limit has passed, and a limit of 0 means none.
    if (info && info->_iLimitDay != 0) least = std::min(least, info->_iLimitDay + quest._iCreateDay - today);
  }
  return least;
}

void QuestManager::CreateDayExtention() {
  // Quests that are activated but not yet proceeding have their start moved to today, so waiting
  // uses up none of their limit. They don't count in GetLimitQuestDay, so nothing needs pushing.
  for (QuestData* quest : Data().GetQuestDataByState(E_QUEST_STATE::_5_ACTIVATION))
    quest->_iCreateDay = Data().GetDay();
}

void QuestManager::ExtentionLimitQuestDay() {
  for (QuestData& quest : Data().GetQuestData()) {
    if (quest._eQuestState != E_QUEST_STATE::_4_PROCEEDING &&
        quest._eQuestState != E_QUEST_STATE::_1_ACCOMPLISH)
      continue;
    const QuestInfo* info = Info(quest);
    // Moving the creation day forward by one gives one more day: a start of 10 becomes 11, and 3
    // days left become 4.
    if (info && info->_iLimitDay != 0) ++quest._iCreateDay;
  }
  PushLimitQuestDay();
}

QuestData* QuestManager::GetQuestData(int iQuestIndex) const { return Data().GetQuestData(iQuestIndex); }

std::vector<QuestData>& QuestManager::GetQuestDataList() const { return Data().GetQuestData(); }

int QuestManager::CountItem(int iItemID) const {
  for (QuestData* quest : Data().GetQuestDataByState(E_QUEST_STATE::_4_PROCEEDING)) {
    const QuestInfo* info = Info(*quest);
    if (!info) continue;
    for (const QuestTarget& target : info->_listTarget) {
      if (target._iTargetType != 14 && target._iTargetType != 18) continue;
      const ItemInfo* item = ItemInfoManager::Get().ItemName(target._strTargetValue);
      // Returns the amount asked by the first matching target, not a sum over quests; 0 means no
      // proceeding quest asks for the item.
      if (item && item->_iItemID == iItemID) return target._iTargetValue2;
    }
  }
  return 0;
}

// Success accomplishes the trade basics quest directly, without testing its targets or showing a
// toast. Failure changes no state, and the marks are refreshed either way.
void QuestManager::ProgressRsult(int /*iQuestIndex*/, bool bSuccess) {
  for (QuestData* quest : Data().GetQuestDataByState(E_QUEST_STATE::_4_PROCEEDING))
    if (quest->_iQuestIndex == kTradeBasics && bSuccess) quest->QuestUpdate(E_QUEST_STATE::_1_ACCOMPLISH);
  RefreshMarks(Refresh::Now);
}

void QuestManager::InitCumulativeData(int iQuestIndex) {
  const QuestInfo* info = QuestInfoManager::Get().FindQuestInfo(iQuestIndex);
  if (!info) return;
  for (const QuestTarget& target : info->_listTarget) {
    const QuestTargetKind* kind = FindTargetKind(target._iTargetType);
    // The reset receives the whole game data, not this quest's record; target kinds without one
    // are passed over.
    if (kind && kind->reset) kind->reset(Data().GetGameData());
  }
}

void QuestManager::SetSellPointEnable(int iSellPointIndex) {
  if (!AreaManager::_this || !UserInfoManager::_this) return;
  // Read once so that the maximum and the point's current count agree, and the point opens full.
  const int customers = UserInfoManager::_this->GetPopularityCustomer();
  AreaManager::_this->SetSellPointEnable(iSellPointIndex, true);
  AreaManager::_this->SetSellPointCustomerCountMax(customers);
  AreaManager::_this->SetSellPointCustomerCount(iSellPointIndex, customers);
}

std::vector<E_ENDING> QuestManager::GetEndingClearCheck() const {
  const EndingData& ending = Data().GetGameData()._EndingData;
  const auto percent = [](int count, int most) {
    // Both counts become floats before the division: 30 of 40 gives 75, where whole numbers would
    // give 0.
    return static_cast<float>(count) / static_cast<float>(most) * 100.0f;
  };
  std::vector<E_ENDING> earned;
  // Needs both an early enough clear day and a large enough share of quests completed.
  if (ending._iClearDay <= GameDataDefine::_gMayor_1 &&
      percent(ending._iCompleteQuestCount, GameDataDefine::_iQuestMaxCount) >= GameDataDefine::_gMayor_2)
    earned.push_back(E_ENDING::MAYOR);
  if (percent(ending._iSumPopularityCount, GameDataDefine::_iPopularityMaxCount) >=
      GameDataDefine::_gFranchiseKing_1)
    earned.push_back(E_ENDING::FRANCHISE_KING);
  if (percent(ending._iOpenedBoxCount, GameDataDefine::_iBoxMaxCount) >= GameDataDefine::_gExplorer_1)
    earned.push_back(E_ENDING::EXPLORER);
  if (ending._iRemovedPirateShipCount >= GameDataDefine::_gSherman_1) earned.push_back(E_ENDING::SHERMAN);
  // The normal ending stands in only when no other was earned, so the result is never empty. The
  // order of the tests above is also the order of preference in RecordEndings.
  if (earned.empty()) earned.push_back(E_ENDING::NORMAL);
  return earned;
}

E_ENDING QuestManager::RecordEndings() {
  const std::vector<E_ENDING> earned = GetEndingClearCheck();
  std::vector<E_ENDING>& reached = Data().GetGameData()._EndingData._listClearEnding;
  std::vector<E_ENDING> fresh;
  for (const E_ENDING ending : earned) {
    // Records every ending earned now, not just the one returned, and adds none twice.
    if (std::ranges::find(reached, ending) != reached.end()) continue;
    reached.push_back(ending);
    fresh.push_back(ending);
  }
  // An ending not seen before goes first. With MAYOR and EXPLORER earned and MAYOR already
  // reached, this returns EXPLORER; the next time nothing is new, and MAYOR is returned.
  return fresh.empty() ? earned.front() : fresh.front();
}

}  // namespace squeeze
