#include "engine/render/ground_painter.h"

#include "engine/render/lighting.h"

namespace squeeze {
namespace {

const std::string kVertexShader = std::string(lighting::kVertex) + R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in vec4 color;
  uniform mat4 viewProjection, placement, shadowMatrix;
  uniform vec4 area;
  out vec2 uv;
  out vec4 own;
  out vec3 ambient;
#ifdef SHADOWS
  out vec3 sunlight, shadowCoord;
#endif
  void main() {
    vec4 world = placement * vec4(position, 1.);
    uv = (position.xz - area.xy) / area.zw;
    own = color;
#ifdef SHADOWS
    ambient = Ambient(normal);
    sunlight = Sunlight(normal);
    shadowCoord = (shadowMatrix * world).xyz;
#else
    ambient = Ambient(normal) + Sunlight(normal);
#endif
    gl_Position = viewProjection * world;
  })";

const std::string kFragmentShader = std::string(lighting::kFragment) + R"(
  uniform sampler2D ground;
  in vec2 uv;
  in vec4 own;
  in vec3 ambient;
#ifdef SHADOWS
  in vec3 sunlight;
#endif
  out vec4 pixel;
  void main() {
    vec3 c = own.a > .5 ? texture(ground, uv).rgb : own.rgb;
#ifdef SHADOWS
    float sunshine = Sunshine();
    vec3 lit = c * (ambient + sunlight * sunshine);
    lit *= mix(vec3(1.), mix(vec3(1.), c * c, .36) * 1.12, 1. - sunshine);
#else
    vec3 lit = c * ambient;
#endif
    pixel = vec4(lit, 1.);
  })";

constexpr const char* kDepthVertexShader = R"(
  layout(location = 0) in vec3 position;
  uniform mat4 viewProjection, placement;
  void main() { gl_Position = viewProjection * placement * vec4(position, 1.); })";

constexpr const char* kDepthFragmentShader = R"(
  out vec4 pixel;
  void main() { pixel = vec4(1.); })";

}  // namespace

GroundPainter::GroundPainter()
    : _programs{gl::Program(kVertexShader, kFragmentShader),
                gl::Program(lighting::kWithShadows + kVertexShader,
                            lighting::kWithShadows + kFragmentShader)},
      _depthProgram(kDepthVertexShader, kDepthFragmentShader) {}

GroundPainter::Uploaded& GroundPainter::Upload(const IslandView& island) {
  const auto [entry, isNew] = _islands.try_emplace(&island.Layout());
  Uploaded& uploaded = entry->second;
  glBindVertexArray(uploaded.vertexArray);
  if (!isNew) return uploaded;
  const Mesh& mesh = island.Layout().ground;
  uploaded.image = island.GroundTexture();
  glBindBuffer(GL_ARRAY_BUFFER, uploaded.vertices);
  glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(),
               GL_STATIC_DRAW);
  gl::DescribeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                        {3, GL_FLOAT, offsetof(Vertex, normal)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
  uploaded.texture = gl::Upload(*uploaded.image);
  // The far side of the field sees the ground at a slant: without mipmaps its stones would sparkle.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return uploaded;
}

const gl::Texture& GroundPainter::Texture(const IslandView& island) { return Upload(island).texture; }

void GroundPainter::Draw(const IslandView& island, const Mat4& viewProjection, const SunShadow& shadow) {
  Uploaded& uploaded = Upload(island);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  gl::Program& program = _programs[shadow.map != nullptr];
  program.Use();
  program.Set("viewProjection", viewProjection);
  program.Set("placement", island.Self().Matrix());
  const Rect& area = island.Layout().area;
  program.Set("area", Vec4(area.min, area.Size()));
  program.Set("shadowMatrix", shadow.matrix);
  program.Set("shadowSpread", shadow.spread);
  program.Set("ground", 0);
  program.Set("shadowMap", 1);
  gl::Bind(uploaded.texture, 0);
  if (shadow.map) gl::Bind(*shadow.map, 1);
  glDrawElements(GL_TRIANGLES, island.Layout().ground.indices.size(), GL_UNSIGNED_INT, nullptr);
}

void GroundPainter::DrawDepth(const IslandView& island, const Mat4& viewProjection) {
  Upload(island);
  _depthProgram.Use();
  _depthProgram.Set("viewProjection", viewProjection);
  _depthProgram.Set("placement", island.Self().Matrix());
  glDrawElements(GL_TRIANGLES, island.Layout().ground.indices.size(), GL_UNSIGNED_INT, nullptr);
}

}  // namespace squeeze
