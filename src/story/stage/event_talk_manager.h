#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// The talk window of the story's events.
// TODO: show the line with the speaker's portrait, type it out, wait for the player's touches and offer skip
// and log; until then a line shows nothing and goes on at once.
class EventTalkManager : public Component {
 public:
  static inline Ref<EventTalkManager> _this;

  void Enable(bool bKeep, int iDirection, int iFace, int iFaceDirection, const std::string& strCharacter,
              const std::string& strName, const std::string& strText, Action<> action) {
    (void)bKeep, (void)iDirection, (void)iFace, (void)iFaceDirection, (void)strCharacter, (void)strName,
        (void)strText;
    action();
  }
  void Disable(bool bResetFace) { (void)bResetFace; }
  bool IsEnableTalk() const { return false; }
  bool IsSkip() const { return false; }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
