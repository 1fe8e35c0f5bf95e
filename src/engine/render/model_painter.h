#pragma once

#include <map>
#include <memory>

#include "engine/render/gl.h"
#include "engine/render/model_view.h"

namespace squeeze {

// Where the sun's shadows fall, for the painters that receive them.
struct SunShadow {
  const gl::Texture* map = nullptr;  // none: everything is in the sun
  Mat4 matrix{1};                    // from the world to the map's texture coordinates and depth
  float spread = 0;                  // how far apart four taps lie, in the map's coordinates; 0 for one tap
  size_t drawing = 0;                // changes whenever the map is drawn anew
};

// Draws models in the sunlight, for the world and for panels.
class ModelPainter {
 public:
  // Scenery that never moves, merged into one mesh in the world's space, so that it costs one draw: drawn
  // like a model at rest whose object stands at `base`.
  struct Batch {
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    size_t count = 0;
    float base = 0;
    Bounds bounds;
  };

  ModelPainter();

  static std::unique_ptr<Batch> Merge(const Mesh& mesh, float base);

  // Sets the GL state for a run of Draw calls. `eye` is where they are seen from.
  void Begin(const Mat4& viewProjection, const Vec3& eye, const SunShadow& shadow = {});
  // `coarse` draws the meshes with fewer triangles, for a model seen small.
  void Draw(const ModelView& view, Model::Detail detail = Model::Detail::Full);
  // Depth only, for a shadow map.
  void BeginDepth(const Mat4& viewProjection);
  void DrawDepth(const ModelView& view);
  void Draw(const Batch& batch);
  void DrawDepth(const Batch& batch);

  // Where the model at rest lies, about its object.
  Bounds MeasureAtRest(const ModelView& view);

 private:
  // Each mesh is watched by its model, not held: once nothing else holds the model, its meshes leave the
  // graphics memory at the next frame, before another model can come to lie where it did.
  struct Uploaded {
    std::weak_ptr<const Model> model;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
  };

  void Bind(const Mesh& mesh, const std::shared_ptr<const Model>& model);
  void Use(gl::Program& program);

  // Without shadows and with them; the pointers are to the pair that Begin chose.
  gl::Program _programs[2];
  gl::Program _batchPrograms[2];
  gl::Program* _program = &_programs[0];
  gl::Program* _batchProgram = &_batchPrograms[0];
  gl::Program _depthProgram;
  gl::Program* _using = nullptr;
  std::map<const Mesh*, Uploaded> _meshes;
  std::map<const Model*, std::pair<std::weak_ptr<const Model>, Bounds>> _bounds;
};

}  // namespace squeeze
