#pragma once

#include <functional>

#include "playtest/hand.h"
#include "playtest/pace.h"

namespace squeeze::playtest {

// How a game of the Sphinx's riddles went.
struct QuizResult {
  int answered = 0;
  int right = 0;
  int wrong = 0;
  int candlesOut = 0;  // by wrong answers and by candles that burnt down
  int clumsyTouches = 0;
  bool won = false;
};

// Plays the Sphinx's quiz by touch, from the banner to its result page, where it stops: reads each riddle
// and its answers as a careful reader does, in the run's language, then taps an answer; the first `mistakes`
// answers are wrong ones, the rest right. A candle may burn down while it reads. `clumsy` first touches, at
// each riddle, what does nothing: the riddle itself, the row of goal marks, and the back key twice, which
// pauses and plays on. At a human pace. Fails, by throwing, without the quiz.
QuizResult PlayQuiz(Hand& hand, const Pacing& reader, int mistakes, bool clumsy,
                    const std::function<void()>& back);

}  // namespace squeeze::playtest
