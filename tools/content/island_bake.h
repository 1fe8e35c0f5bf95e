#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/model_reader.h"
#include "content/navigation_bake.h"
#include "engine/render/image.h"
#include "engine/render/island_layout.h"

// The island format. Points are x,z pairs in metres; a shape's points follow it as words, or stand on the
// lines indented below it. Outlines are closed and rounded off; paths are open.
//
//   shore -20,30 0,34 ...                the island's outline
//   grass -12,20 -4,22 ...               a lawn on a 0.4 m ledge above the sand; ledge=0 lays it level
//                                        with the sand, for ground that people walk on and off
//   rise height=1.2 slope=5 -8,0 8,0 ... raised sand, a dune or a terrace: its top `height` above the ground
//                                        round it, reached up a soft slope `slope` metres wide inside the
//                                        outline. A rise lies clear of every other or on the flat top of
//                                        an earlier one, where heights add up; lawns stay off rises
//   path width=1.6 0,-20 0,10            a sandy path, over sand or grass
//   cobbles -4,0 4,0 4,6 -4,6            a paved area
//   prop palm at=3,-12 turn=40 scale=1.1
//   scatter flowers_pink count=12 seed=3 on=grass area=-10,0,10,20 scale=0.8,1.2
//   spot player at=0,-14 turn=0          a named place for the game
//   margin 10                            sea around the shore that the ground texture still covers
//   ground grass=9BD955 sand=sand_light  the island's own colours for its ground, in place of the palette's
//                                        grass, grass_light, sand, sand_light, sand_wet, path and cobble
//
// An island of the game also says which area it is, and where its stands, boxes, boards and area objects
// stand; each becomes a model and a spot named after it ("stand0", "box204001001", "board205010001",
// "object1"). Its cast is written in cells of the area's grid, and the build writes them into the area's
// placement file. A stand keeps the ground of its queue clear: scatter stays off it, and a prop there, a
// ledge, the shore or a character on an unwalkable cell fails the build.
//
//   area 0
//   stand 0 juice at=-24,8 turn=0        turn 0 lines the queue up toward -x, 180 toward +x
//   box 204001001 at=3,4 turn=20
//   board 205010001 at=6,2 turn=180
//   object 0 fence at=10,12 turn=90
//   character 55 at=15,32 face=0         face is a direction code; enable=0 places it switched off
//   cells 45,5 9,21                      cells that scripts send characters to, which must be walkable
//
// The old ship is an island of rooms. Its walls are laid from metre pieces along the lines given, with a
// gap wherever a door stands; the doors, chests and gate are worked by the game at their spots.
//
//   deck plank=0.5 light=ship_lantern    the floor is boards this wide, running along x, instead of sand,
//                                        and warm light pools round every prop of the light= model
//   room 0 -23,17 -11.75,27              a room's corners; spots "room0" (its middle), "room0_corner"
//   wall -23,27 22,27 22,-13             a wall of "ship_wall" pieces (piece= another model)
//   door 16 at=-11.75,24.5 turn=90       spot "door16", turned from the room it opens from to the next
//   chest at=-8,22 turn=180              spot "chest0", "chest1" ... in file order
//   gate at=-21,24 turn=90               the way out: its model and the spot "gate"
namespace squeeze::content {

struct IslandSource {
  struct Path {
    std::vector<Vec2> points;
    float width = 1.6f;
  };

  std::string name;
  std::vector<Vec2> shore;
  std::vector<std::vector<Vec2>> lawns;
  // Lawns laid level with the sand: grass to look at and to scatter on, with no ledge.
  std::vector<std::vector<Vec2>> levelLawns;
  struct Rise {
    Place place;
    std::vector<Vec2> outline;
    float height = 0;
    float slope = 0;
  };
  std::vector<Rise> rises;
  std::vector<std::vector<Vec2>> cobbles;
  std::vector<Path> paths;
  std::vector<IslandLayout::Prop> props;  // scatter is placed already
  std::vector<IslandLayout::Spot> spots;
  // The footprint of each prop, for the soft dark patch under it.
  std::vector<float> footprints;
  std::vector<Blocker> blockers;
  float margin = 10;
  Rect area;
  // Colours of the ground that differ from the palette's, by the palette's name.
  std::map<std::string, Color> ground;

