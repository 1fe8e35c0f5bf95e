/*
 * Both seas are flat quads of six vertices, coloured by their fragment shaders. The constructor
 * builds the two programs and the one noise tile that they share; each Draw refills its own vertex
 * buffer only when the extent changes, then sets the uniforms and textures and draws. The open sea
 * is opaque and has to come before the islands that fade into it, since their pixels are blended
 * with what the picture already holds. Land drawn earlier hides either sea through the depth test.
 */
#include "engine/render/water_painter.h"

#include <array>
#include <string>

#include "engine/base/dice.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"

namespace squeeze {
namespace {

// Beyond this many of its reaches from its rim, a lagoon leaves the open sea's blue as it is.
constexpr float kPaledReaches = 1.3f;

// Hands on xz in the island's own space, not the world's, so that the lookup in the ground texture
// follows an island that is moved or turned.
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

// Smooth value noise, for the swell and the glints of both seas: a tile of random values read with one
// filtered lookup, placed so that the filter blends each cell's corners with the smoothed fraction, where a
// hash of each corner would cost the software renderer four sines.
constexpr int kNoiseSize = 256;
// Texel centres lie at halves, so the .5 makes a whole p read one texel exactly. At p.x = 3.25 the
// smoothed fraction is .156, and the lookup at 3.656 blends 84% of texel 3 with 16% of texel 4.
// The 256 here must equal kNoiseSize.
constexpr const char* kNoise = R"(
  uniform sampler2D noiseTile;
  float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3. - 2. * f);
    return texture(noiseTile, (i + f + .5) / 256.).r;
  }
)";

// The fixed seed asks for the same tile at every start. Only red is read by Noise. Repeating lets
// coordinates grow with time without running off the tile, and the blend between cells depends on
// the linear filter.
gl::Texture NoiseTile() {
  Dice dice(7);
  Image tile{Pixels(kNoiseSize)};
  for (Rgba& value : tile.pixels) value = Rgba(static_cast<uint8_t>(dice.Range(0, 256)), 0, 0, 255);
  gl::Texture texture = gl::Upload(tile, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

// The unit that the noise is bound to, past the ground's and the sun's shadow map.
constexpr int kNoiseUnit = 2;

// The noise goes in front, because GLSL wants a function declared before it is used.
std::string WithNoise(const char* shader) { return std::string(kNoise) + shader; }

// The ground's alpha holds the root of the distance, which keeps the finest steps near the shore:
// 128 is the shore itself, less is water, more is land. An alpha of 64 gives a root of .504 and so
// 2.03 m, or .81 m with fade at 1. Outside the ground's area the root is 1, the furthest water,
// which fade makes wholly transparent.
constexpr const char* kFragmentShader = R"(
  uniform sampler2D ground;
  uniform vec4 area;
  uniform float time;
  // 1 for an island drawn over open water: its shallows widen to be seen small, and fade out into the sea.
  uniform float fade;
  in vec2 xz;
  out vec4 pixel;
  void main() {
    vec2 uv = (xz - area.xy) / area.zw;
    bool inside = all(greaterThanEqual(uv, vec2(0.))) && all(lessThanEqual(uv, vec2(1.)));
    // Metres out from the shore, as IslandLayout::ShoreDistance reads them.
    float root = inside ? (128. - texture(ground, uv).a * 255.) / 127. : 1.;
    float d = root * abs(root) * 8. * mix(1., .4, fade);
    vec3 c = d < 1.2 ? mix(vec3(.710, .949, .847), vec3(.310, .878, .831), d / 1.2)
           : d < 3.4 ? mix(vec3(.310, .878, .831), vec3(.122, .749, .855), (d - 1.2) / 2.2)
                     : mix(vec3(.122, .749, .855), vec3(.090, .533, .839), clamp((d - 3.4) / 3.1, 0., 1.));
    float alpha = 1. - fade * smoothstep(.7, .95, abs(root)) * step(0., root);
    // Each touch below reaches only so far from the shore, and the software renderer skips a branch that
    // none of a block of pixels takes: out where the shallows have faded, nothing more is shaded.
    if (alpha <= 0.) {
      pixel = vec4(c, 0.);
      return;
    }
    // Caustics: the crossings of two wandering sets of ripples, bright only where the water is shallow.
    if (d < 3.6) {
      vec2 p = xz * 1.25;
      float a = sin(p.x * 1.7 + 1.5 * sin(p.y * 1.3 + time * .9) + time * .6);
      float b = sin(p.y * 1.9 + 1.5 * sin(p.x * 1.1 - time * .7) - time * .5);
      float caustic = pow(1. - abs(a * b), 12.);
      c += vec3(.26, .3, .24) * caustic * (1. - smoothstep(.3, 3.6, d));
    }
    // Glints further out, on an island's own sea only.
    if (fade < 1. && d > 2.)
      c += .22 * smoothstep(.8, .86, Noise(xz * 2.6 + vec2(time * .4, -time * .3))) * smoothstep(2., 5., d) *
           (1. - fade);
    // The foam edge swells and breaks up into lace, within a metre of the shore; a second line rolls in from
    // further out, broken into pieces, and fades as it nears the shore.
    if (d < 2.3) {
      float lace = Noise(xz * 1.7 + vec2(time * .2, 0.)) * .65 + Noise(xz * 4.1 - vec2(0., time * .3)) * .35;
      float swell = .3 + .1 * sin(time * 1.4 + xz.x * .35 + xz.y * .25);
      float edge = swell + .5 * lace;
      float foam = 1. - smoothstep(edge - .07, edge + .05, d);
      float phase = fract(time * .11);
      float at = 1.9 - 1.1 * phase + .4 * (Noise(xz * .6) - .5);
      float pieces = smoothstep(.38, .52, Noise(xz * .9 + 5.));
      float line = (1. - smoothstep(.05, .14, abs(d - at))) * pieces * smoothstep(0., .25, sin(phase * 3.14159));
      c = mix(c, vec3(1.), clamp(max(foam, line * .85), 0., 1.));
    }
    pixel = vec4(c, alpha);
  })";

// The open sea: deep blue, paling in a lagoon round each island, with a slow swell and glints.
constexpr const char* kOpenVertexShader = R"(
  layout(location = 0) in vec2 corner;
  uniform mat4 viewProjection, placement;
  uniform float level;
  out vec2 xz;
  void main() {
    vec4 world = placement * vec4(corner.x, level, corner.y, 1.);
    xz = world.xz;
    gl_Position = viewProjection * world;
  })";

