/*
 * Runs the Sphinx's play from the scroll's unrolling to the end of the result page. StartGame
 * unrolls the scroll, whose end calls CandleEnable; from then on OnUpdate burns the candle and
 * ClickAnswer takes answers. An answer reaches QuizResult through NewQuiz after a short pause, a
 * burnt-out candle reaches it directly, and Result opens the win or loss page. QuitGame then rolls
 * the scroll up, and MinigameFinish saves the result. `_bPlay`, `_bCandle` and `_bFinish` decide
 * which input counts at each point.
 */
#include "minigames/sphinx/sphinx_game_ui_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/sphinx/sphinx_game_data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/scene/animation_function.h"

namespace squeeze {
namespace {

// The goal marks stand in a row from this far along their background, this far apart.
constexpr float kFirstMark = 135;
constexpr float kMarkStep = 62.4f;
constexpr float kMarkTail = 35;

SphinxGameDataManager* Data() { return SphinxGameDataManager::_this.Get(); }

// Result pushes one action and QuitGame pops it again; the two must stay paired.
void PushBack(Action<> action) {
  if (BackManager* back = BackManager::_this.Get()) {
    back->SetTouch(false);
    back->AddAction(std::move(action));
  }
}

void PopBack() {
  if (BackManager* back = BackManager::_this.Get()) back->DeleteAction();
}

}  // namespace

void SphinxGameUIManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

// Whole seconds, rounded down: 20.9 gives 20. Without data it is 1, which keeps the division in
// WaxLeft sound.
int SphinxGameUIManager::FullTime() const {
  const SphinxGameDataManager* data = Data();
  return data ? static_cast<int>(std::floor(data->_QuizLevel._fCandleTime)) : 1;
}

void SphinxGameUIManager::InitGame() {
  _iCandleTime = FullTime();
  for (const Ref<ui::Label>& label : _uiLabelCandle)
    if (label) label->Self().SetActive(false);
  _colorCandle = Color{120.f / 255, 120.f / 255, 120.f / 255, 1};

  // One mark a point of the goal, in a row on the background.
  const int goal = Data() ? Data()->_QuizLevel._iGoalScore : 0;
  _listCountball.clear();
  if (_uiSprCount) {
    Object& row = _uiSprCount->Self();
    for (int i = 0; i < goal && _goBall; ++i) {
      // For a goal of 3 the marks stand at 135, 197.4 and 259.8.
      Object& mark = row.Spawn("ball" + std::to_string(i), _goBall,
                               {kFirstMark + kMarkStep * static_cast<float>(i), 0, 0});
      if (mark.ChildCount() == 0) continue;
      Object& filled = mark.Child(0);
      filled.SetActive(false);
      // The list's order is the order of winning: entry 0 lights up at the first right answer.
      _listCountball.push_back(filled.Find<ui::Sprite>());
    }
    // A goal of 3 gives 135 + 124.8 + 35 + 27 = 321.8. The max keeps a goal of 0 from making the
    // row narrower than a goal of 1.
    _uiSprCount->SetSize({kFirstMark + kMarkStep * static_cast<float>(std::max(goal - 1, 0)) + kMarkTail + 27,
                          _uiSprCount->Size().y});
  }
  CallAfter(Time::kStep, &SphinxGameUIManager::SetGoalScore);
  ResetQuiz();
  // The end of the unrolling starts play. QuitGame later puts MinigameFinish in the same place for
  // the rolling up.
  if (_scrAnimationFuction) _scrAnimationFuction->SetActionFinish({this, &SphinxGameUIManager::CandleEnable});
}

// The row sits in the middle of the screen, once it knows its width.
void SphinxGameUIManager::SetGoalScore() {
  if (!_uiSprCount) return;
  Object& row = _uiSprCount->Self();
  const Vec3 at = row.LocalPosition();
  // The background's pivot is at its left edge, so half the width to the left centres it: 321.8
  // wide goes to -160.9.
  row.SetLocalPosition({-_uiSprCount->Size().x / 2, at.y, at.z});
}

void SphinxGameUIManager::ResetQuiz() {
  if (_taQLabel) _taQLabel->Restart();
  const SphinxGameDataManager* data = Data();
  // Without a riddle the question and the answers are left blank.
  const SphinxGameDataManager::QuizTable* quiz = data ? data->GetQuizTable() : nullptr;
  if (_uiLabelQuiz) _uiLabelQuiz->SetText(quiz ? quiz->_strQuiz : "");
  const std::array<std::string, 3> answers =
      quiz ? std::array<std::string, 3>{quiz->_strSelect_1, quiz->_strSelect_2, quiz->_strSelect_3}
           : std::array<std::string, 3>{};
  for (int i = 0; i < 3; ++i) {
    if (_uiLabelAnswer[i]) _uiLabelAnswer[i]->SetText(answers[i]);
    if (_uiSprAnswerFace[i]) _uiSprAnswerFace[i]->Self().SetActive(false);
    if (_uiSprAnswerCheck[i]) _uiSprAnswerCheck[i]->Self().SetActive(false);
  }
}

void SphinxGameUIManager::StartGame() {
  if (_animScroll) _animScroll->Play("unroll");
  AudioManager::This().PlaySound(GameSound::PaperUnroll);
}

void SphinxGameUIManager::CandleEnable() {
  if (_bFinish) return;
  // Must be set before ShowCandles, which hides every number while play is off.
  _bPlay = true;
  for (int i = 0; i < kCandles; ++i)
    if (_uiLabelCandle[i]) _uiLabelCandle[i]->SetText(std::to_string(_iCandleTime));
  ShowCandles();
}

void SphinxGameUIManager::ShowCandles() {
  for (int i = 0; i < kCandles; ++i)
    if (_uiLabelCandle[i]) _uiLabelCandle[i]->Self().SetActive(_bPlay && i == _iCandleCount);
}

// Candles already out give 0 and those still waiting give 1. For the burning one, with 20 seconds
// in full, 15 on the counter and half a second gone, it is 14.5 / 20 = 0.725.
float SphinxGameUIManager::WaxLeft(int iCandle) const {
  if (iCandle < _iCandleCount) return 0;
  if (iCandle > _iCandleCount || !_bPlay) return 1;
  const float full = static_cast<float>(std::max(FullTime(), 1));
  return std::clamp((static_cast<float>(_iCandleTime) - _fTime) / full, 0.f, 1.f);
}

void SphinxGameUIManager::OnUpdate() {
  // Any finger lifted leaves the result page.
  if (_bFinish && Input::WasReleased()) QuitGame();
  // The candle waits while an answer's marks show, so that it never runs out on an answer already given.
  if (!_bPlay || _bFinish || _bCandle || _iCandleCount >= kCandles) return;
  _fTime += Time::Delta();
  if (_fTime >= 1) {
    // At most one second is taken off in a frame, and anything over it is dropped.
    _fTime = 0;
    --_iCandleTime;
    if (_uiLabelCandle[_iCandleCount]) _uiLabelCandle[_iCandleCount]->SetText(std::to_string(_iCandleTime));
  }
  // A candle that burns out does not go through SolveQuiz, so the same riddle stays up for the
  // next candle.
  if (_iCandleTime <= 0) QuizResult(false);
}

void SphinxGameUIManager::ClickAnswer(int iAnswer) {
  if (!_bPlay || _bFinish || _bCandle || MinigamePause::IsPaused()) return;
  SphinxGameDataManager* data = Data();
  if (!data) return;
  // Blocks a second tap and stops the candle until NewQuiz clears it.
  _bCandle = true;
  // The data has moved to the next riddle after this call, while the screen keeps the old one
  // until NewQuiz. A reached goal is only noted in `_bSuccess`, and QuizResult acts on it.
  const bool right = data->SolveQuiz(iAnswer, _bSuccess);
  const int i = iAnswer - 1;
  if (_uiSprAnswerFace[i]) {
    _uiSprAnswerFace[i]->SetPicture(right ? "sphinx/icon_sphinx_right_00" : "sphinx/icon_sphinx_wrong_00");
    _uiSprAnswerFace[i]->Self().SetActive(true);
  }
  if (_uiSprAnswerCheck[i]) {
    _uiSprAnswerCheck[i]->SetPicture(right ? "sphinx/icon_right_00" : "sphinx/icon_wrong_00");
    _uiSprAnswerCheck[i]->Self().SetActive(true);
  }
  if (right) {
    // SolveQuiz has already counted this answer, so the first right one has count 1 and fills mark
    // 0.
    const int mark = data->_iSuccessCount - 1;
    if (mark >= 0 && mark < static_cast<int>(_listCountball.size()) && _listCountball[mark])
      _listCountball[mark]->Self().SetActive(true);
  }
  AudioManager::This().PlaySound(right ? GameSound::Serve_cool : GameSound::Serve_bad);
  _bQuizResult = right;
  CallAfter(kAnswerPause, &SphinxGameUIManager::NewQuiz);
}

void SphinxGameUIManager::NewQuiz() {
  _bCandle = false;
  if (_bFinish) return;
  ResetQuiz();
  QuizResult(_bQuizResult);
}

void SphinxGameUIManager::QuizResult(bool bRight) {
  if (_bFinish) return;
  if (bRight) {
    // A right answer refills the burning candle and does not light another.
    _fTime = 0;
    _iCandleTime = FullTime();
    if (_iCandleCount < kCandles && _uiLabelCandle[_iCandleCount])
      _uiLabelCandle[_iCandleCount]->SetText(std::to_string(_iCandleTime));
    if (_bSuccess) Result(true);
    return;
  }
  if (_iCandleCount < kCandles) {
    const int i = _iCandleCount;
    if (_goCandleFire[i]) _goCandleFire[i]->SetActive(false);
    if (_goCandleFire_Dead[i]) _goCandleFire_Dead[i]->SetActive(true);
    if (_uiLabelCandle[i]) _uiLabelCandle[i]->Self().SetActive(false);
    if (_uiSprCandle[i]) _uiSprCandle[i]->SetTint(_colorCandle);
  }
  // Counts of 1 and 2 go on with the next candle, and 3 loses. After a loss the count is past the
  // arrays' end, which is why they are checked against kCandles elsewhere.
  ++_iCandleCount;
  if (_iCandleCount > kCandles - 1) {
    Result(false);
    return;
  }
  _iCandleTime = FullTime();
  if (_uiLabelCandle[_iCandleCount]) _uiLabelCandle[_iCandleCount]->SetText(std::to_string(_iCandleTime));
  ShowCandles();
}

void SphinxGameUIManager::Result(bool bWon) {
  // The menu can be opened while an answer's marks show, so the game may still be paused when the
  // result comes.
  if (_goPause && MinigamePause::IsPaused()) _goPause->Resume();
  if (_goPaper[0]) _goPaper[0]->SetActive(false);
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  PushBack({this, &SphinxGameUIManager::QuitGame});
  audio.PlaySound(bWon ? GameSound::TradeResult : GameSound::GameOver);
  if (_goPaper[bWon ? 1 : 2]) _goPaper[bWon ? 1 : 2]->SetActive(true);
  _bPlay = false;
  _bFinish = true;
  // With `_bPlay` off this hides the last candle's number too.
  ShowCandles();
}

void SphinxGameUIManager::QuitGame() {
  // A lifted finger and the back key both lead here, and `_bFinish` stays true while the scroll
  // rolls up. `_leave` keeps a repeated call from starting the leaving again.
  if (!_bFinish || !_leave.Take()) return;
  if (_scrAnimationFuction)
    _scrAnimationFuction->SetActionFinish({this, &SphinxGameUIManager::MinigameFinish});
  PopBack();
  AudioManager::This().PlaySound(GameSound::PaperUnroll);
  if (_animScroll) _animScroll->SetInt("iState", 1);
}

void SphinxGameUIManager::MinigameFinish() {
  if (!_bFinish) return;
  // Cleared first so that a second call does nothing: ExitGame raises the level on a win, and a
  // repeat would raise it twice.
  _bFinish = false;
  if (SphinxGameDataManager* data = Data()) data->ExitGame();
  if (MiniGameManager::_this) MiniGameManager::_this->Disable();
}

// The menu button, the back key and the pause panel share this one switch, which works only during
// play.
void SphinxGameUIManager::ClickMenu() {
  if (!_bPlay || _bFinish || !_goPause) return;
  if (MinigamePause::IsPaused())
    _goPause->Resume();
  else
    _goPause->Pause({this, &SphinxGameUIManager::ClickMenu});
}

}  // namespace squeeze
