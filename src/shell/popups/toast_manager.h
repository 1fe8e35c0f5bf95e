#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the one-line toasts of the 18 numbered templates, and the reward panels.
class ToastManager : public Component {
 public:
  static inline Ref<ToastManager> _this;

  void Toast(int /*iType*/, std::vector<std::string> /*strOption*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
