#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/gl.h"
#include "engine/render/model_painter.h"
#include "engine/render/sprite_catalog.h"
#include "engine/ui/text.h"

namespace squeeze {

class Particles;
namespace ui {
class Canvas;
class Label;
class Sprite;
}  // namespace ui

// Draws every canvas over the world, in batches of pictures from the atlas pages and the glyph atlas, and
// the particles of the world and of panels.
class InterfacePainter {
 public:
  explicit InterfacePainter(ModelPainter& models);
  ~InterfacePainter();

  // Which canvases a call draws: those in the world (with the world's particles), those on the screen, or
  // both, the world's first. The world's go under a minimap's inset and the screen's over it.
  enum class Canvases { World, Screen, All };
  void Draw(const Viewport& picture, Canvases canvases = Canvases::All);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Rgba color;  // premultiplied; an alpha of 0 adds light
  };
  struct Batch {
    GLuint texture = 0;
    Rect clip;
    bool world = false;
  };
  class GlyphAtlas;

  void DrawWorldParticles();
  void DrawCanvasItem(const ui::Canvas& canvas, Component& item, const Rect& clip);
  void DrawSprite(const ui::Sprite& sprite, const Mat4& place);
  void DrawLabel(const ui::Label& label, const Mat4& place, float zoom);
  void DrawParticles(const Particles& particles, const Mat4& place, bool billboard, const Rect& clip);

  // Starts a new batch when the texture, the clipping or the space changes.
  void Use(GLuint texture, const Rect& clip, bool world);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void AddQuad(const Mat4& place, const Rect& rect, const Rect& uv, Rgba color);
  GLuint PageTexture(const std::string& page);
  // Only what lies within the clip, in screen space, is drawn.
  void Scissor(const Rect& clip);
  void Flush();

  ModelPainter& _models;
  gl::Program _program;
  gl::VertexArray _layout;
  gl::Buffer _buffer;
  std::unique_ptr<GlyphAtlas> _glyphs;
  std::map<std::string, gl::Texture> _pages;
  bool _sharp = false;

  Viewport _picture;
  Mat4 _screenProjection;
  Mat4 _worldProjection;
  Batch _batch;
  std::vector<Vertex> _vertices;
};

}  // namespace squeeze
