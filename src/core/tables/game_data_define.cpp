#include "core/tables/game_data_define.h"

#include <cmath>

namespace squeeze {
namespace {

// The steps grow by a fifth to level 11, then slow down twice; they are carried unrounded, in double
// precision, since single precision drifts off by one from level 96 on.
std::array<int, 201> Levels() {
  std::array<int, 201> levels{};
  double step = 30;
  levels[1] = 30;
  for (size_t i = 2; i < levels.size(); ++i) {
    step *= i <= 10 ? 1.2 : i <= 20 ? 1.06 : 1.03;
    levels[i] = levels[i - 1] + static_cast<int>(std::lround(step));
  }
  return levels;
}

}  // namespace

const std::array<int, 201> GameDataDefine::_listLevel = Levels();

int GameDataDefine::GetIslandIndex(std::string_view strIsland) {
  for (int i = 0; i < kIslandCount; ++i)
    if (_listIslandName[i] == strIsland) return i;
  return -1;
}

}  // namespace squeeze
