#pragma once

namespace squeeze {

class IslandView;
class Object;

// What only the old ship has: its rooms, roofs, doors, keys, chests and the gate out.
// TODO: build the rooms, roofs, doors, keys, chests and the gate of the old ship.
inline void BuildOldShip(Object& /*root*/, const IslandView& /*view*/) {}

}  // namespace squeeze
