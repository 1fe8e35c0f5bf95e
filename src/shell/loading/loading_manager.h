#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/popups/modal_popup.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

inline constexpr const char* kLoadingScene = "Scenes/Scene_Loading";

// The loading screen laid over the scene that is leaving: a bar with its percentage, "Loading" with moving
// dots, and one tip from the library. The loader drives the bar; the screen only draws.
class LoadingManager : public Component {
 public:
  static inline Ref<LoadingManager> _this;

  void Loading(float fillAmount);
  float FillAmount() const { return _fillAmount; }
  // Stops the tip and the dots: the loaded game could not be used.
  void StopCoroutine();

  Ref<ui::Sprite> _sprLoadingBar;
  Ref<ui::Label> _labeLoadingBar;
  Ref<ui::Label> _labelTip;
  Ref<ui::Label> _labeLoadingText;
  float _fillAmount = 0;
  float _fTipTime = 0;
  RoutineHandle _co;
  RoutineHandle _co2;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDestroyed() override;
  Routine TipLoop();
  Routine DotsLoop();
};

// The loading screen's own popup, for game data that cannot be used.
class LoadingScenePopupManager : public ModalPopup {
 public:
  static inline Ref<LoadingScenePopupManager> _this;

  void PopupOk(const std::string& strTitle, const std::string& strText, Action<> action, bool bFront);
  void PopupOk(const std::string& strTitle, const std::string& strText, Action<> action, bool bWhite,
               bool bFront);
  void PopupYesNo(const std::string& strTitle, const std::string& strText, Action<int> action,
                  const std::string& strButtonYes, const std::string& strButtonNo, bool bFront);
  void PopupYesNo(const std::string& strTitle, const std::string& strText, int iEventPopupIndex,
                  Action<int, int> action, bool bFront);

 private:
  void OnCreated() override { _this = this; }
};

// Fills the loading scene.
void BuildLoadingScene(Object& root);

}  // namespace squeeze
