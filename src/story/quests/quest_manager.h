#pragma once

#include "core/save/game_data.h"
#include "engine/scene/component.h"

namespace squeeze {

// The quests' rules over the saved quest list.
// TODO: test, record, check and reward quests; until then no quest is in any state.
class QuestManager : public Component {
 public:
  static inline Ref<QuestManager> _this;

  bool Check(int iQuestIndex, int iState) const { return (void)iQuestIndex, (void)iState, false; }
  void Insert(int iQuestIndex, E_QUEST_STATE eState) { (void)iQuestIndex, (void)eState; }
  void Reward(int iQuestIndex) { (void)iQuestIndex; }
  void ProgressCheck() {}
  void ProgressCheck2() {}
  // 100: no limit runs.
  int GetLimitQuestDay() const { return 100; }

 private:
  void OnCreated() override { _this = this; }
};

// The quest popup: offers, completions and their stamps.
// TODO: open the popup of the quest in that state; until then it closes at once.
class PopupQuestManager : public Component {
 public:
  static inline Ref<PopupQuestManager> _this;

  void OpenQuestPopup(int iQuestIndex, E_QUEST_STATE eState, Action<> actionClose, Action<> actionAccept) {
    (void)iQuestIndex, (void)eState, (void)actionAccept, actionClose();
  }

 private:
  void OnCreated() override { _this = this; }
};

// The marks over characters who offer or await a quest.
// TODO: show and hide the marks; until then there are none.
class QuestNotificationManager : public Component {
 public:
  static inline Ref<QuestNotificationManager> _this;

  void Enable(int iCharacter, bool bSmooth) { (void)iCharacter, (void)bSmooth; }
  void Disable() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
