#pragma once

#include <array>
#include <cstdint>

namespace squeeze::protocol {

inline constexpr int kMaxLevel = 200;

// Entry i is the total experience at which level i + 1 begins: 0, 30, 66, ... 1939807.
extern const std::array<int, kMaxLevel + 1> kLevelTotals;

// The level of a total of experience: 1 from 0, and held at the top from the last total on.
int LevelOfXp(int64_t xp);

}  // namespace squeeze::protocol
