/*
 * Checks an island's written plan against the game's rules and tables, and writes its cast out as
 * placement text. The checks share a few geometric tests: a point against the shore, the solids, a
 * stand's queue ground, and the ship's rooms and walls. Each check reads the parsed island without
 * changing it and reports through the Place of the offending line, or through a Place holding just
 * the island's name when something is absent or miscounted. Later steps index tables and lists on
 * the strength of earlier checks, so the code relies on Fail not returning.
 */
#include <algorithm>
#include <set>

#include "content/island_bake.h"
#include "engine/base/pack.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_data.h"
#include "islands/island_grid.h"
#include "islands/island_table.h"
#include "islands/old_ship_plan.h"

namespace squeeze::content {
namespace {

// Walkers keep this far from the water's edge and from solids (the walker's radius and a little).
constexpr float kShoreClearance = 0.6f;
// Grows a solid's rectangle on each side in IsWalkable. The queue's grid in CheckQueue tests the
// bare solids instead, with a margin of 0.
constexpr float kSolidClearance = 0.35f;
// How far a box's trigger reaches from the box.
constexpr float kBoxTrigger = 2.5f;
// Served customers leave toward -z on a way this wide, from this far along the queue: the seller stands
// 0.8 m from the stand's middle on the side away from the queue, and the way out begins 2 m beyond the
// seller, behind the stand.
constexpr float kExitAlong = -0.8f - 2, kExitHalfWidth = 1.2f;
// The captain's diary in the old ship, which the box table does not list.
constexpr int kDiaryBox = 8047;
// How near a walker must come to a box or a board for its button to show: the button's reach in the game,
// and the walker's own girth.
constexpr float kReach = 2.2f + 0.24f;
// The avatar's placement record, which every area must hold.
constexpr int kPlayer = 55;

// Turns the offset from the solid's centre into the solid's own frame, then compares it with half
// its size. At heading 90 an offset of (1, 0) becomes (0, 1), so "ahead" is +x there, the same
// convention as a door's heading in CheckShip. Height plays no part.
bool InBlocker(const Blocker& blocker, Vec2 point, float margin) {
  const float turn = glm::radians(blocker.heading);
  const Vec2 offset = point - XZ(blocker.centre);
  // The blocker's own axes: x to its side, z ahead.
  const Vec2 local(offset.x * std::cos(turn) - offset.y * std::sin(turn),
                   offset.x * std::sin(turn) + offset.y * std::cos(turn));
  // The size is the full width, hence the halving. The comparison is strict, so a point exactly on
  // the grown edge counts as outside.
  return std::abs(local.x) < blocker.size.x / 2 + margin && std::abs(local.y) < blocker.size.z / 2 + margin;
}

// Along the queue and toward +z, from the stand.
Vec2 QueueFrame(const IslandSource::Stand& stand, Vec2 point) {
  // Only x is mirrored; z keeps its world direction for both ways a queue can run. For a stand at
  // (-24, 8) with yaw 0, the point (-30, 10) gives (6, 2): 6 m along the queue. Any yaw other than
  // 0 is taken as a queue toward +x.
  const Vec2 offset = point - stand.at;
  return {stand.yaw == 0 ? -offset.x : offset.x, offset.y};
}

std::string Describe(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

// Samples the queue's rectangle every half metre, both ends included: 49 steps along by 19 across.
// Every sample must be on land, on the same side of a lawn's ledge as the stand, level with it and
// free of other solids. Props and the way out are tested separately afterwards.
void CheckQueue(const IslandSource& island, const IslandSource::Stand& stand) {
  const bool lawn = IsOnLawn(island, stand.at);
  const float height = GroundHeight(island, stand.at);
  const float toward = stand.yaw == 0 ? -1 : 1;
  constexpr float kStep = 0.5f;
  for (float along = -QueueGround::kBehind; along <= QueueGround::kAlong; along += kStep) {
    for (float z = -QueueGround::kTowardMinusZ; z <= QueueGround::kTowardPlusZ; z += kStep) {
      // The inverse of QueueFrame: `toward` turns metres along the queue back into world x.
      const Vec2 point = stand.at + Vec2(along * toward, z);
      if (ShoreDistance(island.shore, point) < kShoreClearance)
        stand.place.Fail("stand {} has no room for its queue: {} is off the island", stand.index,
                         Describe(point));
      // Comes before the height test, because a ledge changes the height too and would otherwise
      // be reported as the slope of a rise.
      if (IsOnLawn(island, point) != lawn)
        stand.place.Fail("stand {} has no room for its queue: {} is over the lawn's ledge", stand.index,
                         Describe(point));
      // Heights are compared with the stand's own ground, not with zero, so a stand and its whole
      // queue may be on the flat top of a rise.
      if (std::abs(GroundHeight(island, point) - height) > 0.02f)
        stand.place.Fail("stand {} has no room for its queue: {} is on the slope of a rise", stand.index,
                         Describe(point));
      for (size_t i = 0; i < island.blockers.size(); ++i) {
        // The stand's own solids are the half-open range from firstBlocker up to endBlocker. They
        // lie inside the sampled ground, so counting them would fail the stand on itself.
        if ((i < stand.firstBlocker || i >= stand.endBlocker) && InBlocker(island.blockers[i], point, 0))
          stand.place.Fail("stand {} has no room for its queue: a solid stands at {}", stand.index,
                           Describe(point));
      }
    }
  }
  // Catches props by their position, whether or not they have a solid. The stand's own model is
  // left out by being within a centimetre of the stand. InQueue includes the way out, so this
  // covers more ground than the grid above.
  for (const IslandLayout::Prop& prop : island.props) {
    const Vec2 at = XZ(prop.position);
    if (glm::distance(at, stand.at) > 0.01f && InQueue(stand, at))
      stand.place.Fail("stand {} has no room for its queue: {} stands at {}", stand.index, prop.model,
                       Describe(at));
  }
  // Served customers leave toward -z, behind the stand.
  for (float z = QueueGround::kTowardMinusZ; z <= QueueGround::kExit; z += kStep) {
    // Walks the middle line of the way out, beginning at the queue's -z edge. For a stand at (-24,
    // 8) with yaw 0, that is x = -21.2 with z from 3 down to -3. IsWalkable counts all solids
    // here, the stand's own included, and adds the walker's clearance.
    const Vec2 point = stand.at + Vec2(kExitAlong * toward, -z);
    if (!IsWalkable(island, point))
      stand.place.Fail("stand {} has no way out toward -z: {} is not walkable", stand.index, Describe(point));
  }
}

// `who` opens the error message, so it must read on into "on cell ...". Exactly 2.5 m from a box
// passes, since the trigger test is strict.
void CheckCell(const IslandSource& island, const IslandSource::Cell& cell, const std::string& who) {
  const Vec2 at = CellPosition(island, cell.x, cell.y);
  if (!IsWalkable(island, at))
    cell.place.Fail("{} on cell {},{} at {}, where no one can walk", who, cell.x, cell.y, Describe(at));
  for (const IslandSource::Marked& box : island.boxes) {
    if (glm::distance(at, box.at) < kBoxTrigger)
      cell.place.Fail("{} on cell {},{}, in the trigger of box {}", who, cell.x, cell.y, box.index);
  }
}

}  // namespace

// Joins two rectangles in the queue's frame: the queue itself, and the narrower way out that
// continues from its -z side.
bool InQueue(const IslandSource::Stand& stand, Vec2 point, float margin) {
  const Vec2 local = QueueFrame(stand, point);
  const bool queue = local.x > -QueueGround::kBehind - margin && local.x < QueueGround::kAlong + margin &&
                     local.y > -QueueGround::kTowardMinusZ - margin &&
                     local.y < QueueGround::kTowardPlusZ + margin;
  // With no margin this spans -4 to -1.6 along the queue. The bound at -kTowardMinusZ is inclusive
  // while the queue's is strict, so no gap is left on the line where they meet. That side needs no
  // margin, because the queue's rectangle grows over it.
  const bool exit = std::abs(local.x - kExitAlong) < kExitHalfWidth + margin &&
                    local.y > -QueueGround::kExit - margin && local.y <= -QueueGround::kTowardMinusZ;
  return queue || exit;
}

bool IsWalkable(const IslandSource& island, Vec2 point) {
  // The distance is negative out at sea, so this one comparison rejects both water and the strip
  // of land next to it.
  if (ShoreDistance(island.shore, point) < kShoreClearance) return false;
  return std::ranges::none_of(
      island.blockers, [&](const Blocker& blocker) { return InBlocker(blocker, point, kSolidClearance); });
}

Vec2 CellPosition(const IslandSource& island, int x, int y) {
  return IslandGrid::Position(island.areaIndex, static_cast<float>(x), static_cast<float>(y));
}

// Character indices must be unique, but scripted cells may repeat. The player's absence is looked
// for last and only on islands with an area, and it is reported against the island's name, having
// no line of its own.
void CheckCast(const IslandSource& island) {
  std::set<int> placed;
  for (const IslandSource::Character& character : island.characters) {
    if (!placed.insert(character.index).second)
      character.cell.place.Fail("character {} is placed twice", character.index);
    CheckCell(island, character.cell, fmt::format("character {} stands", character.index));
  }
  for (const IslandSource::Cell& cell : island.cells) CheckCell(island, cell, "a scripted walk ends");
  for (const IslandSource::Stand& stand : island.stands) CheckQueue(island, stand);
  if (island.areaIndex >= 0 && !placed.contains(kPlayer)) {
    Place{.file = island.name}.Fail("area {} places no character {}, the player's arrival", island.areaIndex,
                                    kPlayer);
  }
}

// The loop catches wrong order, repeats and surplus stands, and the count after it catches missing
// ones. An island without an area has no table to compare with.
void CheckStands(const IslandSource& island) {
  if (island.areaIndex < 0) return;
  const std::span<const IslandStand> table = IslandTable::Of(island.areaIndex).stands;
  for (size_t i = 0; i < island.stands.size(); ++i) {
    const IslandSource::Stand& stand = island.stands[i];
    // Position in the file must equal the index: a second stand 0 would be at position 1 and fail
    // here. From here on `i` can serve for both the stand and its table row.
    if (stand.index != static_cast<int>(i))
      stand.place.Fail("stand {} is written where stand {} belongs", stand.index, i);
    // Must precede the table[i] reads below, which would otherwise run past the table's end.
    if (i >= table.size())
      stand.place.Fail("the island table has {} stands for area {}, not {}", table.size(), island.areaIndex,
                       i + 1);
    if (glm::distance(stand.at, table[i].ground) > 0.01f)
      stand.place.Fail("stand {} is at {}, where the island table has it at {}", i, Describe(stand.at),
                       Describe(table[i].ground));
    if (stand.waffle != (table[i].iType == 1))
      stand.place.Fail("stand {} sells {}, but the island table says {}", i,
                       stand.waffle ? "waffles" : "juice", table[i].iType == 1 ? "waffles" : "juice");
  }
  if (island.stands.size() < table.size())
    Place{.file = island.name}.Fail("area {} has {} stands in the island table, and the island only {}",
                                    island.areaIndex, table.size(), island.stands.size());
}

// Compares both ways: each placed thing against its row, then each row of this island against what
// was placed. The second pass fails at the row's own line in the table, since the island has no
// line to point at.
void CheckRows(const IslandSource& island, const TableRows& rows) {
  const auto check = [&](const std::vector<IslandSource::Marked>& placed,
                         const std::map<int, TableRow>& table, std::string_view kind, std::string_view file) {
    std::set<int> seen;
    for (const IslandSource::Marked& thing : placed) {
      if (!seen.insert(thing.index).second) thing.place.Fail("{} {} is placed twice", kind, thing.index);
      // Skipped only after the insert above, so a second diary box is still reported as placed
      // twice.
      if (thing.index == kDiaryBox) continue;
      const auto row = table.find(thing.index);
      if (row == table.end())
        thing.place.Fail("{} {} has no row in content/tables/{}", kind, thing.index, file);
      if (row->second.island != island.areaIndex)
        thing.place.Fail("{} {} belongs to island {} by its row at line {}", kind, thing.index,
                         row->second.island, row->second.place.line);
    }
    for (const auto& [index, row] : table)
      if (row.island == island.areaIndex && !seen.contains(index))
        row.place.Fail("{} {} of island {} is placed nowhere on it", kind, index, island.areaIndex);
  };
  check(island.boxes, rows.boxes, "box", "mapbox.txt");
  check(island.boards, rows.boards, "board", "informationboard.txt");
}

// Passes without checking when there is no navigation data, no area or no "player" spot.
void CheckReach(const IslandSource& island, const std::string& navigation) {
  if (navigation.empty() || island.areaIndex < 0) return;
  const auto spot = [&](const std::string& name) -> const IslandLayout::Spot* {
    const auto found = std::ranges::find(island.spots, name, &IslandLayout::Spot::name);
    return found == island.spots.end() ? nullptr : &*found;
  };
  const IslandLayout::Spot* start = spot("player");
  if (!start) return;
  std::vector<const IslandSource::Marked*> things;
  std::vector<Vec3> goals;
  for (const auto* list : {&island.boxes, &island.boards}) {
    const std::string_view kind = list == &island.boxes ? "box" : "board";
    for (const IslandSource::Marked& thing : *list) {
      const IslandLayout::Spot* at = spot(fmt::format("{}{}", kind, thing.index));
      things.push_back(&thing);
      // Prefers the spot named after the thing, which carries a height; without one, the thing's
      // x,z at height 0 stands in. `things` and `goals` grow together, so reached[i] below speaks
      // of things[i].
      goals.push_back(at ? at->position : Vec3(thing.at.x, 0, thing.at.y));
    }
  }
  const std::vector<bool> reached =
      Navigation::Reachable(std::make_shared<const NavigationData>(Unpack<NavigationData>(navigation)),
                            start->position, goals, kReach);
  for (size_t i = 0; i < things.size(); ++i)
    if (!reached[i])
      things[i]->place.Fail("nobody can walk from the player's spot to within {} m of this", kReach);
}

namespace {

// How far either side of a door the checker looks for its rooms.
constexpr float kDoorSide = 1.2f;
// The farthest a door's middle may be from the line of the nearest wall.
constexpr float kOnWall = 0.3f;

// The edges are excluded, so a door on the border between two rooms is itself in neither and gives
// -1. Where rooms overlap, the first in file order wins.
int RoomAt(const IslandSource& island, Vec2 point) {
  for (const IslandSource::Room& room : island.rooms)
    if (point.x > room.min.x && point.x < room.max.x && point.y > room.min.y && point.y < room.max.y)
      return room.index;
  return -1;
}

// Takes each wall as the segment between its first two points, which must differ because their
// squared distance is the divisor. Clamping t keeps the nearest point between the ends. For a wall
// from (-23, 27) to (22, 27) and the point (0, 26.8), t is 23/45 and the distance 0.2. With no
// walls the result is the largest float, so every door fails.
float WallDistance(const IslandSource& island, Vec2 point) {
  float nearest = std::numeric_limits<float>::max();
  for (const IslandSource::Wall& wall : island.walls) {
    const Vec2 a = wall.points[0], b = wall.points[1], ab = b - a;
    const float t = Clamp01(glm::dot(point - a, ab) / glm::dot(ab, ab));
    nearest = std::min(nearest, glm::distance(point, a + ab * t));
  }
  return nearest;
}

}  // namespace

// Rooms are checked before doors, the gate, chests and boxes, since those are all located through
// RoomAt.
void CheckShip(const IslandSource& island) {
  if (island.rooms.empty() && island.doors.empty()) return;
  const Place whole{.file = island.name};
  std::set<int> rooms, doors;
  for (const IslandSource::Room& room : island.rooms) {
    if (room.index < 0 || room.index >= OldShipPlan::kRoomCount)
      room.place.Fail("the old ship has rooms 0 to {}, not {}", OldShipPlan::kRoomCount - 1, room.index);
    if (!rooms.insert(room.index).second) room.place.Fail("room {} is written twice", room.index);
  }
  // With every index in range and none repeated, a matching count proves that no room is absent.
  // The doors are counted below on the same reasoning.
  if (static_cast<int>(rooms.size()) != OldShipPlan::kRoomCount)
    whole.Fail("the old ship has {} rooms, and the plan {}", rooms.size(), OldShipPlan::kRoomCount);
  for (const IslandSource::Door& door : island.doors) {
    if (!OldShipPlan::IsDoor(door.index))
      door.place.Fail("the old ship's doors are {} to {}, not {}", OldShipPlan::kFirstDoor,
                      OldShipPlan::kLastDoor, door.index);
    if (!doors.insert(door.index).second) door.place.Fail("door {} is written twice", door.index);
    const float turn = glm::radians(door.heading);
    const Vec2 ahead(std::sin(turn), std::cos(turn));
    // Probes 1.2 m to each side, as the door itself is on a border. Door 16 at (-11.75, 24.5) with
    // turn 90 has `ahead` = (1, 0), so it looks at x = -12.95 for the room it opens from and x =
    // -10.55 for the one it leads into.
    const int from = RoomAt(island, door.at - ahead * kDoorSide),
              into = RoomAt(island, door.at + ahead * kDoorSide);
    if (from != OldShipPlan::FromRoom(door.index) || into != OldShipPlan::IntoRoom(door.index))
      door.place.Fail("door {} leads from room {} into room {}, where the plan has it from {} into {}",
                      door.index, from, into, OldShipPlan::FromRoom(door.index),
                      OldShipPlan::IntoRoom(door.index));
    if (WallDistance(island, door.at) > kOnWall) door.place.Fail("door {} stands in no wall", door.index);
  }
  if (static_cast<int>(doors.size()) != OldShipPlan::kDoorCount)
    whole.Fail("the old ship has {} doors, and the plan {}", doors.size(), OldShipPlan::kDoorCount);
  // Has to come before gates[0] is read, which needs at least one gate.
  if (island.gates.size() != 1) whole.Fail("the old ship has one gate out, not {}", island.gates.size());
  if (RoomAt(island, island.gates[0].at) != OldShipPlan::kStartRoom)
    island.gates[0].place.Fail("the gate out stands outside room {}", OldShipPlan::kStartRoom);
  for (const IslandSource::Marked& chest : island.chests)
    if (RoomAt(island, chest.at) < 0) chest.place.Fail("a chest stands in no room");
  for (const IslandSource::Marked& box : island.boxes) {
    if (box.index != kDiaryBox)
      box.place.Fail("the old ship holds only the captain's diary, box {}", kDiaryBox);
    if (RoomAt(island, box.at) != OldShipPlan::kDiaryRoom)
      box.place.Fail("the captain's diary lies outside room {}", OldShipPlan::kDiaryRoom);
  }
  // The loop has already refused other boxes, so this is left to catch a diary that is absent or
  // placed more than once.
  if (island.boxes.size() != 1)
    whole.Fail("the old ship holds the captain's diary once, not {} boxes", island.boxes.size());
  // Says nothing if the avatar is absent altogether; CheckCast reports that.
  for (const IslandSource::Character& character : island.characters)
    if (character.index == kPlayer &&
        RoomAt(island, CellPosition(island, character.cell.x, character.cell.y)) != OldShipPlan::kStartRoom)
      character.cell.place.Fail("the avatar arrives outside room {}", OldShipPlan::kStartRoom);
}

// Character 55 at cell 15,32 with face 0, enabled, becomes "55*55*55*15*32*0*0*0*1". Lines keep
// the file order of the characters, with a newline between them and none at the end, so an island
// without characters gives an empty string.
std::string PlacementFile(const IslandSource& island) {
  std::string text;
  for (const IslandSource::Character& character : island.characters) {
    if (!text.empty()) text += '\n';
    // The first field is free: the index again, for a reader of the file.
    text += fmt::format("{0}*{0}*{0}*{1}*{2}*{3}*0*0*{4}", character.index, character.cell.x,
                        character.cell.y, character.face, character.enable ? 1 : 0);
  }
  return text;
}

}  // namespace squeeze::content
