#pragma once

#include "engine/render/gl.h"
#include "engine/render/island_view.h"
#include "engine/render/sea_view.h"

namespace squeeze {

// Draws the sea round an island: opaque, coloured by the distance from the shore that the ground texture
// holds, with foam at the edge, a broken second line, and caustics in the shallows. It moves with time.
class WaterPainter {
 public:
  static constexpr float kLevel = -0.05f;
  // How far the sea of an island that keeps its own open sea reaches beyond its ground.
  static constexpr float kReach = 400;

  WaterPainter();

  void Draw(const IslandView& island, const gl::Texture& ground, const Mat4& viewProjection, float seconds);
  // The open water under islands that keep their sea to their own ground.
  void Draw(const SeaView& sea, const Mat4& viewProjection, float seconds);

 private:
  gl::Program _program;
  gl::Program _openProgram;
  gl::Texture _noise;
  gl::VertexArray _openVertexArray;
  gl::Buffer _openVertices;
  float _uploadedReach = -1;
  bool _uploadedOpen = true;
  gl::VertexArray _vertexArray;
  gl::Buffer _vertices;
  Rect _uploadedArea;  // what the sea in the buffer surrounds
};

}  // namespace squeeze
