#pragma once

#include <map>
#include <memory>

#include "engine/render/gl.h"
#include "engine/render/model_view.h"

namespace squeeze {

// Draws models in the sunlight, for the world and for panels.
class ModelPainter {
 public:
  ModelPainter();

  // Sets the GL state for a run of Draw calls. `eye` is where they are seen from.
  void Begin(const Mat4& viewProjection, const Vec3& eye);
  void Draw(const ModelView& view);

 private:
  struct Uploaded {
    std::shared_ptr<const Model> model;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
  };

  void Bind(const Mesh& mesh, const std::shared_ptr<const Model>& model);

  gl::Program _program;
  std::map<const Mesh*, Uploaded> _meshes;
};

}  // namespace squeeze