// With radii of 20 and 10, a point 30 along x from the centre has a length of 1.5, so its rim
// distance counts as .5 * 10 = 5, and d is .36 at a reach of 14. Inside a rim d is negative and
// clamps to the lagoon's colour. The starting 4 lies past every fade, so no lagoons means plain
// open blue. The 12 must match SeaView::kMostShallows.
constexpr const char* kOpenFragmentShader = R"(
  uniform vec4 shallows[12];
  uniform int count;
  uniform float reach;
  uniform float time;
  in vec2 xz;
  out vec4 pixel;
  void main() {
    // From each lagoon's rim outward, in shares of its reach; a rim is an ellipse of the two radii.
    float d = 4.;
    for (int i = 0; i < 12; ++i) {
      if (i >= count) break;
      vec2 radii = shallows[i].zw;
      float rim = (length((xz - shallows[i].xy) / radii) - 1.) * min(radii.x, radii.y);
      d = min(d, rim / reach);
    }
    vec3 lagoon = vec3(.18, .80, .84), shoal = vec3(.122, .749, .855), open = vec3(.078, .50, .82);
    vec3 c = d < .3 ? mix(lagoon, shoal, clamp(d / .3, 0., 1.)) : mix(shoal, open, smoothstep(.3, 1.2, d));
    // A slow swell crosses the sea, and rings spread faintly out of each lagoon.
    float swell = sin(dot(xz, vec2(.07, .045)) + time * .45) * sin(dot(xz, vec2(-.035, .09)) - time * .3);
    c *= 1. + .045 * swell;
    if (d >= 0. && d < 1.1) {
      float ring = 1. - smoothstep(.0, .035, abs(fract(d * 2.2 - time * .12) - .5));
      c = mix(c, vec3(.75, .95, .97), ring * .22 * (1. - smoothstep(.2, 1.1, d)));
    }
    // Sparse glints, each a short dash across the swell, where the open water runs deep: in wide patches
    // that drift, so that the finer noise is only shaded inside them.
    float patches = smoothstep(.45, .8, Noise(xz * .07 - vec2(time * .04, 0.))) * smoothstep(.4, 1.2, d);
    if (patches > 0.)
      c += .22 * patches * smoothstep(.9, .96, Noise(xz * vec2(.55, 1.4) + vec2(time * .35, -time * .25)));
    pixel = vec4(c, 1.);
  })";

}  // namespace

WaterPainter::WaterPainter()
    : _program(kVertexShader, WithNoise(kFragmentShader)),
      _openProgram(kOpenVertexShader, WithNoise(kOpenFragmentShader)),
      _noise(NoiseTile()) {}

