#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/save/game_data.h"
#include "engine/scene/component.h"
#include "field/character.h"

namespace squeeze {

// The characters of the loaded island, by index.
// TODO: read the island's placement file, place and register its characters and run the story's character
// commands; until then no island has characters placed, so every lookup finds none.
class EventCharacterManager : public Component {
 public:
  static inline Ref<EventCharacterManager> _this;

  // Makes the placement list a copy of the given one; a lock type other than 0 keeps it over the next
  // island load.
  void LoadMapInfoCharacterLockType(std::vector<MapInfoCharacter> list, int iLockType) {
    _listMapInfoCharacter = std::move(list);
    _iLoadMapInfoCharacterLockType = iLockType;
  }

  // Reads the island's placement file "m<area>s" into the placement list, unless the list is locked.
  // TODO: read the file; until then the list stays as it is.
  void LoadMapInfoCharacter(const std::string& /*strFileName*/) {}
  // Places the island's characters from the placement list, then runs the actions in order, 0.2 s later.
  // TODO: create, place and register the characters; until then none is placed and only the actions run.
  void SetMapInfoCharacter(bool /*bSmooth*/, std::vector<Action<>> actions) {
    CallAfter(0.2f, [actions = std::move(actions)] {
      for (const Action<>& action : actions) action();
    });
  }
  // At the game scene's start: places every saved character of the island, then runs the action 0.1 s later.
  // TODO: fade out, place the saved characters and fade back in; until then only the action runs.
  void MappingGameData(Action<> action) {
    CallAfter(0.1f, [action = std::move(action)] { action(); });
  }
  // Lays the island's saved character records over the live characters after a script's island change.
  // TODO: apply the records; with no character placed there is nothing to lay them over.
  void MappingGameDataForScript() {}

  // The registered character with that index, or none.
  Character* GetCharacter(int iIndex);
  // The first placement record with that character index, or none.
  const MapInfoCharacter* GetMapInfoCharacter(int iIndex) const;

 private:
  void OnCreated() override { _this = this; }

  std::vector<MapInfoCharacter> _listMapInfoCharacter;
  std::vector<Ref<Character>> _listRegistered;
  int _iLoadMapInfoCharacterLockType = 0;
};

}  // namespace squeeze
