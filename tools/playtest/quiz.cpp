/*
 * Plays a riddle game by polling the live state of its managers and sending touches through the
 * hand. One loop runs until the game marks itself finished: it waits until an answer is accepted,
 * copies the riddle, lets the reading time pass, then taps. Game time moves on during those waits,
 * so the flags are checked again after them.
 */
#include "playtest/quiz.h"

#include <stdexcept>

#include "minigames/frame/minigame_pause.h"
#include "minigames/sphinx/sphinx_game_data_manager.h"
#include "minigames/sphinx/sphinx_game_ui_manager.h"

namespace squeeze::playtest {
namespace {

// The banner and the scroll take a few seconds; a game never waits this long for its candles.
constexpr float kStartPatience = 60;
constexpr float kLook = 0.1f;

// Looked up anew on each call, so a quiz that closes during a wait throws here instead of leaving
// a stale reference.
SphinxGameUIManager& Game() {
  SphinxGameUIManager* game = SphinxGameUIManager::_this.Get();
  if (!game) throw std::runtime_error("the Sphinx's quiz is not open");
  return *game;
}

bool Answerable() {
  const SphinxGameUIManager& game = Game();
  return game._bPlay && !game._bCandle && !game._bFinish;
}

// Aims at the widget that holds the label, not at the text itself.
Vec2 Centre(const Ref<ui::Label>& label) {
  if (!label) throw std::runtime_error("an answer of the quiz is missing");
  return label->Self().Parent()->Get<ui::Widget>().ScreenRect().Centre();
}

}  // namespace

QuizResult PlayQuiz(Hand& hand, const Pacing& reader, int mistakes, bool clumsy,
                    const std::function<void()>& back) {
  QuizResult result;
  // The hall may still be on its way in.
  for (float waited = 0; !SphinxGameUIManager::_this && waited < kStartPatience; waited += kLook)
    hand.Wait(kLook);
  // A game already over also ends this wait, and the main loop is then skipped.
  for (float waited = 0; !Answerable() && !Game()._bFinish; waited += kLook) {
    if (waited > kStartPatience) throw std::runtime_error("the Sphinx's candles never lit");
    hand.Wait(kLook);
  }
  while (!Game()._bFinish) {
    if (!Answerable()) {
      hand.Wait(kLook);
      continue;
    }
    const SphinxGameDataManager* data = SphinxGameDataManager::_this.Get();
    const SphinxGameDataManager::QuizTable* quiz = data ? data->GetQuizTable() : nullptr;
    if (!quiz) throw std::runtime_error("the scroll shows no riddle");
    // The riddle and its three answers, read once; a candle that burns out meanwhile leaves the same riddle.
    const SphinxGameDataManager::QuizTable shown = *quiz;
    hand.Wait(reader.LineSeconds(shown._strQuiz + " " + shown._strSelect_1 + " " + shown._strSelect_2 + " " +
                                 shown._strSelect_3));
    if (Game()._bFinish) break;
    if (clumsy) {
      hand.Tap(Game()._uiLabelQuiz->ScreenRect().Centre());
      if (Game()._uiSprCount) hand.Tap(Game()._uiSprCount->ScreenRect().Centre());
      back();
      hand.Wait(0.3f);
      if (!MinigamePause::IsPaused()) throw std::runtime_error("the back key did not pause the quiz");
      back();
      hand.Wait(0.3f);
      result.clumsyTouches += 4;
    }
    // If the riddle stopped taking answers meanwhile, the next pass reads it again from the start.
    if (!Answerable()) continue;
    const int right = shown._iRightAnswer;
    // Answers are numbered from 1, so a wrong one is the next in the circle: 1 gives 2, 2 gives 3,
    // 3 gives 1.
    const int answer = result.answered < mistakes ? right % 3 + 1 : right;
    const int before = data->_iSuccessCount;
    hand.Tap(Centre(Game()._uiLabelAnswer[answer - 1]));
    ++result.answered;
    (answer == right ? result.right : result.wrong) += 1;
    // The count must have risen by the time the tap returns.
    if (answer == right && data->_iSuccessCount != before + 1)
      throw std::runtime_error("a right answer was not counted");
    hand.Wait(0.3f);
  }
  // The game's own count, which can exceed the wrong answers tallied here.
  result.candlesOut = Game()._iCandleCount;
  result.won = Game()._bSuccess;
  return result;
}

}  // namespace squeeze::playtest
