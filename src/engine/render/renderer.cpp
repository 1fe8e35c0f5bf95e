#include "engine/render/renderer.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/interface_painter.h"
#include "engine/render/model_painter.h"
#include "engine/render/world_painter.h"

namespace squeeze {

namespace {

// A picture over the whole screen, as cheaply as GL can draw one.
class FloorPainter {
 public:
  FloorPainter()
      : _program(R"(
          out vec2 uv;
          void main() {
            uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
            gl_Position = vec4(uv * 2. - 1., 0., 1.);
          })",
                 R"(
          uniform sampler2D picture;
          in vec2 uv;
          out vec4 pixel;
          void main() { pixel = texture(picture, uv); })"),
        _texture(gl::Upload(Image(Pixels(kScreenWidth, kScreenHeight), Rgba(200, 230, 240, 255)))) {}

  void Draw() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _program.Use();
    gl::Bind(_texture);
    _program.Set("picture", 0);
    glBindVertexArray(_layout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

 private:
  gl::Program _program;
  gl::Texture _texture;
  gl::VertexArray _layout;
};

}  // namespace

struct Renderer::Painters {
  WorldPainter world;
  ModelPainter models;
  InterfacePainter interface { models };
  std::optional<FloorPainter> floor;
};

Renderer::Renderer(Window& window) : _window(window), _painters(std::make_unique<Painters>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  const Viewport picture = _window.Picture();
  // The bands beside the picture, in a window of another shape, are a quiet deep blue.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(.07f, .16f, .24f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(picture.origin.x, picture.origin.y, picture.size.x, picture.size.y);
  glViewport(picture.origin.x, picture.origin.y, picture.size.x, picture.size.y);
  glClearColor(.55f, .8f, .9f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  // The main camera and the insets draw one world: what they share is gathered once.
  _painters->world.BeginPicture();
  struct EndOfPicture {
    WorldPainter& world;
    ~EndOfPicture() { world.EndPicture(); }
  } const endOfPicture{_painters->world};
  if (const Ref<Camera> camera = Camera::Main()) {
    _painters->world.Draw(*camera);
  }
  // Each inset over the main picture and the canvases in its world, in its own part of it, cleared to the
  // sea's deep blue first; the screen's canvases over them all.
  const std::vector<Ref<Camera>> insets = Camera::Insets();
  if (insets.empty()) return _painters->interface.Draw(picture);
  _painters->interface.Draw(picture, InterfacePainter::Canvases::World);
  const Vec2 scale = Vec2(picture.size) / kScreenSize;
  for (const Ref<Camera>& camera : insets) {
    const Camera::Inset& inset = *camera->inset;
    const Vec2 corner = (inset.centre - inset.size / 2.f + kScreenSize / 2.f) * scale;
    const Pixels origin = picture.origin + Pixels(glm::round(corner));
    const Pixels size = glm::max(Pixels(glm::round(inset.size * scale)), Pixels(1));
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
    glViewport(origin.x, origin.y, size.x, size.y);
    glClearColor(.09f, .53f, .84f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _painters->world.DrawPart(*camera);
    glDisable(GL_SCISSOR_TEST);
  }
  glViewport(picture.origin.x, picture.origin.y, picture.size.x, picture.size.y);
  _painters->interface.Draw(picture, InterfacePainter::Canvases::Screen);
}

void Renderer::DrawFloor() {
  const Viewport picture = _window.Picture();
  glViewport(picture.origin.x, picture.origin.y, picture.size.x, picture.size.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!_painters->floor) _painters->floor.emplace();
  _painters->floor->Draw();
}

void Renderer::Finish() { glFinish(); }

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
