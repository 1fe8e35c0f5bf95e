#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The quests being handed out, their targets and their rewards.
class QuestManager : public Component {
 public:
  static inline Ref<QuestManager> _this;

  // TODO: give every running time-limited quest one more day.
  void ExtentionLimitQuestDay() {}
  // TODO: check every running quest's targets and mark the ones met.
  void ProgressCheck() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
