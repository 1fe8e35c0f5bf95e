/*
 * Draws models and merged scenery with GL, in colour or as depth only. Begin or BeginDepth comes
 * first, since the Draw or DrawDepth calls after it rely on its GL state and uniforms. A model's
 * meshes are uploaded when first drawn and placed by their objects, while a Batch from Merge
 * already lies in the world's space with its light in its vertices. Both share one fragment
 * shader.
 */
#include "engine/render/model_painter.h"

#include "engine/render/lighting.h"

namespace squeeze {
namespace {

// Light is worked out at the corners. With shadows, the sun's share travels apart from the rest,
// because the shadow map dims only that; without them it is added here and one value fewer is
// passed on.
const std::string kVertexShader = std::string(lighting::kVertex) + lighting::kShine + R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in vec4 color;
  uniform mat4 viewProjection, placement, shadowMatrix;
  uniform vec3 eye;
  uniform vec4 tint;
  uniform float base;
  out vec3 unlit;
  out float height;
#ifdef SHADOWS
  out vec3 sunlit, shadowCoord;
#endif
  void main() {
    vec4 world = placement * vec4(position, 1.);
    vec3 n = normalize(mat3(placement) * normal), v = normalize(eye - world.xyz);
    vec3 c = color.rgb * tint.rgb;
    // Props have a rim and a gloss, so that they read as toys; a glowing surface has neither.
    unlit = mix(c, c * Ambient(n) + Rim(n, v), color.a);
    vec3 sun = (c * Sunlight(n) + Gloss(n, v)) * color.a;
#ifdef SHADOWS
    sunlit = sun;
    shadowCoord = (shadowMatrix * world).xyz;
#else
    unlit += sun;
#endif
    height = world.y - base;
    gl_Position = viewProjection * world;
  })";

// The darkening goes by height above base: at 0.3 m, halfway, red is multiplied by .93, and from
// 0.6 m up the colour is untouched.
const std::string kFragmentShader = std::string(lighting::kFragment) + R"(
  in vec3 unlit;
  in float height;
#ifdef SHADOWS
  in vec3 sunlit;
#endif
  uniform float alpha;
  out vec4 pixel;
  void main() {
    vec3 lit = unlit;
#ifdef SHADOWS
    lit += sunlit * Sunshine();
#endif
    // The lowest 0.6 m of a thing darkens, as if the ground held its shade.
    lit *= mix(vec3(.86, .84, .88), vec3(1.), smoothstep(0., .6, height));
    pixel = vec4(lit, alpha);
  })";

// Merged scenery stands in the world's space and its sun and ambient light were worked out when it was
// merged, since neither changes: only what depends on the eye is left to do.
const std::string kBatchVertexShader = std::string(lighting::kVertex) + lighting::kShine + R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in vec4 ambientLit;
  layout(location = 3) in vec3 sunLit;
  uniform mat4 viewProjection, shadowMatrix;
  uniform vec3 eye;
  uniform float base;
  out vec3 unlit;
  out float height;
#ifdef SHADOWS
  out vec3 sunlit, shadowCoord;
#endif
  void main() {
    vec4 world = vec4(position, 1.);
    vec3 v = normalize(eye - position);
    // The alpha is how much the light matters, as in a model's colours.
    unlit = ambientLit.rgb + Rim(normal, v) * ambientLit.a;
    vec3 sun = sunLit + Gloss(normal, v) * ambientLit.a;
#ifdef SHADOWS
    sunlit = sun;
    shadowCoord = (shadowMatrix * world).xyz;
#else
    unlit += sun;
#endif
    height = position.y - base;
    gl_Position = viewProjection * world;
  })";

// Merge describes these fields to GL in this order, and the batch shader reads them at locations 0
// to 3, so all three must change together.
struct BatchVertex {
  Vec3 position;
  Vec3 normal;
  Rgba ambientLit;
  Rgba sunLit;
};

Rgba ToRgba(const Vec3& color, float alpha) { return Color{color.x, color.y, color.z, alpha}.ToRgba(); }

// The model shader's light without its rim and gloss. At an alpha of 255 the two colours are the
// ambient and the sunlit share; at 0 they are the vertex's own colour and black, so that a glowing
// surface ignores the sun.
BatchVertex Lit(const Vertex& vertex) {
  const Vec3 c = Vec3(vertex.color.r, vertex.color.g, vertex.color.b) / 255.f;
  const float lightness = vertex.color.a / 255.f;
  const Vec3 n = Normalized(vertex.normal);
  return {vertex.position, n, ToRgba(glm::mix(c, c * lighting::Ambient(n), lightness), lightness),
          ToRgba(c * lighting::Sunlight(n) * lightness, 1)};
}

}  // namespace

// Index 0 is built without shadows and 1 with them, as Begin picks them by a bool. The define goes
// before both stages, whose outputs and inputs have to match.
ModelPainter::ModelPainter()
    : _programs{gl::Program(kVertexShader, kFragmentShader),
                gl::Program(lighting::kWithShadows + kVertexShader,
                            lighting::kWithShadows + kFragmentShader)},
      _batchPrograms{
          gl::Program(kBatchVertexShader, kFragmentShader),
          gl::Program(lighting::kWithShadows + kBatchVertexShader, lighting::kWithShadows + kFragmentShader)},
      _depthProgram(lighting::kDepthVertex, lighting::kDepthFragment) {}

