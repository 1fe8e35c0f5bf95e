/*
 * Builds the resource names of sprites and their atlas pages, loads them through Resources, and
 * finds a frame by its name.
 */
#include "engine/render/sprite_catalog.h"

#include <fmt/format.h>

#include "engine/platform/resources.h"

namespace squeeze {

std::shared_ptr<const SpriteCatalog> SpriteCatalog::Get() {
  return Resources::Load<SpriteCatalog>("Sprites/catalog");
}

std::shared_ptr<const Image> SpriteCatalog::Page(const std::string& page, bool sharp) {
  return Resources::Load<Image>(PageResource(page, sharp));
}

std::string SpriteCatalog::PageResource(const std::string& page, bool sharp) {
  return "Sprites/" + page + (sharp ? "@2" : "@1");
}

std::string SpriteCatalog::PageName(const std::string& folder, int page) {
  return page == 0 ? folder : fmt::format("{}-{}", folder, page + 1);
}

const SpriteFrame* SpriteCatalog::Find(std::string_view name) const {
  // The binary search needs frames sorted by name. It stops at the first name not less than the
  // one sought, hence the equality test.
  const auto found = std::ranges::lower_bound(frames, name, std::less<>(), &SpriteFrame::name);
  return found != frames.end() && found->name == name ? &*found : nullptr;
}

}  // namespace squeeze
