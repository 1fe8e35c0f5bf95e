#pragma once

namespace squeeze {

struct GameData;

// Two fixed corrections of the saved sell points, safe to run any number of times. They keep no state, so
// they are plain operations on the tree.
class GameSaveDataPatchManager {
 public:
  // At every save: island 8's sell points take the friend managers recorded on island 7's points of the same
  // index, from when the two islands' numbers were mixed up.
  static void Patch0_1(GameData& data);
  // At each start of the game scene: every sell point gets its number from the fixed tables. Islands 4, 5 and
  // 8 number by position, the others by the point's own index; island 7 has none.
  static void Patch0_2(GameData& data);
  static int SellPointNumber(int island, int position, int sellPointIndex);
};

}  // namespace squeeze
