#pragma once

#include "engine/scene/routine.h"

namespace squeeze {

// The stand's own time. Everything a stand does step by step (customers' patience, cups filling, waffles
// baking, toppings, flying coins) moves by it, so that nothing makes progress while the stand is paused.
float StandDelta();

// Progress toward a set time, by stand time.
//
//   _fill.Restart(_fFillTime);        // a cup begins to fill
//   if (_fill.Step()) FinishCup();    // each step; true once it is full
//   cup.SetFill(_fill.Fraction());
class StandProgress {
 public:
  StandProgress() = default;
  explicit StandProgress(float fSeconds) { Restart(fSeconds); }

  void Restart(float fSeconds);
  // Moves on by this step's stand time. True once it has reached its end, this step or before.
  bool Step();
  bool IsDone() const;
  // From 0 to 1; a zero time is done at once.
  float Fraction() const;
  float Elapsed() const { return _fElapsed; }
  float Seconds() const { return _fSeconds; }
  float Left() const { return _fSeconds - _fElapsed; }

 private:
  float _fSeconds = 0;
  float _fElapsed = 0;
};

// A wait of a routine in stand time: `co_await StandSeconds(2);`.
Routine StandSeconds(float fSeconds);

}  // namespace squeeze
