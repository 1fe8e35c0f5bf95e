#pragma once

#include <map>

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
  struct Uploaded {
    std::shared_ptr<const IslandLayout> layout;
    std::shared_ptr<const Image> image;
    gl::VertexArray vertexArray;
    gl::Buffer vertices;
    gl::Buffer indices;
    gl::Texture texture;
  };

  Uploaded& Upload(const IslandView& island);

  gl::Program _programs[2];  // without shadows and with them
  gl::Program _depthProgram;
  std::map<const IslandLayout*, Uploaded> _islands;
};

}  // namespace squeeze
