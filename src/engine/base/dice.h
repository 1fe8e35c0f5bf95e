#pragma once

#include <cstdint>
#include <random>

#include "engine/base/math.h"

namespace squeeze {

// A stream of random numbers that is the same for a seed on every machine, which the standard
// distributions do not promise.
class Dice {
 public:
  explicit Dice(uint32_t seed = 1) : _generator(seed) {}

  // The upper end is excluded. An empty range gives `from`.
  int Range(int from, int to) {
    if (to <= from) return from;
    const auto span = static_cast<uint64_t>(int64_t{to} - from);
    return static_cast<int>(from + static_cast<int64_t>(_generator() * span >> 32));
  }

  // Both ends are included.
  float Range(float from, float to) {
    const float value = Mix(from, to, static_cast<float>(_generator() >> 8) / 0xFFFFFF);
    return std::clamp(value, std::min(from, to), std::max(from, to));
  }

  Vec3 InsideBall() {
    for (;;) {
      const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
      if (glm::dot(point, point) <= 1) return point;
    }
  }

 private:
  std::mt19937 _generator;
};

}  // namespace squeeze
