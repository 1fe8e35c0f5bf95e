#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// The story's input dialogs: the player's name, the franchise's name, a manager code and a coupon.
// TODO: open the dialog of the kind and finish when it is done; until then it finishes at once.
class EventInputManager : public Component {
 public:
  static inline Ref<EventInputManager> _this;

  void Enable(int iKind, Action<> action, Action<std::string> actionResult) {
    (void)iKind, (void)actionResult, action();
  }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
