/*
 * Decodes PNG bytes into RGBA pixels, encodes them back, and copies one picture into another. Both
 * codecs go through SDL surfaces held by an owning pointer, so a thrown fault frees them too.
 */
#include "engine/render/image.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/platform/resources.h"

namespace squeeze {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Turns SDL's null result into a fault with SDL's own message, so callers need not check the
// surface they get.
Surface Own(SDL_Surface* surface) {
  if (!surface) throw Fault("bad picture: {}", SDL_GetError());
  return {surface, SDL_FreeSurface};
}

}  // namespace

Image Image::Load(const std::string& resource) { return FromPng(Resources::Bytes(resource)); }

Image Image::FromPng(std::string_view bytes) {
  // The 1 has SDL_image close the stream, also when decoding fails.
  const Surface stored = Own(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1, "PNG"));
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Image image({rgba->w, rgba->h});
  // Rows of four-byte pixels need no padding in SDL's surface, so the whole picture is copied as
  // one run.
  std::copy_n(static_cast<const Rgba*>(rgba->pixels), image.pixels.size(), image.pixels.begin());
  return image;
}

std::string Image::ToPng() const {
  // The surface borrows these pixels and does not free them.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(pixels.data()), size.x, size.y, 32, size.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
  // Noise that will not compress grows a little.
  std::string bytes(pixels.size() * (sizeof(Rgba) + 1) + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), bytes.size());
  const bool saved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  // The stream's position is the number of bytes written, and must be read before the stream is
  // closed.
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) throw Fault("cannot make a PNG: {}", SDL_GetError());
  return bytes;
}

void Image::Paste(const Image& other, Pixels topLeft) {
  // An image without columns has no pixel at (0, y) to point to.
  for (int y = 0; y < other.size.y && other.size.x > 0; ++y) {
    std::copy_n(&other.At(0, y), other.size.x, &At(topLeft.x, topLeft.y + y));
  }
}

void Image::PasteWithBorder(const Image& other, Pixels topLeft, int border) {
  if (other.size.x <= 0 || other.size.y <= 0) return;
  for (int y = -border; y < other.size.y + border; ++y) {
    // Clamping repeats the outer rows: with a border of 1 and four rows, y = -1 reads row 0 and y
    // = 4 reads row 3.
    const int from = std::clamp(y, 0, other.size.y - 1);
    for (int x = -border; x < other.size.x + border; ++x)
      At(topLeft.x + x, topLeft.y + y) = other.At(std::clamp(x, 0, other.size.x - 1), from);
  }
}

}  // namespace squeeze
