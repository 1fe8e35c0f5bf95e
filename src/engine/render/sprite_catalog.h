#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace squeeze {

// Where one sprite lies in the atlases.
struct SpriteFrame {
  void Fields(auto& field) { field(name, page, uv, size, border); }

  std::string name;
  std::string page;
  Rect uv;      // min is the top left
  Vec2 size;    // the natural size, in screen pixels
  Vec4 border;  // left, top, right, bottom: the edges that do not stretch. All zero without nine-slice.
};

// Every sprite of the game by name: the resource "Sprites/catalog".
struct SpriteCatalog {
  // Each page is baked at the natural size and at this multiple of it, for dense displays.
  static constexpr int kSharpScale = 2;
  // A page is no taller than this at its natural size, so that even its sharp copy fits a texture of any GL
  // that the game runs on: a page too large for GL is drawn black, with no word of why.
  static constexpr int kPageHeight = 4096;

  static std::shared_ptr<const SpriteCatalog> Get();
  // The pixels, with premultiplied alpha. Only drawing needs them.
  static std::shared_ptr<const Image> Page(const std::string& page, bool sharp);
  static std::string PageResource(const std::string& page, bool sharp);
  // The pages of a folder of sprites: the folder's own name, then "folder-2" and on for those that follow.
  static std::string PageName(const std::string& folder, int page);

  // Null when there is none.
  const SpriteFrame* Find(std::string_view name) const;

  void Fields(auto& field) { field(frames); }

  std::vector<SpriteFrame> frames;  // in order of name
};

}  // namespace squeeze
