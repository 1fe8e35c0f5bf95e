#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// The tutorial settings and their screen effects.
// TODO: apply each setting and effect and finish when it is done; until then each finishes at once.
class TutorialManager : public Component {
 public:
  static inline Ref<TutorialManager> _this;
  static inline bool _bTutorial = false;

  void TutorialSetting(bool bWorld, int iIndex, Action<> action) { (void)bWorld, (void)iIndex, action(); }
  void TutorialScreenEffect(int iIndex, bool bOn, Action<> action) { (void)iIndex, (void)bOn, action(); }

 private:
  void OnCreated() override { _this = this; }
};

// The touch hints.
// TODO: show the hint box of the key and finish at its touch; until then it finishes at once.
class RTHManager : public Component {
 public:
  static inline Ref<RTHManager> _this;

  void SetRTHBox(const std::string& strKey, Action<> action) { (void)strKey, action(); }
  void ResetRTH() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
