#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// What the story's setting lines change in the world: a sea chart, a building opened, a stand feature, a
// tool to try, a special customer, the selling-game tutorials; and the HUD's highlight boxes and the
// sell-point focus that the tutorial's screen lines ask for. It also knows whether the opening tutorial is
// under way, during which the end of a script saves nothing.
class TutorialManager : public Component {
 public:
  static inline Ref<TutorialManager> _this;
  // Settings run from 0 to this; the script line with any other does nothing.
  static constexpr int kSettingMax = 62;

  int _iSettingIndex = 0;
  bool _bTutorial = false;

  // Applies setting iSettingIndex; actionDone lets the waiting script go on, at once for most settings.
  void TutorialSetting(bool bWorldSetting, int iSettingIndex, Action<> actionDone);
  // The selling-game tutorial that the last setting started has ended.
  void TutorialCallback(bool bSuccess);
  void TutorialScreenEffect(int iEffectIndex, bool bOn, Action<> actionDone);
  bool TutorialCheck() const { return _bTutorial; }
  void SetTutorial(bool bTutorial) { _bTutorial = bTutorial; }
  void TutorialCallback2();
  void TutorialCallback9();
  void TutorialCallback35();

 private:
  void OnCreated() override { _this = this; }
  void WorldSetting(int iSettingIndex, const Action<>& actionDone);
  // The lesson's stand goes, without the save that ends a stand game.
  void CloseLessonStand();
};

}  // namespace squeeze
