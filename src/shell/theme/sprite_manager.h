#pragma once

#include <algorithm>
#include <iterator>

namespace squeeze {

// The pictures of the service row over a keeper, by index: the currencies its prices are paid in.
class SpriteManager {
 public:
  static constexpr int kGold = 0;
  static constexpr int kCp = 1;

  // The picture of that index; an index outside the list gives the nearest one.
  static constexpr const char* GetSprite(int iSpriteIndex) {
    return kSprites[std::clamp(iSpriteIndex, 0, static_cast<int>(std::size(kSprites)) - 1)];
  }

 private:
  static constexpr const char* kSprites[] = {"ui/coin", "ui/gem"};
};

}  // namespace squeeze
