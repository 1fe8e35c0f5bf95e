#pragma once

#include <vector>

#include "story/stage/event_character_manager.h"

namespace squeeze {

// The templates of the whole cast, slot = character index: every islander, keeper and customer is a row
// of the one kit, "cast/NN", drawn as a walking character. The model is child 0, and child 1 carries the
// trigger that the avatar meets it by. The avatar (55) is the same kit as the player's own kind, and the
// parrot (39) a model of its own.
std::vector<CharacterTemplate> CastTemplates();

// The stands' special customers, one of each kind (in a hurry, ordering backwards, two juices, the copycat,
// the rainbow juice, every topping): islanders like the others, dressed to stand out in a queue.
inline constexpr int kSpecialCustomerKinds = 6;
std::vector<CharacterTemplate> SpecialCustomerTemplates();

// The object name of a live character: its two-digit index first.
std::string CastObjectName(int iCharacterIndex);

// The layers that walking characters stand on: the ground.
inline constexpr int kGroundLayer = 15;

// The game scene's cast: the manager with every template, its target marker and the ground to stand on, and
// the avatar, made from its template under `world`, which every island places.
EventCharacterManager& AddEventCharacterManager(Object& managers, Object& world);

}  // namespace squeeze
