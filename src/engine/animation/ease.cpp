#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace squeeze {
namespace {

// Each curve is written in its "in" form; the other two forms are mirrors of it.
using Curve = float (*)(float);

float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }

float Back(float t) {
  constexpr float kTenPercentOver = 1.70158f;
  return t * t * ((kTenPercentOver + 1) * t - kTenPercentOver);
}

// A ball's fall run backwards: each bounce lasts half as long as the one before, and is a quarter as high.
float Bounce(float t) {
  constexpr float kLengthInFalls = 2.75f;
  float sinceTop = (1 - t) * kLengthInFalls;
  float halfWidth = 1;
  while (sinceTop > halfWidth) {
    sinceTop -= 1.5f * halfWidth;
    halfWidth /= 2;
  }
  return halfWidth * halfWidth - sinceTop * sinceTop;
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < .5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear:      return t;
    case Ease::Smooth:      return (1 - std::cos(t * kPi)) / 2;
    case Ease::Jump:        return 0;
    case Ease::InCubic:     return Cubic(t);
    case Ease::OutCubic:    return Out(Cubic, t);
    case Ease::InOutCubic:  return InOut(Cubic, t);
    case Ease::InQuart:     return Quart(t);
    case Ease::OutQuart:    return Out(Quart, t);
    case Ease::InOutQuart:  return InOut(Quart, t);
    case Ease::InBack:      return Back(t);
    case Ease::OutBack:     return Out(Back, t);
    case Ease::InOutBack:   return InOut(Back, t);
    case Ease::InBounce:    return Bounce(t);
    case Ease::OutBounce:   return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
  }
  // clang-format on
  return t;
}

}  // namespace squeeze
