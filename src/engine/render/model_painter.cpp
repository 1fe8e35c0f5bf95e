#include "engine/render/model_painter.h"

#include "engine/render/lighting.h"

namespace squeeze {
namespace {

const std::string kVertexShader = std::string(lighting::kVertex) + R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in vec4 color;
  uniform mat4 viewProjection, placement, shadowMatrix;
  uniform vec3 eye;
  uniform vec4 tint;
  uniform float base;
  out vec3 unlit, sunlit;
  out vec4 shadowCoord;
  out float height;
  void main() {
    vec4 world = placement * vec4(position, 1.);
    vec3 n = normalize(mat3(placement) * normal), v = normalize(eye - world.xyz);
    vec3 c = color.rgb * tint.rgb;
    // Props have a rim and a gloss, so that they read as toys; a glowing surface has neither.
    float rim = .1 * pow(1. - clamp(dot(n, v), 0., 1.), 3.);
    float gloss = .13 * pow(max(dot(n, normalize(sun + v)), 0.), 24.);
    unlit = mix(c, c * Ambient(n) + rim, color.a);
    sunlit = (c * Sunlight(n) + gloss) * color.a;
    shadowCoord = shadowMatrix * world;
    height = world.y - base;
    gl_Position = viewProjection * world;
  })";

const std::string kFragmentShader = std::string(lighting::kFragment) + R"(
  in vec3 unlit, sunlit;
  in float height;
  uniform float alpha;
  out vec4 pixel;
  void main() {
    vec3 lit = unlit + sunlit * Sunshine();
    // The lowest 0.6 m of a thing darkens, as if the ground held its shade.
    lit *= mix(vec3(.86, .84, .88), vec3(1.), smoothstep(0., .6, height));
    pixel = vec4(lit, alpha);
  })";

constexpr const char* kDepthVertexShader = R"(
  layout(location = 0) in vec3 position;
  uniform mat4 viewProjection, placement;
  void main() { gl_Position = viewProjection * placement * vec4(position, 1.); })";

constexpr const char* kDepthFragmentShader = R"(
  out vec4 pixel;
  void main() { pixel = vec4(1.); })";

}  // namespace

ModelPainter::ModelPainter()
    : _program(kVertexShader, kFragmentShader), _depthProgram(kDepthVertexShader, kDepthFragmentShader) {}

void ModelPainter::Begin(const Mat4& viewProjection, const Vec3& eye, const SunShadow& shadow) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  _program.Use();
  _program.Set("viewProjection", viewProjection);
  _program.Set("eye", eye);
  _program.Set("hasShadows", shadow.map ? 1 : 0);
  _program.Set("shadowMatrix", shadow.matrix);
  _program.Set("shadowSpread", shadow.spread);
  _program.Set("shadowMap", 1);
  if (shadow.map) gl::Bind(*shadow.map, 1);
}

void ModelPainter::Draw(const ModelView& view) {
  const Color tint = view.Tint();
  _program.Set("tint", tint.ToVec4());
  _program.Set("alpha", tint.a);
  _program.Set("base", view.Self().Position().y);
  view.ForEachMesh([&](const Mesh& mesh, const Object& object) {
    Bind(mesh, view.GetModel());
    _program.Set("placement", object.Matrix());
    glDrawElements(GL_TRIANGLES, mesh.indices.size(), GL_UNSIGNED_INT, nullptr);
  });
}

void ModelPainter::BeginDepth(const Mat4& viewProjection) {
  glEnable(GL_DEPTH_TEST);
  // Both faces cast: leaves and awnings are open shells.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  _depthProgram.Use();
  _depthProgram.Set("viewProjection", viewProjection);
}

void ModelPainter::DrawDepth(const ModelView& view) {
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
  glBindVertexArray(batch->layout);
  glBindBuffer(GL_ARRAY_BUFFER, batch->vertices);
  glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch->indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(),
               GL_STATIC_DRAW);
  gl::DescribeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                        {3, GL_FLOAT, offsetof(Vertex, normal)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
  return batch;
}

void ModelPainter::Draw(const Batch& batch) {
  _program.Set("tint", Vec4(1));
  _program.Set("alpha", 1.f);
  _program.Set("base", batch.base);
  _program.Set("placement", Mat4(1));
  glBindVertexArray(batch.layout);
  glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, nullptr);
}

void ModelPainter::DrawDepth(const Batch& batch) {
  _depthProgram.Set("placement", Mat4(1));
  glBindVertexArray(batch.layout);
  glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, nullptr);
}

Bounds ModelPainter::MeasureAtRest(const ModelView& view) {
  const std::shared_ptr<const Model>& model = view.GetModel();
  const auto [entry, isNew] = _bounds.try_emplace(model.get());
  if (isNew) entry->second = {model, model->Flatten().Measure()};
  return entry->second.second;
}

void ModelPainter::Bind(const Mesh& mesh, const std::shared_ptr<const Model>& model) {
  const auto [entry, isNew] = _meshes.try_emplace(&mesh);
  Uploaded& uploaded = entry->second;
  glBindVertexArray(uploaded.layout);
  if (!isNew) return;
  uploaded.model = model;
  glBindBuffer(GL_ARRAY_BUFFER, uploaded.vertices);
  glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(),
               GL_STATIC_DRAW);
  gl::DescribeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                        {3, GL_FLOAT, offsetof(Vertex, normal)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
}

}  // namespace squeeze
