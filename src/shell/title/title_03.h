#pragma once

#include <string>

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the title screen: logo, version, touch to start, the system notice, the update prompt, its own
// OK and yes/no popup and the server-state line.
class Title_03 : public Component {
 public:
  static inline Ref<Title_03> _this;

  void TouchScreenEnable() {}
  void SystemNoticeUp(std::string /*url*/, int /*iBtnIndex*/) {}
  void EnableAppUpdatePopUp(std::string /*strUrl*/) {}
  void EnableLoginPopUp() {}
  void TitlePopupOk(std::string /*strTitle*/, std::string /*strText*/, Action<> /*action*/) {}
  void TitlePopupYesNo(std::string /*strTitle*/, std::string /*strText*/, Action<> /*actionYes*/,
                       Action<> /*actionNo*/) {}
  void SetStateLog(std::string /*strLog*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
