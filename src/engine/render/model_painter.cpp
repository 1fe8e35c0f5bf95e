#include "engine/render/model_painter.h"

namespace squeeze {
namespace {

constexpr const char* kVertexShader = R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in vec4 color;
  uniform mat4 viewProjection, placement;
  uniform vec3 eye;
  uniform vec4 tint;
  out vec4 lit;
  const vec3 sun = normalize(vec3(-.48, .76, -.5));
  void main() {
    vec4 world = placement * vec4(position, 1.);
    vec3 n = normalize(mat3(placement) * normal), v = normalize(eye - world.xyz);
    vec3 light = mix(vec3(.80, .68, .62), vec3(.72, .74, .92), n.y * .5 + .5) +
                 vec3(.37, .33, .11) * smoothstep(-.1, .95, dot(n, sun));
    float shine = .1 * pow(1. - clamp(dot(n, v), 0., 1.), 3.) + .13 * pow(max(dot(n, normalize(sun + v)), 0.), 24.);
    lit = vec4(mix(color.rgb, color.rgb * light + shine, color.a), 1.) * tint;
    gl_Position = viewProjection * world;
  })";

constexpr const char* kFragmentShader = R"(
  in vec4 lit;
  out vec4 pixel;
  void main() { pixel = lit; })";

}  // namespace

ModelPainter::ModelPainter() : _program(kVertexShader, kFragmentShader) {}

void ModelPainter::Begin(const Mat4& viewProjection, const Vec3& eye) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  _program.Use();
  _program.Set("viewProjection", viewProjection);
  _program.Set("eye", eye);
}

void ModelPainter::Draw(const ModelView& view) {
  _program.Set("tint", view.Tint().ToVec4());
  view.ForEachMesh([&](const Mesh& mesh, const Object& object) {
    Bind(mesh, view.GetModel());
    _program.Set("placement", object.Matrix());
    glDrawElements(GL_TRIANGLES, mesh.indices.size(), GL_UNSIGNED_INT, nullptr);
  });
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