void WaterPainter::Draw(const IslandView& island, const gl::Texture& ground, const Mat4& viewProjection,
                        float seconds) {
  const Rect& area = island.Layout().area;
  glBindVertexArray(_vertexArray);
  // The corners are in the island's own space, so moving it uploads nothing. Islands with equal
  // areas and the same openSea share the quad; a different one refills it.
  if (area != _uploadedArea || island.openSea != _uploadedOpen) {
    _uploadedArea = area;
    _uploadedOpen = island.openSea;
    const float reach = island.openSea ? kReach : 0;
    const Vec2 low = area.min - reach, high = area.max + reach;
    const Vec2 corners[] = {low, {high.x, low.y}, high, low, high, {low.x, high.y}};
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    gl::DescribeVertices(sizeof(Vec2), {{2, GL_FLOAT, 0}});
  }
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (island.openSea) {
    glDisable(GL_BLEND);
  } else {
    // The shader's alpha falls to 0 before the edge of the ground, so the quad's outline does not
    // show against the open sea.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  _program.Use();
  _program.Set("fade", island.openSea ? 0.f : 1.f);
  _program.Set("viewProjection", viewProjection);
  _program.Set("placement", island.Self().Matrix());
  _program.Set("area", Vec4(area.min, area.Size()));
  _program.Set("level", kLevel);
  _program.Set("time", seconds);
  _program.Set("ground", 0);
  _program.Set("noiseTile", kNoiseUnit);
  gl::Bind(_noise, kNoiseUnit);
  gl::Bind(ground, 0);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glDisable(GL_BLEND);
}

void WaterPainter::Draw(const SeaView& sea, const Mat4& viewProjection, float seconds) {
  glBindVertexArray(_openVertexArray);
  // The square is centred on the object, so its reach alone decides the corners. The stored reach
  // starts at -1, which makes the first draw of a sea with a positive reach fill the buffer.
  if (sea.reach != _uploadedReach) {
    _uploadedReach = sea.reach;
    const Vec2 low(-sea.reach), high(sea.reach);
    const Vec2 corners[] = {low, {high.x, low.y}, high, low, high, {low.x, high.y}};
    glBindBuffer(GL_ARRAY_BUFFER, _openVertices);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    gl::DescribeVertices(sizeof(Vec2), {{2, GL_FLOAT, 0}});
  }
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  _openProgram.Use();
  _openProgram.Set("viewProjection", viewProjection);
  _openProgram.Set("placement", sea.Self().Matrix());
  _openProgram.Set("level", sea.level);
  _openProgram.Set("time", seconds);
  _openProgram.Set("noiseTile", kNoiseUnit);
  gl::Bind(_noise, kNoiseUnit);
  glActiveTexture(GL_TEXTURE0);
  // Only the lagoons that pale some of the picture: from a ship, the one or two of the islands in sight, so
  // that each pixel of the sea measures its way to those alone.
  const float reach = std::max(sea.shallowsReach, 0.01f);
  std::array<Vec4, SeaView::kMostShallows> lagoons{};
  int count = 0;
  // The limit counts lagoons before the test for sight, so one past the twelfth is never drawn,
  // even when earlier ones are out of the picture.
  for (size_t i = 0; i < sea.shallows.size() && i < SeaView::kMostShallows; ++i) {
    const SeaView::Shallows& lagoon = sea.shallows[i];
    // The floor keeps a lagoon without width from dividing by zero, here and in the shader.
    const Vec2 radii = glm::max(lagoon.radii, Vec2(0.01f));
    // The rim is measured in shares of the ellipse, so it reaches furthest along its long axis.
    const Vec2 paled = radii * (1 + kPaledReaches * reach / std::min(radii.x, radii.y));
    // Grown so that the shader's d is kPaledReaches on its edge, past the 1.2 where the paling
    // ends. Radii of 20 and 10 with a reach of 14 grow by 1 + 1.3 * 14 / 10 = 2.82, to 56.4 and
    // 28.2.
    const Bounds extent{AtHeight(lagoon.centre - paled, sea.level),
                        AtHeight(lagoon.centre + paled, sea.level)};
    if (IsSeen(extent, sea.Self().Matrix(), viewProjection)) lagoons[count++] = Vec4(lagoon.centre, radii);
  }
  // The lagoons in sight are packed at the front, so the shader's loop can stop at count and leave
  // the rest of the array unread.
  _openProgram.Set("count", count);
  _openProgram.Set("shallows", lagoons.data(), count);
  _openProgram.Set("reach", reach);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace squeeze
