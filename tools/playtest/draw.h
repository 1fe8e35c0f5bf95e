#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace squeeze::playtest {

// What was drawn on the temple paper.
struct DrawResult {
  std::vector<int> points;
  int pattern = 0;  // the pattern the figure traces, 0 for none
  int clumsyTouches = 0;
};

// Draws a figure on the Poun temple's paper by touch, in one stroke through the lights: `what` is the lights'
// numbers ("1,5,9"), "solve" (the first pattern that counts now and was not solved yet) or "nonsense" (two
// neighbouring lights that trace no pattern). It waits until drawing is allowed and stops once the finger
// has lifted, where the paper asks for confirmation. `clumsy` first taps a single light, which draws
// nothing, and puts a second finger on another light in mid-stroke. At a finger's pace. Fails, by throwing,
// without the paper or with nothing to solve.
DrawResult DrawFigure(const std::function<void(int kind, Vec2 point, int finger)>& touch,
                      const std::function<void(float seconds)>& wait, const std::string& what, bool clumsy);

}  // namespace squeeze::playtest
