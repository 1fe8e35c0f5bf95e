#pragma once

#include <map>
#include <optional>

#include "engine/render/gl.h"
#include "engine/render/island_view.h"
#include "engine/render/model_painter.h"

namespace squeeze {

// Draws an island's sand and lawns with their baked texture. In shadow the ground keeps its colour, as sand
// that turned grey would look dirty.
class GroundPainter {
 public:
  GroundPainter();

  void Draw(const IslandView& island, const Mat4& viewProjection, const SunShadow& shadow);
  // Depth only, for a shadow map: the lawns' ledges cast onto the sand.
  void DrawDepth(const IslandView& island, const Mat4& viewProjection);
  const gl::Texture& Texture(const IslandView& island);

 private:
  // How much sun each texel of the ground gets, and from which shadow map it was worked out.
  struct Sunshine {
    gl::Texture texture;
    gl::Framebuffer target;
    gl::Renderbuffer depth;
    Pixels size;
    size_t drawing = 0;
    Mat4 matrix{0};
    float spread = -1;
  };

  struct Uploaded {
    // Watched, not held: once nothing holds the island's layout, its ground leaves the graphics memory.
    std::weak_ptr<const IslandLayout> layout;
    gl::VertexArray vertexArray;
    gl::Buffer vertices;
    gl::Buffer indices;
    gl::Texture texture;
    std::optional<Sunshine> sunshine;
  };

  Uploaded& Upload(const IslandView& island);
  void BakeSunshine(const IslandView& island, Uploaded& uploaded, const SunShadow& shadow);

  gl::Program _programs[2];  // without shadows and with them
  gl::Program _sunshineProgram;
  gl::Program _depthProgram;
  std::map<const IslandLayout*, Uploaded> _islands;
};

}  // namespace squeeze
