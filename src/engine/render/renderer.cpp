#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/world_painter.h"

namespace squeeze {

struct Renderer::Painters {
  WorldPainter world;
};

Renderer::Renderer(Window& window) : _window(window), _painters(std::make_unique<Painters>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  const Viewport picture = _window.Picture();
  glViewport(picture.origin.x, picture.origin.y, picture.size.x, picture.size.y);
  glClearColor(.55f, .8f, .9f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (const Ref<Camera> camera = Camera::Main()) {
    _painters->world.Draw(*camera);
  }
}

Image Renderer::Capture() {
  Draw();
  const Viewport picture = _window.Picture();
  Image image(picture.size);
  glReadPixels(picture.origin.x, picture.origin.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // GL's rows run upwards.
  for (int y = 0; y < image.size.y / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.size.x, &image.At(0, image.size.y - 1 - y));
  }
  for (Rgba& pixel : image.pixels) pixel.a = 255;
  return image;
}

}  // namespace squeeze