  struct Cell {
    Place place;
    int x = 0, y = 0;
  };
  struct Character {
    Cell cell;
    int index = 0;
    int face = 0;
    bool enable = true;
  };
  struct Stand {
    Place place;
    int index = 0;
    bool waffle = false;
    Vec2 at;
    float yaw = 0;
    // The stand's own solids, which its queue does not count.
    size_t firstBlocker = 0, endBlocker = 0;
  };
  // -1 for an island that is only drawn, such as the title's.
  int areaIndex = -1;
  std::vector<Character> characters;
  std::vector<Cell> cells;
  std::vector<Stand> stands;
  struct Marked {
    Place place;
    int index = 0;
    Vec2 at;
  };
  // Boxes' triggers react to anyone, so no character may be placed in one.
  std::vector<Marked> boxes;
  std::vector<Marked> boards;
  int objectCount = 0;

  // The old ship's rooms, doors, chests and gate.
  struct Room {
    Place place;
    int index = 0;
    Vec2 min, max;
  };
  struct Door {
    Place place;
    int index = 0;
    Vec2 at;
    float heading = 0;
  };
  struct Wall {
    Place place;
    std::vector<Vec2> points;
  };
  std::vector<Room> rooms;
  std::vector<Door> doors;
  std::vector<Wall> walls;
  std::vector<Marked> chests;
  std::vector<Marked> gates;
  // Boards this wide make the floor, or 0 for sand; the props of `deckLight` shine on it.
  float deckPlank = 0;
  std::string deckLight;
};

// Models are read for their footprints and solids.
IslandSource ReadIsland(const std::vector<Line>& lines, const std::string& name, const Palette& palette,
                        const ModelLibrary& library);

// Positive inland, negative out at sea, in metres.
float ShoreDistance(const std::vector<Vec2>& shore, Vec2 point);
bool IsOnLawn(const IslandSource& island, Vec2 point);
// On any grass, raised or level.
bool IsOnGrass(const IslandSource& island, Vec2 point);
// 0.4 on a lawn, 0 on the sand, and the rises' heights on them.
float GroundHeight(const IslandSource& island, Vec2 point);
// How high the rises lift the ground there, leaving out rise `except` (or none).
float RiseHeight(const IslandSource& island, Vec2 point, size_t except = SIZE_MAX);

// Colour from noise, paths, cobbles and patches; the distance to the shore in alpha (IslandLayout).
Image BakeGroundTexture(const IslandSource& island, const Palette& palette, float texelsPerMetre);
// With the beach that goes on under the water for drawing, without it for walking.
Mesh BuildGroundMesh(const IslandSource& island, bool underWater);
IslandLayout MakeLayout(const IslandSource& island);

// The ground that a stand's queue needs, in the stand's frame: metres along the queue (behind it negative)
// and toward +z.
struct QueueGround {
  static constexpr float kBehind = 5, kAlong = 19, kTowardPlusZ = 4, kTowardMinusZ = 5, kExit = 11;
};
// Whether a point lies on the ground of the stand's queue or its way out, or within `margin` of them.
bool InQueue(const IslandSource::Stand& stand, Vec2 point, float margin = 0);
// Where a walker fits: on land clear of the shore and of every solid.
bool IsWalkable(const IslandSource& island, Vec2 point);
// World (x, z) of a cell of the island's grid.
Vec2 CellPosition(const IslandSource& island, int x, int y);
// Fails at the line of the first character, cell or stand that breaks the rules above.
void CheckCast(const IslandSource& island);
// Fails unless the island's stands are the island table's, in its order, at its places and of its kinds.
void CheckStands(const IslandSource& island);
// The rows of the box and board tables, by index: the island each belongs to, and its line.
struct TableRow {
  int island = -1;
  Place place;
};
struct TableRows {
  std::map<int, TableRow> boxes, boards;
};
// Fails at the first box or board without a row (only the captain's diary box has none), with another
// island's row, or placed twice, and at the first row of the island that it places nowhere.
void CheckRows(const IslandSource& island, const TableRows& rows);
// Fails at the first box or board that a walker from the player's spot cannot come within reach of, on the
// baked walkable surface: with every bridge mended and every gate open, since those bar the way in the game.
void CheckReach(const IslandSource& island, const std::string& navigation);
// Fails at the first room, door, chest or gate that breaks the old ship's plan: every room and door once,
// each door between the rooms the plan gives it and on a wall, the gate and the avatar in the first room,
// and the captain's diary the only box, in its room. Islands without rooms pass.
void CheckShip(const IslandSource& island);
// The area's placement file: a line a character, its fields separated by '*'.
std::string PlacementFile(const IslandSource& island);

}  // namespace squeeze::content