void ModelPainter::Begin(const Mat4& viewProjection, const Vec3& eye, const SunShadow& shadow) {
  std::erase_if(_meshes, [](const auto& entry) { return entry.second.model.expired(); });
  std::erase_if(_bounds, [](const auto& entry) { return entry.second.first.expired(); });
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Meshes wind clockwise seen from outside, so clockwise is the front and culling drops the inner
  // sides.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  const bool shadows = shadow.map != nullptr;
  _program = &_programs[shadows];
  _batchProgram = &_batchPrograms[shadows];
  // Both programs are prepared, so that models and batches can be drawn in any order. The model
  // program comes last and stays current, which is what _using records after the loop.
  for (gl::Program* program : {_batchProgram, _program}) {
    program->Use();
    program->Set("viewProjection", viewProjection);
    program->Set("eye", eye);
    // Batches keep this opaque value; a model replaces it with its tint's alpha.
    program->Set("alpha", 1.f);
    if (!shadows) continue;
    program->Set("shadowMatrix", shadow.matrix);
    program->Set("shadowSpread", shadow.spread);
    // The texture unit to which the map is bound below.
    program->Set("shadowMap", 1);
  }
  _using = _program;
  if (shadow.map) gl::Bind(*shadow.map, 1);
}

void ModelPainter::Use(gl::Program& program) {
  // This trusts _using, so a program made current elsewhere calls for a new Begin before the next
  // Draw.
  if (_using == &program) return;
  program.Use();
  _using = &program;
}

void ModelPainter::Draw(const ModelView& view, Model::Detail detail) {
  Use(*_program);
  const Color tint = view.Tint();
  _program->Set("tint", tint.ToVec4());
  _program->Set("alpha", tint.a);
  // One base serves the whole model, so a raised part is not darkened as if it stood on the ground
  // itself.
  _program->Set("base", view.Self().Position().y);
  view.ForEachMesh(
      [&](const Mesh& mesh, const Object& object) {
        Bind(mesh, view.GetModel());
        _program->Set("placement", object.Matrix());
        glDrawElements(GL_TRIANGLES, mesh.indices.size(), GL_UNSIGNED_INT, nullptr);
      },
      detail);
}

void ModelPainter::BeginDepth(const Mat4& viewProjection) {
  glEnable(GL_DEPTH_TEST);
  // Both faces cast: leaves and awnings are open shells.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  _depthProgram.Use();
  // Noted here so that Use doesn't take an earlier program for the current one.
  _using = &_depthProgram;
  _depthProgram.Set("viewProjection", viewProjection);
}

void ModelPainter::DrawDepth(const ModelView& view) {
  // Shadows are cast at full detail, whatever detail Draw is given.
  view.ForEachMesh([&](const Mesh& mesh, const Object& object) {
    Bind(mesh, view.GetModel());
    _depthProgram.Set("placement", object.Matrix());
    glDrawElements(GL_TRIANGLES, mesh.indices.size(), GL_UNSIGNED_INT, nullptr);
  });
}

std::unique_ptr<ModelPainter::Batch> ModelPainter::Merge(const Mesh& mesh, float base) {
  auto batch = std::make_unique<Batch>();
  batch->count = mesh.indices.size();
  batch->base = base;
  batch->bounds = mesh.Measure();
  // Bound before the buffers, because the vertex array records the index buffer and the attributes
  // set while it is current.
  glBindVertexArray(batch->layout);
  std::vector<BatchVertex> lit;
  lit.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) lit.push_back(Lit(vertex));
  glBindBuffer(GL_ARRAY_BUFFER, batch->vertices);
  glBufferData(GL_ARRAY_BUFFER, lit.size() * sizeof(BatchVertex), lit.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch->indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(),
               GL_STATIC_DRAW);
  // Only three bytes of sunLit are read; its alpha just fills up the four.
  gl::DescribeVertices(sizeof(BatchVertex), {{3, GL_FLOAT, offsetof(BatchVertex, position)},
                                             {3, GL_FLOAT, offsetof(BatchVertex, normal)},
                                             {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, ambientLit)},
                                             {3, GL_UNSIGNED_BYTE, offsetof(BatchVertex, sunLit)}});
  return batch;
}

void ModelPainter::Draw(const Batch& batch) {
  Use(*_batchProgram);
  _batchProgram->Set("base", batch.base);
  glBindVertexArray(batch.layout);
  glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, nullptr);
}

void ModelPainter::DrawDepth(const Batch& batch) {
  // The vertices are in the world's space already, so the placement is the identity.
  _depthProgram.Set("placement", Mat4(1));
  glBindVertexArray(batch.layout);
  glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, nullptr);
}

Bounds ModelPainter::MeasureAtRest(const ModelView& view) {
  const std::shared_ptr<const Model>& model = view.GetModel();
  const auto [entry, isNew] = _bounds.try_emplace(model.get());
  // The cache is keyed by address. An expired entry belongs to a model that is gone and whose
  // place this one has taken, so its bounds are measured anew.
  if (isNew || entry->second.first.expired()) entry->second = {model, model->Flatten().Measure()};
  return entry->second.second;
}

void ModelPainter::Bind(const Mesh& mesh, const std::shared_ptr<const Model>& model) {
  auto [entry, isNew] = _meshes.try_emplace(&mesh);
  // Another model's mesh lay at this address before. The entry is replaced whole, so the upload
  // starts with new GL objects.
  if (!isNew && entry->second.model.expired()) {
    _meshes.erase(entry);
    entry = _meshes.try_emplace(&mesh).first;
    isNew = true;
  }
  Uploaded& uploaded = entry->second;
  glBindVertexArray(uploaded.layout);
  // A mesh is uploaded once, so changes made to its vertices after its first draw would not show.
  if (!isNew) return;
  uploaded.model = model;
  gl::UploadMesh(mesh, uploaded.vertices, uploaded.indices);
}

}  // namespace squeeze
