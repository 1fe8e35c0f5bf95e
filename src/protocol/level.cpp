#include "protocol/level.h"

#include <algorithm>
#include <cmath>

namespace squeeze::protocol {
namespace {

// The steps grow by a fifth to level 11, then slow down twice; they are carried unrounded, in double
// precision, since single precision drifts off by one from level 96 on.
std::array<int, kMaxLevel + 1> Totals() {
  std::array<int, kMaxLevel + 1> totals{};
  double step = 30;
  totals[1] = 30;
  for (size_t i = 2; i < totals.size(); ++i) {
    step *= i <= 10 ? 1.2 : i <= 20 ? 1.06 : 1.03;
    totals[i] = totals[i - 1] + static_cast<int>(std::lround(step));
  }
  return totals;
}

}  // namespace

const std::array<int, kMaxLevel + 1> kLevelTotals = Totals();

int LevelOfXp(int64_t xp) {
  const auto above = std::upper_bound(kLevelTotals.begin(), kLevelTotals.end(), xp);
  // Beyond the last total the table names no level; the player has reached the top and stays there.
  if (above == kLevelTotals.end()) return kMaxLevel;
  return static_cast<int>(above - kLevelTotals.begin());
}

}  // namespace squeeze::protocol
