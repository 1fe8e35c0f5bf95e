#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/platform/files.h"

namespace squeeze {

// Pixels in memory, top row first.
struct Image {
  Image() = default;
  explicit Image(Pixels imageSize, Rgba fill = {}) : size(imageSize), pixels(size_t(size.x) * size.y, fill) {}

  // A PNG resource. The channels are taken as they are.
  static Image Load(const std::string& resource);
  static Image FromPng(std::string_view bytes);
  std::string ToPng() const;

  Rgba& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  const Rgba& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
  // Copies another image in, which must fit.
  void Paste(const Image& other, Pixels topLeft);
  // The same, and repeats the other's outer pixels `border` wide around it, so that a filtered sample at
  // its very edge does not blend with what lies next to it. The border must fit too.
  void PasteWithBorder(const Image& other, Pixels topLeft, int border);

  void Fields(auto& field) { field(size, pixels); }
  bool operator==(const Image&) const = default;

  Pixels size;
  std::vector<Rgba> pixels;
};

}  // namespace squeeze
