#pragma once

#include "engine/base/service.h"

namespace squeeze {

// What the player has chosen to spend on drawing.
class Graphics : public Service<Graphics> {
 public:
  // 0 draws no shadows; 1 draws them; 2 also smooths every edge.
  static constexpr int kLowest = 0;
  static constexpr int kHighest = 2;

  static int Level() { return Get()._level; }
  // A level outside the range is taken as the nearest one.
  static void SetLevel(int level) {
    Get()._level = level < kLowest ? kLowest : level > kHighest ? kHighest : level;
  }
  static bool Shadows() { return Level() >= 1; }
  static bool PostProcessing() { return Level() >= 2; }

 private:
  int _level = 1;
};

}  // namespace squeeze
