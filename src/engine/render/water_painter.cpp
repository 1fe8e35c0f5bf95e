#include "engine/render/water_painter.h"

namespace squeeze {
namespace {

// The sea reaches this far past the ground texture, which is beyond any camera's sight.
constexpr float kReach = 400;

constexpr const char* kVertexShader = R"(
  layout(location = 0) in vec2 corner;
  uniform mat4 viewProjection, placement;
  uniform vec4 area;
  uniform float level;
  out vec2 xz;
  void main() {
    xz = corner;
    gl_Position = viewProjection * placement * vec4(corner.x, level, corner.y, 1.);
  })";

constexpr const char* kFragmentShader = R"(
  uniform sampler2D ground;
  uniform vec4 area;
  uniform float time;
  in vec2 xz;
  out vec4 pixel;
  float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
  float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3. - 2. * f);
    return mix(mix(Hash(i), Hash(i + vec2(1., 0.)), f.x), mix(Hash(i + vec2(0., 1.)), Hash(i + vec2(1., 1.)), f.x), f.y);
  }
  void main() {
    vec2 uv = (xz - area.xy) / area.zw;
    bool inside = all(greaterThanEqual(uv, vec2(0.))) && all(lessThanEqual(uv, vec2(1.)));
    // Metres out from the shore, as IslandLayout::ShoreDistance reads them.
    float root = inside ? (128. - texture(ground, uv).a * 255.) / 127. : 1.;
    float d = root * abs(root) * 8.;
    vec3 c = d < 1.2 ? mix(vec3(.710, .949, .847), vec3(.310, .878, .831), d / 1.2)
           : d < 3.4 ? mix(vec3(.310, .878, .831), vec3(.122, .749, .855), (d - 1.2) / 2.2)
                     : mix(vec3(.122, .749, .855), vec3(.090, .533, .839), clamp((d - 3.4) / 3.1, 0., 1.));
    // Caustics: the crossings of two wandering sets of ripples, bright only where the water is shallow.
    vec2 p = xz * 1.25;
    float a = sin(p.x * 1.7 + 1.5 * sin(p.y * 1.3 + time * .9) + time * .6);
    float b = sin(p.y * 1.9 + 1.5 * sin(p.x * 1.1 - time * .7) - time * .5);
    float caustic = pow(1. - abs(a * b), 12.);
    c += vec3(.26, .3, .24) * caustic * (1. - smoothstep(.3, 3.6, d));
    // Glints further out.
    c += .22 * smoothstep(.8, .86, Noise(xz * 2.6 + vec2(time * .4, -time * .3))) * smoothstep(2., 5., d);
    // The foam edge swells and breaks up into lace.
    float lace = Noise(xz * 1.7 + vec2(time * .2, 0.)) * .65 + Noise(xz * 4.1 - vec2(0., time * .3)) * .35;
    float swell = .3 + .1 * sin(time * 1.4 + xz.x * .35 + xz.y * .25);
    float edge = swell + .5 * lace;
    float foam = 1. - smoothstep(edge - .07, edge + .05, d);
    // A second line rolls in from further out, broken into pieces, and fades as it nears the shore.
    float phase = fract(time * .11);
    float at = 1.9 - 1.1 * phase + .4 * (Noise(xz * .6) - .5);
    float pieces = smoothstep(.38, .52, Noise(xz * .9 + 5.));
    float line = (1. - smoothstep(.05, .14, abs(d - at))) * pieces * smoothstep(0., .25, sin(phase * 3.14159));
    c = mix(c, vec3(1.), clamp(max(foam, line * .85), 0., 1.));
    pixel = vec4(c, 1.);
  })";

}  // namespace

WaterPainter::WaterPainter() : _program(kVertexShader, kFragmentShader) {}

void WaterPainter::Draw(const IslandView& island, const gl::Texture& ground, const Mat4& viewProjection,
                        float seconds) {
  const Rect& area = island.Layout().area;
  glBindVertexArray(_vertexArray);
  if (area != _uploadedArea) {
    _uploadedArea = area;
    const Vec2 low = area.min - kReach, high = area.max + kReach;
    const Vec2 corners[] = {low, {high.x, low.y}, high, low, high, {low.x, high.y}};
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    gl::DescribeVertices(sizeof(Vec2), {{2, GL_FLOAT, 0}});
  }
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  _program.Use();
  _program.Set("viewProjection", viewProjection);
  _program.Set("placement", island.Self().Matrix());
  _program.Set("area", Vec4(area.min, area.Size()));
  _program.Set("level", kLevel);
  _program.Set("time", seconds);
  _program.Set("ground", 0);
  gl::Bind(ground, 0);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace squeeze
