/*
 * Scans the island names in order, so the position found is the index.
 */
#include "core/tables/game_data_define.h"

namespace squeeze {

int GameDataDefine::GetIslandIndex(std::string_view strIsland) {
  for (int i = 0; i < kIslandCount; ++i)
    if (_listIslandName[i] == strIsland) return i;
  return -1;
}

}  // namespace squeeze
