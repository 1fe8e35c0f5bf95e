#pragma once

namespace squeeze {

class IslandView;
class Object;

// The working parts of the old ship over its island: the roofs over the rooms the avatar is not in, the
// seventeen one-way doors with their triggers and locks, the chests and the gate out. The island's file
// names their places: "roomN" and "roomN_corner" (a room's middle and its corner toward +x and +z), "doorN"
// (turned from the room it opens from toward the room it leads into), "chestN" and "gate". The captain's
// diary is a box of the island, which the island's scene makes as it makes every box.
void BuildOldShip(Object& root, const IslandView& view);

// The manager of visits to the old ship, for the game scene, with its clock on the interface.
void AddFruitOldShipManager(Object& parent, Object& interface);

}  // namespace squeeze
