#pragma once

namespace squeeze {

class BuildingFunctionManager;
class CharacterNpc;
class CharacterParrot;
class Object;

// The game scene's dispatcher of services under `managers`, with the screen of each service kind, the
// hospital's effects and the ship-repair effect under `interface`.
BuildingFunctionManager& AddBuildingFunctionManager(Object& managers, Object& interface);

// The name tag over an islander, under its overhead canvas, and for a keeper the buttons of its service row
// above it; all start hidden.
void AddServiceButtons(Object& overhead, CharacterNpc& npc, int iCharacterIndex);
// The parrot's name tag, hidden.
void AddNameTag(Object& overhead, CharacterParrot& parrot);

}  // namespace squeeze
