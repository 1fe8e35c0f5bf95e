#pragma once

#include <glm/glm.hpp>

#include "engine/base/math.h"

// The sunlight that all world painters share, as GLSL for their shaders. Only the renderer's own files
// include this.
namespace squeeze::lighting {

// The sun comes from the front left, so that faces seen by the field camera are lit. Colours are sRGB and
// are not tone mapped: what the palette says is what shows.
inline constexpr const char* kVertex = R"(
  const vec3 sun = normalize(vec3(-.48, .76, -.5));
  vec3 Ambient(vec3 n) { return mix(vec3(.80, .68, .62), vec3(.72, .74, .92), n.y * .5 + .5); }
  vec3 Sunlight(vec3 n) { return vec3(.37, .33, .11) * smoothstep(-.1, .95, dot(n, sun)); }
)";

// The same light on the processor, for scenery whose light is worked out once, when it is merged.
inline const Vec3 kTowardsSun = Normalized(Vec3(-.48f, .76f, -.5f));
inline Vec3 Ambient(const Vec3& n) {
  return glm::mix(Vec3(.80f, .68f, .62f), Vec3(.72f, .74f, .92f), n.y * .5f + .5f);
}
inline Vec3 Sunlight(const Vec3& n) {
  return Vec3(.37f, .33f, .11f) * glm::smoothstep(-.1f, .95f, glm::dot(n, kTowardsSun));
}

// A prop's rim and gloss, which change as the eye moves. Powers are multiplied out: the software renderer
// spends far longer on pow than on a few products.
inline constexpr const char* kShine = R"(
  float Rim(vec3 n, vec3 v) {
    float f = 1. - clamp(dot(n, v), 0., 1.);
    return .1 * f * f * f;
  }
  float Gloss(vec3 n, vec3 v) {
    float g = max(dot(n, normalize(sun + v)), 0.);
    g *= g;
    g *= g;
    g *= g;
    return .13 * g * g * g;
  }
)";

// Each world shader comes in two builds, with and without shadows, since the software renderer pays for
// every value passed from vertex to fragment on every triangle: this starts the one that has them.
inline constexpr const char* kWithShadows = "#define SHADOWS\n";

// How much sun a fragment gets, from the shadow map: one tap of its hardware filter, or four spread about
// for softer edges. The sun's projection is orthographic, so the map's coordinates need no division.
inline constexpr const char* kFragment = R"(
#ifdef SHADOWS
  uniform highp sampler2DShadow shadowMap;
  uniform float shadowSpread;
  in vec3 shadowCoord;
  float Sunshine() {
    vec3 c = shadowCoord;
    if (any(lessThan(c, vec3(0.))) || any(greaterThan(c, vec3(1.)))) return 1.;
    if (shadowSpread == 0.) return texture(shadowMap, c);
    vec2 d = vec2(shadowSpread, shadowSpread * .4);
    return .25 * (texture(shadowMap, c + vec3(-d.x, d.y, 0.)) + texture(shadowMap, c + vec3(d.x, -d.y, 0.)) +
                  texture(shadowMap, c + vec3(-d.y, -d.x, 0.)) + texture(shadowMap, c + vec3(d.y, d.x, 0.)));
  }
#endif
)";

// Only the depth, as seen from the sun, for the shadow map.
inline constexpr const char* kDepthVertex = R"(
  layout(location = 0) in vec3 position;
  uniform mat4 viewProjection, placement;
  void main() { gl_Position = viewProjection * placement * vec4(position, 1.); })";

inline constexpr const char* kDepthFragment = R"(
  out vec4 pixel;
  void main() { pixel = vec4(1.); })";

}  // namespace squeeze::lighting
