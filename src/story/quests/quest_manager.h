#pragma once

#include <vector>

#include "core/save/game_data.h"
#include "core/tables/quest_info_manager.h"
#include "engine/scene/component.h"
#include "shell/popups/popup_quest_manager.h"
#include "story/quests/quest_notification.h"

namespace squeeze {

// What a finished stand game hands the quests: good serves, branch royalty, takings and the best combo.
struct QuestGameResult {
  int _iCool = 0;
  int _iBranchRoyalty = 0;
  int _iSales = 0;
  int _iCombo = 0;
};

// The quest rules. They keep nothing of their own: the saved quest list holds each quest's state and the
// quest table its targets and rewards. Everything that makes progress calls in here, and every change of
// state refreshes the marks over the islanders and the HUD's days left.
class QuestManager : public Component {
 public:
  static inline Ref<QuestManager> _this;
  // No time limit running.
  static constexpr int kNoLimit = 100;
  static constexpr int kGameJuice = 0;
  static constexpr int kGameWaffle = 1;
  static constexpr int kTradeBasics = 108;
  static constexpr int kBranchTakeover = 60;
  // Met by opening the CP shop while it runs.
  static constexpr int kCashShopVisit = 166;

  void Insert(int iQuestIndex, E_QUEST_STATE eQuestState);
  void Insert(int iQuestIndex, int iQuestState) {
    Insert(iQuestIndex, static_cast<E_QUEST_STATE>(iQuestState));
  }
  bool Check(int iQuestIndex, int iQuestState);
  void ProgressCheck();
  // At the end of an event.
  void ProgressCheck2();
  void ProgressCheckAfterGame();
  void CoroutineProgressCheckAfterGame();
  // After an item was taken away: accomplished quests that no longer hold go back to under way.
  void ProgressCheckReverse();
  // The targets met, or -1 for a quest that only a script accomplishes.
  static int ProgressCheckAccomplishCount(const QuestInfo& info, int iQuestValue);
  // Whether every target of the quest is met by its saved value, as the next progress check finds it.
  static bool AllTargetsMet(const QuestInfo& info, int iQuestValue);
  void QuestCheckAfterMainGame(int iGameIndex, const QuestGameResult& result);
  static void ProgressCheckAccomplishCountAfterMainGame(QuestData& quest, const QuestInfo& info,
                                                        int iGameIndex, const QuestGameResult& result);
  void Reward(int iQuestIndex);
  static void GetQuestReward(const QuestReward& reward);
  int GetLimitQuestDay() const;
  void CreateDayExtention();
  void ExtentionLimitQuestDay();
  QuestData* GetQuestData(int iQuestIndex) const;
  std::vector<QuestData>& GetQuestDataList() const;
  int CountItem(int iItemID) const;
  // The trade-basics stand tutorial has ended.
  void ProgressRsult(int iQuestIndex, bool bSuccess);
  void InitCumulativeData(int iQuestIndex);
  void SetSellPointEnable(int iSellPointIndex);
  std::vector<E_ENDING> GetEndingClearCheck() const;
  // Records the endings not reached before, in the order earned; answers the first new one, or the first
  // earned when none is new.
  E_ENDING RecordEndings();
  // The table row of a saved quest, or null.
  static const QuestInfo* Info(const QuestData& quest);
  // Pushes the days left to the profile, which shows them on the HUD.
  void PushLimitQuestDay() const;

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override;
  void OnDestroyed() override;
  enum class Refresh { Now, Directly, AfterGame };
  void RunProgressCheck(Refresh refresh);
  static void RefreshMarks(Refresh refresh);
};

}  // namespace squeeze
