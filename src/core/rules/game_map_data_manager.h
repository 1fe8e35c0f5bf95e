#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// Fixed, numbered edits of the islands' saved characters, so that what the story and the voyages change
// stays in the save; and the hiding of the keepers of stands that are already open. It holds nothing of its
// own: every change is in the save tree and is kept by the next save.
class GameMapDataManager : public Component {
 public:
  static inline Ref<GameMapDataManager> _this;

  // The edits, by who asks for them.
  enum Edit {
    kLeaveIsland = 0,     // by ship or helicopter: the avatar waits at the island's arrival spot
    kFirstVoyage = 1,     // with edit 0, leaving island 0 for the first time
    kBridgeRepaired = 2,  // island 0's bridge is shown mended
    kQuest56 = 3,         // quest 56 is handed out; edit 4 follows
    kQuest39Or76 = 4,     // quest 39 or 76 is handed out
    kQuest2Reward = 11,   // the rewards of quests 2, 135 and 75
    kQuest135Reward = 12,
    kQuest75Reward = 13,
  };

  // Applies one edit; a number without one does nothing. Only edit 0 reads the island: the others name
  // their own.
  void Set(int iIsland, int iEdit);
  // On the loaded island, hides the keeper of each of the island's open stands.
  void SellPointManager(int iIsland);

 private:
  void OnCreated() override { _this = this; }

  void PlacePlayer(int iIsland);
  void Quest39Or76();
};

}  // namespace squeeze
