#pragma once

#include "core/save/game_data.h"
#include "engine/scene/component.h"

namespace squeeze {

class quest_pop_00;

// Opens the quest list and the quest window, and the story's offers and completions in it, with the toasts
// that go with taking on and finishing a quest.
class PopupQuestManager : public Component {
 public:
  static inline Ref<PopupQuestManager> _this;

  // The list, in the game menus' quest frame.
  void OpenQuestList();
  void OpenQuestPopup(const QuestData& quest, int iPopupType, bool bStamp, Action<> action, Action<> action2);
  // A quest offered (_6_OBTAIN) or completed (_3_COMPLETE). A main quest is taken on at once; a side quest
  // may be declined. `action` runs once when the window closes, `action2` with the quest when it is taken.
  void OpenQuestPopup(int iQuestIndex, E_QUEST_STATE eQuestState, Action<> action, Action<int> action2);
  void Disable();
  void Obtain();
  // The quest window is up.
  bool IsOpen() const;

  Ref<quest_pop_00> _scrQuestPop00;
  int _iQuestIndex = -1;
  // The toast that the window's close shows, or 0.
  int _iToast = 0;
  Action<> _action;
  Action<int> _action2;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

// Builds the manager with the list and the window under `parent`.
PopupQuestManager& AddPopupQuestManager(Object& parent);

}  // namespace squeeze
