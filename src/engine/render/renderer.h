#pragma once

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/image.h"

namespace squeeze {

// Draws the scene as it stands, and changes nothing in it. It must not outlive its window or the engine.
class Renderer {
 public:
  explicit Renderer(Window& window);
  ~Renderer();

  // The world through the main camera, then the interface over it. The window presents it.
  void Draw();
  // Draws, and reads the picture back.
  Image Capture();

  // For measuring: the least that a frame costs, a clear and one full-screen textured quad.
  void DrawFloor();
  // Waits until the drawing has really happened.
  void Finish();

 private:
  struct Painters;

  Window& _window;
  std::unique_ptr<Painters> _painters;
};

}  // namespace squeeze
