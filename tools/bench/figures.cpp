#include "bench/figures.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include "app/scene_list.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace squeeze::bench {
namespace {

constexpr int kWarmUpFrames = 5;
constexpr int kTimedFrames = 31;
// Long enough for a scene to load and settle.
constexpr int kSettleSteps = 120;

// The game with a window of the screen's size, which is drawn but never shown.
class Stage {
 public:
  Stage()
      : _engine(EngineOptions{.dataFolder = _data.Get()}),
        _window(Window::OpenOffscreen(Pixels(kScreenWidth, kScreenHeight))),
        _renderer(*_window) {
    RegisterScenes();
  }
  ~Stage() { _engine.reset(); }

  void Open(const std::string& scene) {
    Scenes::Load(scene);
    for (int i = 0; i < kSettleSteps; ++i) _engine->Step();
  }

  // The median time of a finished frame, in milliseconds.
  double FrameMilliseconds(const std::function<void()>& draw) {
    std::vector<double> times;
    for (int i = 0; i < kWarmUpFrames + kTimedFrames; ++i) {
      _engine->Step();
      const auto start = std::chrono::steady_clock::now();
      draw();
      _renderer.Finish();
      const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
      if (i >= kWarmUpFrames) times.push_back(spent.count());
    }
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
  }

  Renderer& Drawing() { return _renderer; }

 private:
  TemporaryFolder _data;
  std::optional<Engine> _engine;
  std::unique_ptr<Window> _window;
  Renderer _renderer;
};

// The busiest view at a graphics level, as a multiple of the floor measured in the same run.
double FrameOverFloor(int level) {
  Stage stage;
  stage.Open(kFirstScene);
  const double floor = stage.FrameMilliseconds([&] { stage.Drawing().DrawFloor(); });
  Graphics::SetLevel(level);
  const double frame = stage.FrameMilliseconds([&] { stage.Drawing().Draw(); });
  return frame / floor;
}

const std::map<std::string, std::function<double()>>& Figures() {
  static const std::map<std::string, std::function<double()>> figures = {
      {"frame_low_x_floor", [] { return FrameOverFloor(Graphics::kLowest); }},
      {"frame_high_x_floor", [] { return FrameOverFloor(Graphics::kHighest); }},
  };
  return figures;
}

}  // namespace

std::vector<std::string> FigureNames() {
  std::vector<std::string> names;
  for (const auto& [name, measure] : Figures()) names.push_back(name);
  return names;
}

double Measure(const std::string& name) { return Figures().at(name)(); }

}  // namespace squeeze::bench
