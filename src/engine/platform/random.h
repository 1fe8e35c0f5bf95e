#pragma once

#include "engine/base/dice.h"
#include "engine/base/service.h"

namespace squeeze {

// The rules' random numbers. Decoration rolls Dice of its own, so that a new sparkle changes no playtest.
class Random : public Service<Random> {
 public:
  explicit Random(uint32_t seed) : _dice(seed) {}

  static void Seed(uint32_t seed) { Get()._dice = Dice(seed); }
  // The upper end is excluded.
  static int Range(int from, int to) { return Get()._dice.Range(from, to); }
  // Both ends are included.
  static float Range(float from, float to) { return Get()._dice.Range(from, to); }

 private:
  Dice _dice;
};

}  // namespace squeeze
