#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "playtest/hand.h"

namespace squeeze::playtest {

// How a lesson is played: as the teacher asks, or by a clumsy player who first touches something wrong at
// each step, and by an impatient one who skips the talk with the talk window's skip button.
struct LessonStyle {
  bool clumsy = false;
  bool skipTalk = false;
};

// Where a touch goes on with the talk that shows now: the talk window, or its skip button for an impatient
// player while it shows; empty when no talk is up.
std::optional<Vec2> TalkTouch(const LessonStyle& style);

// Where a touch closes the touch hint that shows now over a stand, once it takes touches; empty when none
// does.
std::optional<Vec2> HintTouch();

// Where a touch closes the message that shows now over a stand with its OK alone, such as running out of HP;
// empty when none does.
std::optional<Vec2> MessageTouch();

// The clumsy player's wrong touches at the open stand, at each new step of its lesson each of these in turn:
// another fruit or pan, the wrong container or topping, a cup or the plate too early, the bin, the pause
// button, an empty spot, a second finger, a drag off the screen and the back key. A wrong touch that picked
// something up or opened a menu is undone, as a player who sees the mistake undoes it.
class Fumbler {
 public:
  // `back` presses the back key.
  Fumbler(Hand& hand, std::function<void()> back) : _hand(hand), _back(std::move(back)) {}

  // Touches what is wrong once the lesson has moved on to a step it has not fumbled yet; true when it
  // touched.
  bool AtNewStep();
  // Wrong touches made so far.
  int Count() const { return _count; }

 private:
  enum class Kind {
    OtherPart,
    WrongChoice,
    TooEarly,
    Bin,
    Pause,
    EmptySpot,
    SecondFinger,
    DragOut,
    BackKey,
    Count
  };

  bool Juice(Kind kind);
  bool Waffle(Kind kind);
  bool Pause();
  bool BackKey();
  bool EmptySpot();
  // A point of the board where no touch area is.
  std::optional<Vec2> Nowhere() const;

  Hand& _hand;
  std::function<void()> _back;
  std::string _step;
  // Steps fumbled, and wrong touches made.
  int _steps = 0;
  int _count = 0;
};

}  // namespace squeeze::playtest
