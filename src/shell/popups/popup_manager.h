#pragma once

#include <string>

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the game's modal OK and yes/no popup, with its back-key action.
class PopupManager : public Component {
 public:
  static inline Ref<PopupManager> _this;

  void PopupOk(std::string /*strTitle*/, std::string /*strText*/, Action<> /*action*/,
               bool /*bFront*/ = false) {}
  void PopupYesNo(std::string /*strTitle*/, std::string /*strText*/, Action<int> /*action*/,
                  std::string /*strButtonYes*/ = "", std::string /*strButtonNo*/ = "",
                  bool /*bFront*/ = false) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
