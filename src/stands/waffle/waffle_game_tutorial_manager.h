#pragma once

#include "engine/scene/object.h"

namespace squeeze {

// The waffle stand's side of the lesson: the story's lesson script switches the pans, the pump and the
// toppings through it, shows boxes and hands, and waits on it for the player's bakes, the display's third
// waffle and the lesson customer's toppings.
class WaffleGameTutorialManager : public Component {
 public:
  static inline Ref<WaffleGameTutorialManager> _this;
  static constexpr int kBakeGoal = 3;

  // ---- The lesson relay's four handlers
  void TutorialReactKey(int /*iCommand*/, bool /*bOnOff*/) {}
  void TutorialSetting(int iCommand, Action<> actionStart, Action<bool> actionEnd);
  void TutorialCheck(int iCommand, Action<> action);
  void TutorialScreenEffect(int iCommand, bool bOnOff) { Highlight(iCommand, bOnOff); }

  // ---- Called by the stand
  void StartTutorial();
  void Highlight(int iCommand, bool bOnOff);
  // A waffle finished baking in the lesson.
  void QuestBake();
  void ActionImplement();
  // The end of an event script while the stand is loaded.
  void Restart();

  Action<> _action;
  bool _bQuestBake = false;
  int _iQuestCount = 0;
  int _iQuestCountMax = kBakeGoal;
  // The lesson ended with hints queued: they play once its script is over.
  bool _bHintsAfterLesson = false;

 private:
  void OnCreated() override;
  void OnStart() override;
  void EndLesson();
};

}  // namespace squeeze
