#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/fault.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace squeeze {

// A running engine with the real resources and an empty data folder. Any fault that the test has not taken
// fails it. Actions can be bound to the test itself: `{this, [&] { ++calls; }}`.
class EngineTest : public testing::Test, public Referable {
 protected:
  void TearDown() override {
    engine.reset();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }

  Object& Root() { return Scenes::Main(); }

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) engine->Step();
  }
  void Wait(float seconds) { Step(std::lround(seconds * Time::kStepsPerSecond)); }
  // How many steps it took. Fails the test after `most`.
  int StepUntil(const std::function<bool()>& isDone, int most = 3600) {
    int steps = 0;
    for (; !isDone() && steps < most; ++steps) Step();
    EXPECT_TRUE(isDone()) << "still waiting after " << most << " steps";
    return steps;
  }

  // One touch event, and the step that takes it in.
  void Touch(TouchEvent::Kind kind, Vec2 point, int finger = 0) {
    Input::Push(TouchEvent{kind, finger, point});
    Step();
  }
  void Tap(Vec2 point) {
    Touch(TouchEvent::Kind::Down, point);
    Touch(TouchEvent::Kind::Up, point);
  }

  TemporaryFolder dataFolder;
  std::optional<Engine> engine{EngineOptions{.dataFolder = dataFolder.Get()}};
};

// EXPECT_THAT(object.Position(), IsNear(Vec3(1, 2, 3)));
MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }
auto IsNear(const auto& expected) { return IsWithin(1e-3f, expected); }

}  // namespace squeeze

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i ? ", " : "(") << +v[i];
  *out << ")";
}

}  // namespace glm
