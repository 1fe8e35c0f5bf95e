#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "minigames/frame/minigame_pool.h"

namespace squeeze {

class MinigamePause;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The derby's screens: the score board, the swing button, the home run's reward, the pause and the finish
// panel that pays what the home runs won.
class BaseballGameUIManager : public Component {
 public:
  // The home run's panel closes by itself after this long.
  static constexpr float kHomeRunSeconds = 2;
  // A foul or a strike is called for this long.
  static constexpr float kCallSeconds = 0.9f;

  static inline Ref<BaseballGameUIManager> _this;

  Ref<Object> _goHomerun;
  Ref<ui::Sprite> _uiSprItem;
  Ref<ui::Label> _uiLabeIItemName;
  Ref<Object> _goFinish;
  Ref<Object> _goStop;
  Ref<MinigamePause> _pause;
  Ref<ui::Label> _uiLabelBest;
  Ref<ui::Label> _uiLabelAllCount;
  Ref<ui::Label> _uiLabelThrowCount;
  Ref<ui::Label> _uiLabelHomeRun;
  Ref<ui::Label> _uiLabelLevel;
  // "Foul!" or "Strike!" over the field.
  Ref<ui::Label> _uiLabelCall;
  // The finish panel's lines and its rewards.
  Ref<ui::Label> _uiLabelFinishCount;
  Ref<ui::Label> _uiLabelFinishLevel;
  Ref<Object> _goFinishRewards;
  Action<> _actionPlayerSwing;
  bool _bStop = false;
  bool _bStartGame = false;

  void InitGame();
  // ---- Buttons and keys
  void Swing();
  void ClickMenu();
  void ReturnGame();
  void ButtonBack() { ClickMenu(); }
  void ClickFinish();

  // ---- From the pitch
  void UpdateProgress();
  void HomeRunUIOpen();
  void HomeRunUIClose();
  void FinishGame();
  void CallFoul();
  void CallStrike();
  bool IsFinished() const { return _bFinished; }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void Call(const std::string& strKey);
  void HideCall();
  void ShowRewards();

  bool _bFinished = false;
  MinigameOnce _paid;
};

// The derby's screen in a canvas of its own, under the talk and the popups.
void BuildBaseballScreen(Object& root, BaseballGameUIManager& ui);

}  // namespace squeeze
