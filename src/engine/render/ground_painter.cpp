/*
 * Draws an island's ground, with the shadows on it kept in a texture of their own. Upload holds
 * one entry per layout, fills it at the first use and binds its vertex array on every call. Draw
 * calls it, then BakeSunshine when there is a shadow map, which redraws that texture only if its
 * inputs have changed, and at last draws with the program that fits. Bake and draw both map
 * positions to the texture by the layout's area and must agree on it. DrawDepth puts the same mesh
 * through a depth program.
 */
#include "engine/render/ground_painter.h"

#include "engine/render/lighting.h"

namespace squeeze {
namespace {

// Dividing by the area turns a position into uv: with a corner at -10 and a width of 40, x = 0
// gives 0.25. With SHADOWS, sun and ambient light travel apart so that the fragment shader can dim
// the sun alone.
const std::string kVertexShader = std::string(lighting::kVertex) + R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in vec4 color;
  uniform mat4 viewProjection, placement;
  uniform vec4 area;
  out vec2 uv;
  out vec4 own;
  out vec3 ambient;
#ifdef SHADOWS
  out vec3 sunlight;
#endif
  void main() {
    vec4 world = placement * vec4(position, 1.);
    uv = (position.xz - area.xy) / area.zw;
    own = color;
#ifdef SHADOWS
    ambient = Ambient(normal);
    sunlight = Sunlight(normal);
#else
    ambient = Ambient(normal) + Sunlight(normal);
#endif
    gl_Position = viewProjection * world;
  })";

// A vertex alpha above 0.5 picks the ground texture, anything else the vertex's own colour. In
// full shade the lit colour is also multiplied by a factor that deepens dark tones: a channel of 1
// gets 1.12, one of 0.5 gets (0.64 + 0.36 * 0.25) * 1.12, about 0.82.
const std::string kFragmentShader = R"(
  uniform sampler2D ground, sunshineMap;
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
    float sunshine = texture(sunshineMap, uv).r;
    vec3 lit = c * (ambient + sunlight * sunshine);
    lit *= mix(vec3(1.), mix(vec3(1.), c * c, .36) * 1.12, 1. - sunshine);
#else
    vec3 lit = c * ambient;
#endif
    pixel = vec4(lit, 1.);
  })";

// Only scenery casts onto the ground, and neither moves, so how much sun each spot of ground gets is worked
// out once, over the ground texture's area, and read back with one filtered tap.
const std::string kSunshineVertexShader = std::string(lighting::kWithShadows) + R"(
  layout(location = 0) in vec3 position;
  uniform mat4 placement, shadowMatrix;
  uniform vec4 area;
  out vec3 shadowCoord;
  void main() {
    shadowCoord = (shadowMatrix * placement * vec4(position, 1.)).xyz;
    // Seen from above: the lawns hide the sand beneath them.
    gl_Position = vec4((position.xz - area.xy) / area.zw * 2. - 1., clamp(-position.y * .1, -1., 1.), 1.);
  })";

const std::string kSunshineFragmentShader = std::string(lighting::kWithShadows) + lighting::kFragment + R"(
  out vec4 pixel;
  void main() { pixel = vec4(Sunshine()); })";

// As sharp as the shadow map, over an island's ground.
constexpr float kSunshinePerMetre = 20;
// At 20 texels per metre, a side reaches this from 102.4 metres on.
constexpr int kLargestSunshine = 2048;

}  // namespace

// The order of the two programs counts: Draw picks one by whether there is a shadow map, 0 without
// and 1 with.
GroundPainter::GroundPainter()
    : _programs{gl::Program(kVertexShader, kFragmentShader),
                gl::Program(lighting::kWithShadows + kVertexShader,
                            lighting::kWithShadows + kFragmentShader)},
      _sunshineProgram(kSunshineVertexShader, kSunshineFragmentShader),
      _depthProgram(lighting::kDepthVertex, lighting::kDepthFragment) {}

