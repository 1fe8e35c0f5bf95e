#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace squeeze {

// Four 8-bit channels, as pictures and vertices hold them.
using Rgba = glm::u8vec4;

// An sRGB colour with straight alpha, each channel from 0 to 1. It starts out white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color Hex(uint32_t rrggbb) {
    return Bytes(rrggbb >> 16 & 255, rrggbb >> 8 & 255, rrggbb & 255);
  }
  static Color From(const Vec4& v) { return {v.r, v.g, v.b, v.a}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  Rgba ToRgba() const { return glm::clamp(ToVec4(), 0.f, 1.f) * 255.f + .5f; }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline Color Mix(const Color& from, const Color& to, float t) {
  return Color::From(Mix(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace squeeze
