#pragma once

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace squeeze {

// Runs a live game in its window until it quits. The game steps at 60 Hz whatever the display does: a slow
// machine runs several steps for each frame it draws, and a fast one sleeps between frames.
class MainLoop {
 public:
  MainLoop(Engine& engine, Window& window, Renderer& renderer)
      : _engine(engine), _window(window), _renderer(renderer) {}

  void Run();

 private:
  // The steps that are due by now, but never so many that a stall makes the game race to catch up.
  int DueSteps();

  Engine& _engine;
  Window& _window;
  Renderer& _renderer;
  double _stepsTaken = 0;
  double _startSeconds = 0;
};

}  // namespace squeeze
