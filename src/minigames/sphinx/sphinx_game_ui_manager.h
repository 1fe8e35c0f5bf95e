#pragma once

#include <array>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "minigames/frame/minigame_pool.h"

namespace squeeze {

class Animator;
class AnimationFunction;
class MinigamePause;

// The Sphinx's hall: the scroll with a riddle and three answers, three candles that are the player's lives,
// the row of goal marks, the pause, and the win and loss pages on the scroll.
//
// The burning candle counts down the seconds left for the riddle. A wrong answer or a candle that burns out
// puts it out and lights the next; the third one out loses. Reaching the goal wins.
class SphinxGameUIManager : public Component {
 public:
  static constexpr int kCandles = 3;
  // How long an answer's marks show before the next riddle.
  static constexpr float kAnswerPause = 0.2f;

  static inline Ref<SphinxGameUIManager> _this;

  Ref<MinigamePause> _goPause;
  // 0 the riddle, 1 the win page, 2 the loss page.
  std::array<Ref<Object>, 3> _goPaper;
  std::array<Ref<Object>, kCandles> _goCandleFire;
  std::array<Ref<Object>, kCandles> _goCandleFire_Dead;
  std::array<Ref<ui::Sprite>, kCandles> _uiSprCandle;
  std::array<Ref<ui::Label>, kCandles> _uiLabelCandle;
  Ref<ui::Label> _uiLabelQuiz;
  Ref<AlphaTween> _taQLabel;
  std::array<Ref<ui::Label>, 3> _uiLabelAnswer;
  std::array<Ref<ui::Sprite>, 3> _uiSprAnswerFace;
  std::array<Ref<ui::Sprite>, 3> _uiSprAnswerCheck;
  // The goal marks' background, and one mark: its first child is the filled sprite. Each mark is made under
  // the background.
  Ref<ui::Sprite> _uiSprCount;
  Template _goBall;
  Ref<Animator> _animScroll;
  Ref<AnimationFunction> _scrAnimationFuction;

  std::vector<Ref<ui::Sprite>> _listCountball;
  Color _colorCandle{120.f / 255, 120.f / 255, 120.f / 255, 1};
  int _iCandleCount = 0;
  int _iCandleTime = 0;
  float _fTime = 0;
  // An answer was given, and the next riddle is due.
  bool _bCandle = false;
  bool _bPlay = false;
  bool _bSuccess = false;
  bool _bQuizResult = false;
  bool _bFinish = false;

  void InitGame();
  // The scroll unrolls; the candles light at its end.
  void StartGame();
  void CandleEnable();
  void ClickAnswer_1() { ClickAnswer(1); }
  void ClickAnswer_2() { ClickAnswer(2); }
  void ClickAnswer_3() { ClickAnswer(3); }
  void ClickMenu();
  void ButtonBack() { ClickMenu(); }
  // Leaves the result page: the scroll rolls up, and the game ends at its end.
  void QuitGame();
  void MinigameFinish();

  // The wax left on the burning candle, from 1 down to 0: what its picture shows.
  float WaxLeft(int iCandle) const;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnUpdate() override;

  void ClickAnswer(int iAnswer);
  void SetGoalScore();
  void ResetQuiz();
  void NewQuiz();
  void QuizResult(bool bRight);
  void Result(bool bWon);
  void ShowCandles();
  int FullTime() const;

  MinigameOnce _leave;
};

}  // namespace squeeze
