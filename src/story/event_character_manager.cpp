/*
 * Finds a character by index in one of two lists, and returns null when none matches.
 */
#include "story/event_character_manager.h"

namespace squeeze {

Character* EventCharacterManager::GetCharacter(int iIndex) {
  for (const Ref<Character>& character : _listRegistered)
    if (character && character->_iIndex == iIndex) return character.Get();
  return nullptr;
}

// The pointer aims into the list and dangles once the list is replaced.
const MapInfoCharacter* EventCharacterManager::GetMapInfoCharacter(int iIndex) const {
  for (const MapInfoCharacter& record : _listMapInfoCharacter)
    if (record._iCharacterIndex == iIndex) return &record;
  return nullptr;
}

}  // namespace squeeze
