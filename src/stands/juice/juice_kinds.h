#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "stands/frame/main_game_item_manager.h"

// What the whole juice stand shares: fruit colours, juice kinds and the upgrades it reads.
namespace squeeze::juice {

// Fruit colours, which are also the containers and the first three juice kinds.
inline constexpr int kRed = 0, kYellow = 1, kBlue = 2;
inline constexpr int kColours = 3;
// Juice kinds: the three colours, then orange, purple and green, rainbow, and none.
inline constexpr int kOrange = 3, kPurple = 4, kGreen = 5, kRainbow = 6, kNone = 7;
inline constexpr int kKinds = 8;
// The juice units of one cup.
inline constexpr int kCupUnits = 6;

// The word each kind's pictures carry.
inline constexpr std::array<const char*, kKinds> kKindWords = {"red",    "yellow", "blue",    "orange",
                                                               "purple", "green",  "rainbow", "none"};
// The juice of each kind, as its effects are tinted.
inline constexpr std::array<Color, kKinds> kKindColours = {
    Color::Hex(0xFF3131), Color::Hex(0xF1FF00), Color::Hex(0x0056FF), Color::Hex(0xFF3A00),
    Color::Hex(0xFF31E0), Color::Hex(0x00D213), Color::Hex(0xFFFFFF), Color::Hex(0xFFFFFF)};

// The kind that the chosen containers pour.
inline int KindOf(bool bRed, bool bYellow, bool bBlue) {
  const int mask = (bRed ? 1 : 0) | (bYellow ? 2 : 0) | (bBlue ? 4 : 0);
  constexpr std::array<int, 8> kinds = {kNone, kRed, kYellow, kOrange, kBlue, kPurple, kGreen, kRainbow};
  return kinds[mask];
}

// The stand's picture of that name.
inline std::string Picture(const std::string& name) { return "juice/" + name; }

// The owned upgrade of a kind, or none.
inline std::optional<MainGameItemManager::Item> Upgrade(StandItem eItem) {
  if (!MainGameItemManager::_this) return std::nullopt;
  return MainGameItemManager::_this->GetItem(eItem);
}

}  // namespace squeeze::juice
