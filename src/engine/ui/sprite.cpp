/*
 * Checks picture names against the sprite catalog and reads their sizes from it.
 */
#include "engine/ui/sprite.h"

#include "engine/render/sprite_catalog.h"

namespace squeeze::ui {

void Sprite::SetPicture(std::string picture) {
  // Checked before the assignment, so a failed call keeps the old picture.
  if (!picture.empty() && !SpriteCatalog::Get()->Find(picture)) {
    throw Fault("there is no sprite \"{}\"", picture);
  }
  _picture = std::move(picture);
}

Vec2 Sprite::NaturalSize() const {
  if (_picture.empty()) return {};
  const SpriteFrame* frame = SpriteCatalog::Get()->Find(_picture);
  return frame ? frame->size : Vec2();
}

}  // namespace squeeze::ui