GroundPainter::Uploaded& GroundPainter::Upload(const IslandView& island) {
  // An island that has gone takes its ground along, before another island's layout can come to lie where
  // its layout did and find that ground.
  std::erase_if(_islands, [](const auto& entry) { return entry.second.layout.expired(); });
  // Keyed by the layout's address, so islands that share a layout share one upload.
  const auto [entry, isNew] = _islands.try_emplace(&island.Layout());
  Uploaded& uploaded = entry->second;
  // Bound before the early return, as UploadMesh and DrawDepth rely on it.
  glBindVertexArray(uploaded.vertexArray);
  if (!isNew) return uploaded;
  uploaded.layout = island.SharedLayout();
  const Mesh& mesh = island.Layout().ground;
  gl::UploadMesh(mesh, uploaded.vertices, uploaded.indices);
  // Leaves the new texture bound, which the mipmap calls below act on.
  uploaded.texture = gl::Upload(island.GroundTexture());
  // The far side of the field sees the ground at a slant: without mipmaps its stones would sparkle.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return uploaded;
}

const gl::Texture& GroundPainter::Texture(const IslandView& island) { return Upload(island).texture; }

void GroundPainter::Draw(const IslandView& island, const Mat4& viewProjection, const SunShadow& shadow) {
  Uploaded& uploaded = Upload(island);
  // Baking changes the program, the culling and the texture units, so the state for the picture is
  // set after it.
  if (shadow.map) BakeSunshine(island, uploaded, shadow);
  glBindVertexArray(uploaded.vertexArray);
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
  program.Set("ground", 0);
  program.Set("sunshineMap", 1);
  gl::Bind(uploaded.texture, 0);
  if (shadow.map) gl::Bind(uploaded.sunshine->texture, 1);
  glDrawElements(GL_TRIANGLES, island.Layout().ground.indices.size(), GL_UNSIGNED_INT, nullptr);
}

void GroundPainter::BakeSunshine(const IslandView& island, Uploaded& uploaded, const SunShadow& shadow) {
  // Holds both the shadow's matrix and the island's placement, so a change of either bakes anew;
  // while nothing changes, the call ends here.
  const Mat4 matrix = shadow.matrix * island.Self().Matrix();
  if (uploaded.sunshine && uploaded.sunshine->matrix == matrix &&
      uploaded.sunshine->spread == shadow.spread && uploaded.sunshine->drawing == shadow.drawing)
    return;
  const Rect& area = island.Layout().area;
  if (!uploaded.sunshine) {
    uploaded.sunshine.emplace();
    // An area of 30 by 120 metres gives 600 by 2400, cut to 600 by 2048. At least 1 keeps a tiny
    // area from asking for an empty texture.
    const Pixels size = glm::clamp(Pixels(area.Size() * kSunshinePerMetre), 1, kLargestSunshine);
    uploaded.sunshine->size = size;
    gl::Bind(uploaded.sunshine->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, uploaded.sunshine->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
  }
  Sunshine& sunshine = *uploaded.sunshine;
  sunshine.matrix = matrix;
  sunshine.spread = shadow.spread;
  sunshine.drawing = shadow.drawing;

  // The bake interrupts the drawing of a picture, so the framebuffer, viewport and clear colour
  // are put back at the end. Depth test, culling and blending are not: Draw sets them itself.
  GLint previous = 0, viewport[4];
  GLfloat clearColor[4];
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  glBindFramebuffer(GL_FRAMEBUFFER, sunshine.target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sunshine.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sunshine.depth);
  glViewport(0, 0, sunshine.size.x, sunshine.size.y);
  // Beyond the ground it is all sun.
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  _sunshineProgram.Use();
  _sunshineProgram.Set("placement", island.Self().Matrix());
  _sunshineProgram.Set("shadowMatrix", shadow.matrix);
  _sunshineProgram.Set("shadowSpread", shadow.spread);
  _sunshineProgram.Set("area", Vec4(area.min, area.Size()));
  _sunshineProgram.Set("shadowMap", 1);
  gl::Bind(*shadow.map, 1);
  glBindVertexArray(uploaded.vertexArray);
  glDrawElements(GL_TRIANGLES, island.Layout().ground.indices.size(), GL_UNSIGNED_INT, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
}

void GroundPainter::DrawDepth(const IslandView& island, const Mat4& viewProjection) {
  // Called for the vertex array it binds. Framebuffer, depth test and culling stay as the caller
  // has set them.
  Upload(island);
  _depthProgram.Use();
  _depthProgram.Set("viewProjection", viewProjection);
  _depthProgram.Set("placement", island.Self().Matrix());
  glDrawElements(GL_TRIANGLES, island.Layout().ground.indices.size(), GL_UNSIGNED_INT, nullptr);
}

}  // namespace squeeze
