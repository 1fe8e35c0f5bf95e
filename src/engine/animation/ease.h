#pragma once

#include <cstdint>

namespace squeeze {

// The shape of a change over time.
enum class Ease : int32_t {
  Linear,
  Smooth,  // a sine from rest to rest: for swings and bobs
  Jump,    // nothing until the end
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,  // overshoots and settles: for all that pops in
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Exactly 0 at t <= 0 and exactly 1 at t >= 1.
float Eased(Ease ease, float t);

}  // namespace squeeze
