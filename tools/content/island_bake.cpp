/*
 * Turns the lines of an island's description into an IslandSource, then makes a ground texture, a
 * ground mesh and a layout from it. The reader goes over the same lines in three passes, shapes,
 * placements and walls, because heights, scattering and the gaps for doors are worked out from
 * what an earlier pass has stored. Signed distances to outlines, positive inside, decide where
 * props may stand, how high the ground is and how colours blend. Reading and meshing share one
 * rise profile, so that what is placed on a slope meets the surface drawn there. The texture needs
 * the finished island, since props shade and light the ground around them.
 */
#include "content/island_bake.h"

#include <array>
#include <set>
#include <thread>

#include "content/shapes.h"
#include "engine/base/dice.h"

namespace squeeze::content {
namespace {

// Height of a lawn's top above the sand. GroundHeight adds it and BuildGroundMesh draws it, so
// props on a lawn stand on its surface only while both use this value.
constexpr float kLedge = 0.4f;
// The palette's colours of the ground, which an island may give its own.
constexpr std::array<std::string_view, 7> kGroundNames = {"grass",    "grass_light", "sand",  "sand_light",
                                                          "sand_wet", "path",        "cobble"};
constexpr float kLedgeBevel = 0.12f;
// How far the beach runs on under the water, so that the waterline is not drawn with a ruler.
constexpr float kSkirtWidth = 1.6f;
// Together with the width this also sets the normals of the skirt: a fall of 0.6 m over 1.6 m.
constexpr float kSkirtDepth = 0.6f;
// A rise is at most this high above the ground it stands on, below a walker's height, so that the ground
// left beneath it never counts as room to walk.
constexpr float kHighestRise = 1.5f;
// Its slope is never steeper than this, well within the walkers' climb.
constexpr float kSteepestRise = 0.55f;
// Rings of the slope of a rise, from its foot to its top.
constexpr int kRiseRings = 5;

// The soft profile of a rise's slope, 0 at its foot and 1 at its top; its steepest is 1.5 in the middle.
float RiseProfile(float t) {
  // The clamp lets callers pass any distance divided by the slope: a point outside the rise gives
  // 0 and one past the slope gives 1. A quarter of the way in, the result is 0.0625 * 2.5, about
  // 0.16.
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}
// The derivative of RiseProfile, needed for the normals of the slope. It is 0 at both ends, so the
// shading runs on without a crease into the ground at the foot and the flat top.
float RiseSteepness(float t) { return t <= 0 || t >= 1 ? 0 : 6 * t * (1 - t); }

// ---- Reading

std::vector<Vec2> ReadPoints(const Line& line, size_t firstWord) {
  std::vector<Vec2> points;
  for (size_t i = firstWord; i < line.words.size(); ++i) points.push_back(line.words[i].AsVec2());
  for (const Line& child : line.children) {
    // The first point on a child line has been taken for its keyword, so it is turned back into a
    // value before the other words are read. Points on the line itself come before those of its
    // children.
    points.push_back(Value{child, child.keyword}.AsVec2());
    for (const Value& word : child.words) points.push_back(word.AsVec2());
  }
  return points;
}

// Cuts each corner, so that a handful of points gives a soft outline.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points, bool closed, int rounds) {
  // Each round puts two points on every segment, a quarter and three quarters along, and drops the
  // old corners. That doubles the number of points: 4 corners become 32 after 3 rounds. With 0
  // rounds the points come back unchanged.
  std::vector<Vec2> result = points;
  for (int round = 0; round < rounds; ++round) {
    std::vector<Vec2> next;
    const size_t n = result.size();
    // An open line keeps its two ends. Without this each round would cut a quarter off its first
    // and last segments, and a path would stop short of where it was drawn to.
    if (!closed) next.push_back(result.front());
    // A closed outline also takes the segment from the last point to the first. The 1 is added on
    // the left because subtracting it from an unsigned size could wrap.
    for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
      const Vec2 a = result[i], b = result[(i + 1) % n];
      next.push_back(Mix(a, b, 0.25f));
      next.push_back(Mix(a, b, 0.75f));
    }
    if (!closed) next.push_back(result.back());
    result = std::move(next);
  }
  return result;
}

// Both checks are made on the points as written, before rounding. Only the size of the area is
// tested, so an outline may run either way round; the mesh code therefore works out the turn of
// each outline for itself.
std::vector<Vec2> ReadOutline(const Line& line, size_t firstWord = 0) {
  const std::vector<Vec2> points = ReadPoints(line, firstWord);
  if (points.size() < 3) line.Fail("{} needs at least 3 points", line.keyword);
  if (std::abs(SignedArea(points)) < 1e-3f) line.Fail("the points of {} enclose nothing", line.keyword);
  return Rounded(points, true, line.Get("round", 3));
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  // Clamping keeps the nearest point between the two ends. When a and b coincide there is nothing
  // to project on, so t is 0 and the result is the distance to a, not a division by zero.
  const float t = glm::dot(ab, ab) > 0 ? Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab)) : 0;
  return glm::distance(p, a + ab * t);
}

// Counts the edges crossed by a ray from p towards greater x: an odd number means inside. The
// direction of the outline does not matter, and an empty polygon contains nothing.
bool Inside(const std::vector<Vec2>& polygon, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    // An edge counts when exactly one of its ends lies above p. So a corner level with p is not
    // counted twice by the two edges that pass through it, and a level edge is skipped before the
    // division by its height of zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Positive inside.
float SignedDistance(const std::vector<Vec2>& polygon, Vec2 p) {
  // Measures to every edge, including the closing one, and takes the sign from Inside. An empty
  // polygon gives a huge negative number, which reads as far outside.
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < polygon.size(); ++i) {
    nearest = std::min(nearest, SegmentDistance(p, polygon[i], polygon[(i + 1) % polygon.size()]));
  }
  return Inside(polygon, p) ? nearest : -nearest;
}

// Negative on the path, the opposite sign to SignedDistance. On a path 1.6 m wide, a point 1 m
// from the middle line gives 0.2 and one on the line gives -0.8.
float PathDistance(const IslandSource::Path& path, Vec2 p) {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < path.points.size(); ++i) {
    nearest = std::min(nearest, SegmentDistance(p, path.points[i], path.points[i + 1]));
  }
  return nearest - path.width / 2;
}

// Reads a model the first time it is asked for and keeps it by name, so a scatter of many copies
// reads it once. The references that Get hands out stay valid as more models are read, because a
// std::map does not move its entries.
struct PropModels {
  const Palette& palette;
  const ModelLibrary& library;
  std::map<std::string, Model> read;

  const Model& Get(const Value& name) {
    const auto found = read.find(name.text);
    if (found != read.end()) return found->second;
    const auto source = library.find(name.text);
    // Models under kit/ are refused with the same message as unknown names, so an island cannot
    // place one directly.
    if (source == library.end() || name.text.starts_with("kit/"))
      name.Fail("there is no model \"{}\"", name.text);
    return read[name.text] = ReadModel(source->second, palette, library);
  }
};

// Builds up one island in _island, and most methods look at what earlier ones have put there, so
// the order of calls matters. Read moves the island out at its end, so a reader serves for one
// island. The palette and the library are held by reference and must outlive it.
class IslandReader {
 public:
  IslandReader(const std::string& name, const Palette& palette, const ModelLibrary& library)
      : _models{palette, library} {
    _island.name = name;
  }

  IslandSource Read(const std::vector<Line>& lines) {
    // Outlines first, so that props and scatter can ask where the lawns are, wherever they are written.
    for (const Line& line : lines) ReadShape(line);
    // Has to come before the rises are checked and anything is scattered, since both measure from
    // the shore. With no lines at all there is no place to point to, so the message gets an empty
    // one.
    if (_island.shore.empty()) {
      const Place place = lines.empty() ? Place{} : static_cast<const Place&>(lines.front());
      place.Fail("an island needs a shore");
    }
    // Waits until all shapes are read, because a lawn may be written below the rise that it is
    // checked against.
    CheckRises();
    for (const Line& line : lines) ReadPlacement(line);
    // Walls last, so that they leave room for every door wherever it is written.
    for (const Line& line : lines)
      if (line.keyword == "wall") ReadWall(line);
    // The box round the shore, grown by the margin on all four sides. The texture covers exactly
    // this area, and the margin may be written on any line, since the first pass has read it by
    // now.
    Rect area;
    for (const Vec2& point : _island.shore) area.Include(point);
    _island.area = {area.min - _island.margin, area.max + _island.margin};
    CheckCast(_island);
    return std::move(_island);
  }

 private:
  // The first pass. It stores shapes, settings and stands, lets the keywords of later passes
  // through, and fails on anything else, so a misspelt keyword is reported here and the later
  // passes need no such check.
  void ReadShape(const Line& line) {
    if (line.keyword == "shore") {
      line.Expect(0, Line::kAny, {"round"});
      if (!_island.shore.empty()) line.Fail("an island has one shore");
      _island.shore = ReadOutline(line);
    } else if (line.keyword == "grass") {
      line.Expect(0, Line::kAny, {"round", "ledge"});
      const int ledge = line.Get("ledge", 1);
      if (ledge != 0 && ledge != 1)
        line.Option("ledge").Fail("ledge= is 1 (a lawn on its ledge) or 0 (level)");
      (ledge ? _island.lawns : _island.levelLawns).push_back(ReadOutline(line));
    } else if (line.keyword == "rise") {
      ReadRise(line);
    } else if (line.keyword == "cobbles") {
      line.Expect(0, Line::kAny, {"round"});
      _island.cobbles.push_back(ReadOutline(line));
    } else if (line.keyword == "path") {
      line.Expect(0, Line::kAny, {"width", "round"});
      std::vector<Vec2> points = ReadPoints(line, 0);
      if (points.size() < 2) line.Fail("a path needs at least 2 points");
      _island.paths.push_back({Rounded(points, false, line.Get("round", 2)), line.Get("width", 1.6f)});
    } else if (line.keyword == "margin") {
      line.Expect(1, 1);
      _island.margin = line.Word(0).Float();
    } else if (line.keyword == "ground") {
      line.Expect(0, 0, {kGroundNames.begin(), kGroundNames.end()});
      for (const auto& [name, value] : line.options) _island.ground[name] = _models.palette.Parse(value);
    } else if (line.keyword == "area") {
      line.Expect(1, 1);
      _island.areaIndex = line.Word(0).Int();
      if (_island.areaIndex < 0) line.Word(0).Fail("an area is numbered from 0");
    } else if (line.keyword == "deck") {
      line.Expect(0, 0, {"plank", "light"});
      // A plank width above 0 is what makes GroundColor draw boards instead of sand, and DeckColor
      // divides by it, so 0 is refused. The light option names a prop model; the props of that
      // model then light the boards.
      _island.deckPlank = line.Option("plank").Float();
      if (const Value* light = line.Find("light")) _island.deckLight = light->text;
      if (_island.deckPlank <= 0) line.Option("plank").Fail("a plank is wider than nothing");
    } else if (line.keyword == "stand") {
      // Read first, so that scatter keeps off the queues wherever they are written.
      ReadStand(line);
    } else if (!kPlacements.contains(line.keyword)) {
      line.Fail(
          "\"{}\" is not part of an island: shore, grass, rise, path, cobbles, prop, scatter, spot, margin, "
          "area, "
          "stand, box, board, object, character, cells, deck, room, wall, door, chest or gate",
          line.keyword);
    }
  }

  void ReadRise(const Line& line) {
    line.Expect(0, Line::kAny, {"round", "height", "slope"});
    IslandSource::Rise rise{line, ReadOutline(line), line.Option("height").Float(),
                            line.Option("slope").Float()};
    if (rise.height <= 0 || rise.height > kHighestRise)
      line.Option("height").Fail("a rise stands more than 0 and at most {} m high", kHighestRise);
    // The profile is steepest halfway up, at 1.5 times the average slope, so that is what is held
    // to the limit. A rise of 1 m over 3 m gives 0.5 and passes; over 2.5 m it gives 0.6 and
    // fails.
    if (1.5f * rise.height / rise.slope > kSteepestRise)
      line.Option("slope").Fail("a slope of {} m is too steep to walk up {} m: give it {:.1f} m or more",
                                rise.slope, rise.height, 1.5f * rise.height / kSteepestRise);
    _island.rises.push_back(std::move(rise));
  }

  // Each rise lies on the island, clear of the others or on the top of an earlier one, and no lawn climbs
  // one: the ground's mesh lays each rise as a whole on the ground beneath it.
  void CheckRises() const {
    const std::vector<IslandSource::Rise>& rises = _island.rises;
    // A rise is compared only with those written before it, so one that stands on another must be
    // written after it. BuildGroundMesh counts on that order.
    for (size_t j = 0; j < rises.size(); ++j) {
      const IslandSource::Rise& rise = rises[j];
      for (const Vec2& point : rise.outline)
        if (ShoreDistance(_island.shore, point) < 1)
          rise.place.Fail("a rise reaches to the water at ({:.1f}, {:.1f})", point.x, point.y);
      for (size_t i = 0; i < j; ++i) {
        // Clear takes two tests. No corner of this rise may lie in the other, and the first corner
        // of the other may not lie in this one, which catches a rise drawn right round an earlier
        // one.
        const IslandSource::Rise& other = rises[i];
        const bool clear =
            !Inside(rise.outline, other.outline.front()) &&
            std::ranges::all_of(rise.outline, [&](Vec2 p) { return SignedDistance(other.outline, p) < 0; });
        // On top means that every corner lies at least the other's slope in from its edge, where
        // its profile has reached 1 and the ground is flat. On a rise with a slope of 3 m, that is
        // 3 m inside its outline.
        const bool onTop = std::ranges::all_of(
            rise.outline, [&](Vec2 p) { return SignedDistance(other.outline, p) >= other.slope; });
        if (!clear && !onTop)
          rise.place.Fail("a rise lies neither clear of the rise of line {} nor on its top",
                          other.place.line);
      }
      // Only lawns on a ledge are tested, as their mesh has a flat top at one height. Level lawns
      // are nothing but colour in the texture, so they may run up a slope.
      for (const auto& lawn : _island.lawns)
        for (const Vec2& point : lawn)
          if (SignedDistance(rise.outline, point) > 0)
            rise.place.Fail("a lawn climbs this rise at ({:.1f}, {:.1f})", point.x, point.y);
    }
  }

  // The keywords that ReadShape leaves for the later passes. Each needs its branch in
  // ReadPlacement or, for walls, in Read: a name added here without one would be accepted and then
  // do nothing.
  static inline const std::set<std::string, std::less<>> kPlacements = {
      "prop",  "scatter", "spot", "box",  "board", "object", "character",
      "cells", "room",    "wall", "door", "chest", "gate"};

  // A door leaves this much of its wall open, for its frame and leaf.
  static constexpr float kDoorGap = 2.2f;
  // A door this near a wall's line stands in it.
  static constexpr float kOnWall = 0.3f;

  void ReadRoom(const Line& line) {
    line.Expect(3, 3);
    // Any two opposite corners will do, as the minimum and maximum put them in order.
    const Vec2 a = line.Word(1).AsVec2(), b = line.Word(2).AsVec2();
    const IslandSource::Room room{line, line.Word(0).Int(), glm::min(a, b), glm::max(a, b)};
    if (room.max.x - room.min.x < 1 || room.max.y - room.min.y < 1)
      line.Fail("room {} is too small to walk in", room.index);
    // The two spots together describe the whole rectangle: the second is its greatest corner, and
    // the least corner is twice the centre less that.
    AddSpot(fmt::format("room{}", room.index), (room.min + room.max) / 2.f, 0);
    AddSpot(fmt::format("room{}_corner", room.index), room.max, 0);
    _island.rooms.push_back(room);
  }

  // Metre pieces from end to end of each stretch between doors.
  void ReadWall(const Line& line) {
    line.Expect(0, Line::kAny, {"piece"});
    const std::vector<Vec2> points = ReadPoints(line, 0);
    if (points.size() < 2) line.Fail("a wall needs at least 2 points");
    const Value piece = line.Find("piece") ? line.Option("piece") : Value{line, "ship_wall"};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec2 from = points[i], to = points[i + 1];
      const float length = glm::distance(from, to);
      // Two points in the same place have no direction, and the next line would divide by zero.
      if (length < 0.01f) continue;
      const Vec2 along = (to - from) / length;
      // Starts as the whole segment, and each door standing in it cuts out its gap. A 10 m segment
      // with a door 4 m along is left with 0 to 2.9 and 5.1 to 10.
      std::vector<std::pair<float, float>> stretches{{0.f, length}};
      for (const IslandSource::Door& door : _island.doors) {
        // How far along the segment the door lies. A door cuts this segment only if that falls
        // between its ends and the door is within kOnWall of the line, so doors in other walls are
        // passed over.
        const float t = glm::dot(door.at - from, along);
        if (t < 0 || t > length || glm::distance(from + along * t, door.at) > kOnWall) continue;
        std::vector<std::pair<float, float>> cut;
        for (const auto& [begin, end] : stretches) {
          // Keeps what is left of the stretch on either side of the gap. The min and max hold each
          // part within its stretch, so a stretch that the gap does not touch comes through whole,
          // and one that it covers disappears.
          if (t - kDoorGap / 2 > begin) cut.emplace_back(begin, std::min(end, t - kDoorGap / 2));
          if (t + kDoorGap / 2 < end) cut.emplace_back(std::max(begin, t + kDoorGap / 2), end);
        }
        stretches = std::move(cut);
      }
      // The y of a ground point is the world's z, and its sign is turned for the heading: a wall
      // running towards greater z gets -90 degrees, one towards greater x gets 0.
      const float heading = glm::degrees(std::atan2(-along.y, along.x));
      for (const auto& [begin, end] : stretches) {
        const float span = end - begin;
        // Slivers under 5 cm, such as a door near the end of a wall can leave, are dropped. From
        // there up to 1 m a piece would stick out into the doorway, so the line fails instead.
        if (span < 0.05f) continue;
        if (span < 1) line.Fail("a stretch of wall {:.2f} m long is left beside a door: move the door", span);
        // The millimetre taken off absorbs rounding in the length: a stretch of 3.0004 m gets 3
        // pieces, not 4.
        const int pieces = static_cast<int>(std::ceil(span - 1e-3f));
        for (int k = 0; k < pieces; ++k) {
          // The first and last pieces end flush with the stretch and the others are spread evenly
          // between them, overlapping where the length is not whole. A stretch of 2.5 m gets 3
          // pieces, centred at 0.5, 1.25 and 2. A single piece is set apart because the formula
          // would divide by zero.
          const float centre =
              pieces == 1 ? span / 2 : 0.5f + (span - 1) * static_cast<float>(k) / (pieces - 1);
          const Vec2 at = from + along * (begin + centre);
          AddProp(piece, AtHeight(at, GroundHeight(_island, at)), heading, 1);
        }
      }
      _island.walls.push_back({line, {from, to}});
    }
  }

  void ReadStand(const Line& line) {
    line.Expect(2, 2, {"at", "turn"});
    constexpr std::pair<std::string_view, const char*> kKinds[] = {{"juice", "juice_stand"},
                                                                   {"waffle", "waffle_stand"}};
    const char* model = line.Word(1).OneOf(kKinds);
    IslandSource::Stand stand{line, line.Word(0).Int(), line.Word(1).text == "waffle",
                              line.Option("at").AsVec2(), line.Get("turn", 0.f)};
    if (stand.yaw != 0 && stand.yaw != 180) line.Option("turn").Fail("a stand turns 0 or 180");
    // The blockers from here up to endBlocker are the stand's own. AddProp appends them, so
    // nothing else may add blockers between the two marks.
    stand.firstBlocker = _island.blockers.size();
    // The counter faces down the queue.
    AddProp(Value{line, model}, AtHeight(stand.at, GroundHeight(_island, stand.at)), stand.yaw - 90, 1);
    stand.endBlocker = _island.blockers.size();
    AddSpot(fmt::format("stand{}", stand.index), stand.at, stand.yaw);
    _island.stands.push_back(stand);
  }

  // A prop that the game finds by the spot of the same place.
  void AddMarked(const Line& line, const Value& model, const std::string& spot) {
    // An object names its number and its model, while a box or a board gives only its number and
    // has a fixed model.
    line.Expect(line.keyword == "object" ? 2 : 1, line.keyword == "object" ? 2 : 1, {"at", "turn"});
    const Vec2 at = line.Option("at").AsVec2();
    AddProp(model, AtHeight(at, GroundHeight(_island, at)), line.Get("turn", 0.f), 1,
            line.keyword != "object");
    AddSpot(spot, at, line.Get("turn", 0.f));
  }

  void AddSpot(const std::string& name, Vec2 at, float heading) {
    _island.spots.push_back({name, AtHeight(at, GroundHeight(_island, at)), heading});
  }

  IslandSource::Cell ReadCell(const Value& value) const {
    if (_island.areaIndex < 0) value.Fail("cells need the island's area first");
    // Read as fractions and compared with their floor, so that 2.5 is refused instead of being cut
    // to 2.
    const std::vector<float> xy = value.Floats();
    if (xy.size() != 2 || xy[0] != std::floor(xy[0]) || xy[1] != std::floor(xy[1]))
      value.Fail("a cell is two whole numbers, x,y");
    return {value, static_cast<int>(xy[0]), static_cast<int>(xy[1])};
  }

  // The second pass, in the order written. Scatter keeps apart only from props placed so far,
  // which are those of lines above it and the stands. Doors are stored here for ReadWall to cut
  // round. Shapes and walls match no branch and are passed over.
  void ReadPlacement(const Line& line) {
    if (line.keyword == "room") {
      ReadRoom(line);
    } else if (line.keyword == "door") {
      line.Expect(1, 1, {"at", "turn"});
      const IslandSource::Door door{line, line.Word(0).Int(), line.Option("at").AsVec2(),
                                    line.Get("turn", 0.f)};
      AddSpot(fmt::format("door{}", door.index), door.at, door.heading);
      _island.doors.push_back(door);
    } else if (line.keyword == "chest") {
      line.Expect(0, 0, {"at", "turn"});
      // Chests carry no number in the text: they are counted from 0 in the order written, so
      // moving a line changes the names of their spots.
      const IslandSource::Marked chest{line, static_cast<int>(_island.chests.size()),
                                       line.Option("at").AsVec2()};
      AddSpot(fmt::format("chest{}", chest.index), chest.at, line.Get("turn", 0.f));
      _island.chests.push_back(chest);
    } else if (line.keyword == "gate") {
      line.Expect(0, 0, {"at", "turn"});
      const Vec2 at = line.Option("at").AsVec2();
      AddProp(Value{line, "ship_gate"}, AtHeight(at, GroundHeight(_island, at)), line.Get("turn", 0.f), 1);
      AddSpot("gate", at, line.Get("turn", 0.f));
      _island.gates.push_back({line, 0, at});
    } else if (line.keyword == "box") {
      AddMarked(line, Value{line, "chest"}, "box" + line.Word(0).text);
      _island.boxes.push_back({line, line.Word(0).Int(), line.Option("at").AsVec2()});
    } else if (line.keyword == "board") {
      AddMarked(line, Value{line, "noticeboard"}, "board" + line.Word(0).text);
      _island.boards.push_back({line, line.Word(0).Int(), line.Option("at").AsVec2()});
    } else if (line.keyword == "object") {
      // Scripts and the save's option list address the objects by number, so they are written in order.
      if (line.Word(0).Int() != _island.objectCount)
        line.Word(0).Fail("area object {} is written where object {} belongs", line.Word(0).Int(),
                          _island.objectCount);
      AddMarked(line, line.Word(1), "object" + line.Word(0).text);
      ++_island.objectCount;
    } else if (line.keyword == "character") {
      line.Expect(1, 1, {"at", "face", "enable"});
      const int enable = line.Get("enable", 1);
      if (enable != 0 && enable != 1) line.Option("enable").Fail("enable is 0 or 1");
      _island.characters.push_back(
          {ReadCell(line.Option("at")), line.Word(0).Int(), line.Get("face", 0), enable == 1});
    } else if (line.keyword == "cells") {
      line.Expect(1, Line::kAny);
      for (const Value& word : line.words) _island.cells.push_back(ReadCell(word));
    } else if (line.keyword == "prop") {
      line.Expect(1, 1, {"at", "y", "turn", "scale"});
      const Vec2 at = line.Option("at").AsVec2();
      // A given y replaces the height of the ground and is not added to it.
      const float y = line.Find("y") ? line.Get("y", 0.f) : GroundHeight(_island, at);
      AddProp(line.Word(0), AtHeight(at, y), line.Get("turn", 0.f), line.Get("scale", 1.f));
    } else if (line.keyword == "scatter") {
      Scatter(line);
    } else if (line.keyword == "spot") {
      line.Expect(1, 1, {"at", "turn"});
      const Vec2 at = line.Option("at").AsVec2();
      _island.spots.push_back(
          {line.Word(0).text, AtHeight(at, GroundHeight(_island, at)), line.Get("turn", 0.f)});
    }
  }

  // An area object's solids are left out of the walkable surface: the game bars the way with the object's
  // own obstacle, which it lifts when the object opens.
  void AddProp(const Value& name, const Vec3& position, float heading, float scale, bool solid = true) {
    const Model& model = _models.Get(name);
    const Bounds bounds = model.Flatten().Measure();
    // The farthest that the model reaches from its own origin along each axis, whichever side that
    // is on. A model without geometry gets 0.
    const Vec2 reach =
        bounds.IsEmpty() ? Vec2() : glm::max(glm::abs(XZ(bounds.min)), glm::abs(XZ(bounds.max)));
    // Props and footprints run in step: IsFree and GroundColor look up both with one index, so
    // nothing may be added to one alone. The footprint is the smaller reach, so a prop reaching
    // 1.2 m by 0.4 m at scale 2 counts as 0.8 m.
    _island.props.push_back({name.text, position, heading, scale});
    _island.footprints.push_back(std::min(reach.x, reach.y) * scale);
    // A prop turns only about the upright axis and scales evenly. That is why a solid's centre
    // goes through the whole matrix, while its size is just scaled and its heading added to the
    // prop's.
    const Mat4 placement = Compose(position, FromAngles({0, heading, 0}), Vec3(scale));
    for (const Model::Solid& part : model.solids) {
      if (!solid || part.kind != Model::Solid::Kind::Wall) continue;
      _island.blockers.push_back(
          {placement * Vec4(part.centre, 1), part.size * scale, WrapDegrees(part.heading + heading)});
    }
  }

  // Random places that are free: on the chosen ground, off the paths, and apart from other props.
  void Scatter(const Line& line) {
    line.Expect(1, 1, {"count", "seed", "on", "area", "scale", "spacing"});
    const int count = line.Option("count").Int();
    Dice dice(static_cast<uint32_t>(line.Get("seed", 1)));
    constexpr std::pair<std::string_view, int> kGrounds[] = {{"grass", 0}, {"sand", 1}, {"land", 2}};
    const int on = line.Find("on") ? line.Option("on").OneOf(kGrounds) : 2;
    Rect area;
    if (const Value* given = line.Find("area")) {
      const std::vector<float> corners = given->Floats();
      if (corners.size() != 4) given->Fail("area= is x0,z0,x1,z1");
      area.Include({corners[0], corners[1]});
      area.Include({corners[2], corners[3]});
    } else {
      for (const Vec2& point : _island.shore) area.Include(point);
    }
    const Vec2 scales = line.Get("scale", Vec2(1));
    const float spacing = line.Get("spacing", 0.6f);
    int placed = 0;
    // Sixty tries for each prop wanted, so 600 for ten. The limit ends the search when the ground
    // is too full, and the line then fails instead of leaving fewer props than asked for.
    for (int tries = 0; placed < count && tries < count * 60; ++tries) {
      const Vec2 at(dice.Range(area.min.x, area.max.x), dice.Range(area.min.y, area.max.y));
      // Drawn even for a place that is then refused, so the numbers a try gets do not depend on
      // which earlier tries were turned down.
      const float heading = dice.Range(0.f, 360.f), scale = dice.Range(scales.x, scales.y);
      if (!IsFree(at, on, spacing)) continue;
      AddProp(line.Word(0), AtHeight(at, GroundHeight(_island, at)), heading, scale);
      ++placed;
    }
    if (placed < count) line.Fail("only {} of {} fit: give scatter more room", placed, count);
  }

  // The ground is 0 for grass, 1 for sand and 2 for either. Grass here includes level lawns.
  bool IsFree(Vec2 at, int on, float spacing) const {
    const float shore = ShoreDistance(_island.shore, at);
    if (shore < 0.8f) return false;
    const bool lawn = IsOnGrass(_island, at);
    if ((on == 0 && !lawn) || (on == 1 && lawn)) return false;
    if (lawn) {
      for (const auto* lawns : {&_island.lawns, &_island.levelLawns})
        for (const auto& outline : *lawns) {
          // On a lawn, keeps 0.35 m from every lawn's edge, so that nothing is rooted on the lip
          // of a ledge or on the line between grass and sand.
          if (std::abs(SignedDistance(outline, at)) < 0.35f) return false;
        }
    }
    for (const IslandSource::Path& path : _island.paths) {
      if (PathDistance(path, at) < 0.35f) return false;
    }
    for (const auto& outline : _island.cobbles) {
      // Positive is inside here, unlike the path distance above, so this refuses the cobbles and a
      // border of 0.3 m round them.
      if (SignedDistance(outline, at) > -0.3f) return false;
    }
    for (size_t i = 0; i < _island.props.size(); ++i) {
      // Measured from the middle of the new prop to the edge of the other's footprint. The new
      // prop's own size does not enter, so spacing has to allow for it.
      if (glm::distance(XZ(_island.props[i].position), at) < _island.footprints[i] + spacing) return false;
    }
    return std::ranges::none_of(_island.stands,
                                [&](const auto& stand) { return InQueue(stand, at, spacing); });
  }

  PropModels _models;
  IslandSource _island;
};

// ---- Noise for the ground

float Lattice(int x, int y, uint32_t seed) {
  // The same cell and seed give the same number from 0 to 1 every time, so the ground needs no
  // stored table. Negative coordinates wrap in a defined way when made unsigned, so cells on both
  // sides of the origin work alike.
  return (Hash(static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed) & 0xFFFF) /
         65535.f;
}

float ValueNoise(Vec2 p, uint32_t seed) {
  // Floor, not a cast, because a cast rounds towards zero and would fold the cells on either side
  // of the origin together. The fraction is then eased, so the blend is level at the cells'
  // borders and no grid shows.
  const Vec2 cell = glm::floor(p);
  const Vec2 f = p - cell;
  const Vec2 s = f * f * (3.f - 2.f * f);
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  return Mix(Mix(Lattice(x, y, seed), Lattice(x + 1, y, seed), s.x),
             Mix(Lattice(x, y + 1, seed), Lattice(x + 1, y + 1, seed), s.x), s.y);
}

float Fbm(Vec2 p, uint32_t seed) {
  // The weights add up to 1, so the result stays between 0 and 1. The scales are not whole
  // multiples of each other, which keeps the three grids from lining up.
  return ValueNoise(p, seed) * 0.55f + ValueNoise(p * 2.1f, seed + 1) * 0.3f +
         ValueNoise(p * 4.3f, seed + 2) * 0.15f;
}

float Smoothstep(float from, float to, float x) {
  // Needs `from` and `to` to differ, as their difference is the divisor. From 0.2 to 1.4, an x of
  // 0.8 gives a half.
  const float t = Clamp01((x - from) / (to - from));
  return t * t * (3 - 2 * t);
}

// Distance from the nearest stone's middle, and how close to the mortar between stones, for cobbles of
// `size`.
struct Stone {
  // How much farther the second nearest middle is than the nearest, in metres. It is 0 on the line
  // between two stones, where the mortar goes, and grows towards the middle of the stone.
  float edge;
  // The same all over one stone; its low byte picks the stone's shade.
  uint32_t id;
};

Stone StoneAt(Vec2 p, float size) {
  const Vec2 q = p / size;
  const Vec2 cell = glm::floor(q);
  float nearest = 9, second = 9;
  uint32_t id = 0;
  // Each cell holds one middle, kept between 0.2 and 0.8 of its width. The one in p's own cell is
  // then at most 1.13 cells away and one two cells off at least 1.2, so the nearest is always
  // among these nine.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = static_cast<int>(cell.x) + dx, y = static_cast<int>(cell.y) + dy;
      const Vec2 centre = Vec2(x, y) + Vec2(0.2f + 0.6f * Lattice(x, y, 11), 0.2f + 0.6f * Lattice(x, y, 12));
      const float d = glm::distance(q, centre);
      if (d < nearest) {
        // The old nearest becomes the second before it is replaced; the other way round, the gap
        // would come out as 0.
        second = nearest;
        nearest = d;
        id = Hash(static_cast<uint32_t>(x) * 31u + static_cast<uint32_t>(y) * 7919u);
      } else {
        second = std::min(second, d);
      }
    }
  }
  return {(second - nearest) * size, id};
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

struct GroundColors;
Vec3 DeckColor(const GroundColors& colors, float plank, Vec2 p);

struct GroundColors {
  GroundColors(const Palette& palette, const IslandSource& island) {
    // The island's own colour wins, and the palette is asked only when the island gives none.
    const auto named = [&](const char* name) {
      const auto own = island.ground.find(name);
      return Rgb(own != island.ground.end() ? own->second : palette.Parse(Value{{}, name}));
    };
    grass = named("grass");
    grassLight = named("grass_light");
    sand = named("sand");
    sandLight = named("sand_light");
    sandWet = named("sand_wet");
    path = named("path");
    cobble = named("cobble");
  }

  Vec3 grass, grassLight, sand, sandLight, sandWet, path, cobble;
};

// Boards along x, each of its own shade, with dark seams between them and joints staggered from row to row.
Vec3 DeckColor(const GroundColors& colors, float plank, Vec2 p) {
  constexpr float kBoardLength = 2.6f;
  const int row = static_cast<int>(std::floor(p.y / plank));
  // Each row is shifted by its own random share of a board's length, which staggers the joints.
  const float along = p.x + Lattice(row, 0, 21) * kBoardLength;
  const int board = static_cast<int>(std::floor(along / kBoardLength));
  Vec3 wood = Mix(colors.sand, colors.sandLight, Lattice(row, board, 22));
  // Noise drawn out along the board and tight across it makes streaks of grain, between 0.95 and
  // 1.03 of the colour.
  wood *= 0.95f + 0.08f * ValueNoise(Vec2(p.x * 0.9f, p.y * 14), 23);
  const float across = p.y / plank - static_cast<float>(row);
  const float seam = std::min(across, 1 - across) * plank;
  // Distance from the middle of the board, so it is greatest at the board's ends, 1.3 m away. The
  // joint darkens between 1.275 and 1.295 m.
  const float joint = std::abs(along - (static_cast<float>(board) + 0.5f) * kBoardLength);
  const float dark = std::max(1 - Smoothstep(0.01f, 0.035f, seam),
                              Smoothstep(kBoardLength / 2 - 0.025f, kBoardLength / 2 - 0.005f, joint));
  return Mix(wood, colors.sandWet, 0.75f * dark);
}

// Paints in layers, each covering those before it by its own share: sand or boards, wet sand,
// grass, cobbles, paths, lamplight, then the shade round props. Moving a step changes what lies on
// top.
Vec3 GroundColor(const IslandSource& island, const GroundColors& colors, Vec2 p) {
  const float shore = ShoreDistance(island.shore, p);
  const float broad = Fbm(p * 0.18f, 1), fine = Fbm(p * 1.9f, 2),
              grain = Lattice(int(p.x * 9), int(p.y * 9), 3);

  Vec3 color = Mix(colors.sand, colors.sandLight, Smoothstep(0.35f, 0.7f, broad));
  color *= 0.985f + 0.03f * grain;  // a grain a texel fine, too small to read as a pattern
  if (island.deckPlank > 0) color = DeckColor(colors, island.deckPlank, p);
  // Fully wet up to 0.2 m from the water and dry from 1.4 m on, with the noise shifting that line
  // by up to 0.35 m either way.
  const float wet = 1 - Smoothstep(0.2f, 1.4f, shore + (fine - 0.5f) * 0.7f);
  color = Mix(color, colors.sandWet, wet);

  // The greatest cover of any lawn, not the sum, so overlapping lawns do not add up. The edge
  // blends over 8 cm.
  float lawn = 0;
  for (const auto* lawns : {&island.lawns, &island.levelLawns})
    for (const auto& outline : *lawns)
      lawn = std::max(lawn, Smoothstep(-0.04f, 0.04f, SignedDistance(outline, p)));
  if (lawn > 0) {
    Vec3 grass = Mix(colors.grass, colors.grassLight, Smoothstep(0.3f, 0.75f, broad * 0.7f + fine * 0.3f));
    // Soft flecks of light and shade, as of blades, each a few texels across so that none shows as a square.
    const float fleck = ValueNoise(p * 3.1f, 4);
    grass *= 1 + 0.05f * Smoothstep(0.7f, 0.85f, fleck) - 0.045f * (1 - Smoothstep(0.15f, 0.3f, fleck));
    color = Mix(color, grass, lawn);
  }

  float paving = 0;
  for (const auto& outline : island.cobbles)
    paving = std::max(paving, Smoothstep(-0.08f, 0.08f, SignedDistance(outline, p)));
  if (paving > 0) {
    const Stone stone = StoneAt(p, 0.55f);
    const float tone = 0.94f + 0.1f * ((stone.id & 0xFF) / 255.f);
    // The lightest stones are 1.04 times the colour, so a bright cobble could go past 1 without
    // this limit.
    const Vec3 stoneColor = glm::min(colors.cobble * tone, Vec3(1));
    const Vec3 mortar = colors.path * 0.92f;
    color = Mix(color, Mix(mortar, stoneColor, Smoothstep(0.03f, 0.11f, stone.edge)), paving);
  }

  float track = 0;
  for (const IslandSource::Path& path : island.paths) {
    track = std::max(track, 1 - Smoothstep(-0.12f, 0.12f, PathDistance(path, p) + (fine - 0.5f) * 0.35f));
  }
  if (track > 0) {
    // Paths are laid with smaller stones than the squares.
    const Stone stone = StoneAt(p + 40.f, 0.42f);
    const Vec3 stoneColor =
        glm::min(Mix(colors.path, colors.cobble, 0.6f + 0.3f * ((stone.id & 0xFF) / 255.f)), Vec3(1));
    const Vec3 laid = Mix(colors.path * 0.95f, stoneColor, Smoothstep(0.025f, 0.1f, stone.edge));
    // Where a path runs into a cobbled square, the square's own stones stay on top.
    color = Mix(color, laid, track * (1 - paving));
  }

  // Lamps light the boards round them, warmest at their foot.
  float lit = 0;
  if (!island.deckLight.empty()) {
    constexpr float kReach = 5.5f;
    // Takes the nearest lamp's light, not the sum, so lamps close together do not burn out the
    // colour. Out of reach the ground drops to 0.86 of its colour, and at a lamp's foot it rises
    // to 1.18 with some red and green added.
    for (const IslandLayout::Prop& prop : island.props) {
      if (prop.model != island.deckLight) continue;
      const float d = glm::distance(XZ(prop.position), p);
      if (d < kReach) lit = std::max(lit, 1 - Smoothstep(0, kReach, d));
    }
    color = Mix(color * 0.86f, glm::min(color * 1.18f + Vec3(0.06f, 0.04f, 0), Vec3(1)), lit);
  }

  float patch = 0;
  for (size_t i = 0; i < island.props.size(); ++i) {
    const float r = island.footprints[i];
    if (r < 0.15f) continue;
    const float d = glm::distance(XZ(island.props[i].position), p);
    // The ground under a prop is darkened by up to a fifth. With a footprint of 1 m the shade is
    // full to 0.5 m from the middle and gone at 1.35 m.
    patch = std::max(patch, 1 - Smoothstep(r * 0.5f, r * 1.35f, d));
  }
  return color * (1 - 0.2f * patch);
}

}  // namespace

IslandSource ReadIsland(const std::vector<Line>& lines, const std::string& name, const Palette& palette,
                        const ModelLibrary& library) {
  return IslandReader(name, palette, library).Read(lines);
}

float ShoreDistance(const std::vector<Vec2>& shore, Vec2 point) { return SignedDistance(shore, point); }

// Counts only lawns on a ledge, which is what GroundHeight needs. Use IsOnGrass to ask about the
// colour of the ground.
bool IsOnLawn(const IslandSource& island, Vec2 point) {
  return std::ranges::any_of(island.lawns, [&](const auto& outline) { return Inside(outline, point); });
}

bool IsOnGrass(const IslandSource& island, Vec2 point) {
  return IsOnLawn(island, point) ||
         std::ranges::any_of(island.levelLawns, [&](const auto& outline) { return Inside(outline, point); });
}

// The heights add up because a later rise stands on the flat top of an earlier one: 0.5 m on top
// of 1 m gives 1.5 m. The index in `except` is left out, which lets the mesh ask for the ground
// beneath a rise.
float RiseHeight(const IslandSource& island, Vec2 point, size_t except) {
  float height = 0;
  for (size_t i = 0; i < island.rises.size(); ++i) {
    const IslandSource::Rise& rise = island.rises[i];
    if (i != except) height += rise.height * RiseProfile(SignedDistance(rise.outline, point) / rise.slope);
  }
  return height;
}

float GroundHeight(const IslandSource& island, Vec2 point) {
  return (IsOnLawn(island, point) ? kLedge : 0) + RiseHeight(island, point);
}

Image BakeGroundTexture(const IslandSource& island, const Palette& palette, float texelsPerMetre) {
  const Vec2 size = island.area.Size() * texelsPerMetre;
  // Rounded up so that the image covers the whole area, and at least one texel each way.
  Image image(glm::max(Pixels(glm::ceil(size)), 1));
  const GroundColors colors(palette, island);
  // Each worker takes every step-th row from its own first one. No two write the same row, so no
  // lock is needed, and the cheap rows over the water are shared out evenly.
  const auto bakeRows = [&](int first, int step) {
    for (int y = first; y < image.size.y; y += step) {
      for (int x = 0; x < image.size.x; ++x) {
        // Half a texel is added so that the colour is taken at the texel's middle.
        const Vec2 p = island.area.min + (Vec2(x, y) + 0.5f) / texelsPerMetre;
        const float shore = ShoreDistance(island.shore, p);
        const float alpha = IslandLayout::ShoreAlpha(shore);
        // Beyond half a metre out, the full colour is not worked out. The beach is already wholly
        // wet there even at the noise's widest shift, so no seam shows where the two meet.
        const Vec3 color = shore < -0.5f ? colors.sandWet : GroundColor(island, colors, p);
        // The half makes the cast round to the nearest value. The colour is scaled to 255 here but
        // the alpha is not, so ShoreAlpha gives it on the 0 to 255 scale.
        image.At(x, y) = Rgba(glm::clamp(Vec4(color * 255.f, alpha) + 0.5f, 0.f, 255.f));
      }
    }
  };
  // The standard lets hardware_concurrency return 0 when it cannot tell; the lower bound then
  // still leaves one worker to bake the rows.
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
  std::vector<std::jthread> workers;
  for (int i = 0; i < threads; ++i) workers.emplace_back(bakeRows, i, threads);
  return image;
}

Mesh BuildGroundMesh(const IslandSource& island, bool underWater) {
  MeshBuilder builder(kWhite);
  const Vec3 up = kUp;
  const std::vector<Vec2>& shore = island.shore;
  // Outlines may run either way round. This sign turns the sideways direction that `outwards`
  // works out so that it points away from the shape.
  const float turning = SignedArea(shore) > 0 ? 1 : -1;
  // The outward direction at each point of an outline.
  const auto outwards = [](const std::vector<Vec2>& outline, size_t i, float turn) {
    const size_t n = outline.size();
    const Vec2 along = Normalized(outline[(i + 1) % n] - outline[(i + n - 1) % n]);
    return Vec2(along.y, -along.x) * turn;
  };

  // Lawns come first, so that the sand beneath them fails the depth test instead of being shaded and then
  // covered.
  for (const auto& lawn : island.lawns) {
    const float turn = SignedArea(lawn) > 0 ? 1 : -1;
    std::vector<Vec2> top;
    for (size_t i = 0; i < lawn.size(); ++i) top.push_back(lawn[i] - outwards(lawn, i, turn) * kLedgeBevel);
    builder.SetColor(kWhite);
    // Triangulate counts from 0 within the points it is given, so the index of the first corner is
    // kept and added to each. The corners must follow it directly and in the same order.
    const uint32_t first = builder.Next();
    for (const Vec2& point : top) builder.Corner(AtHeight(point, kLedge), up);
    const std::vector<uint32_t> lawnTriangles = Triangulate(top);
    for (size_t i = 0; i < lawnTriangles.size(); i += 3) {
      builder.Triangle(first + lawnTriangles[i], first + lawnTriangles[i + 1], first + lawnTriangles[i + 2]);
    }
    for (size_t i = 0; i < lawn.size(); ++i) {
      const size_t j = (i + 1) % lawn.size();
      const Vec2 oi = outwards(lawn, i, turn), oj = outwards(lawn, j, turn);
      const Vec3 si(oi.x, 0, oi.y), sj(oj.x, 0, oj.y);
      const Vec3 ri = Normalized(si + up), rj = Normalized(sj + up);
      // The rounded lip takes the lawn's colour; the earth below it has its own, darker towards the sand.
      builder.SetColor(kWhite);
      builder.Quad(builder.Corner(AtHeight(lawn[i], kLedge - kLedgeBevel * 0.6f), ri),
                   builder.Corner(AtHeight(lawn[j], kLedge - kLedgeBevel * 0.6f), rj),
                   builder.Corner(AtHeight(top[j], kLedge), Normalized(rj + up)),
                   builder.Corner(AtHeight(top[i], kLedge), Normalized(ri + up)));
      builder.SetColor(Color::Hex(0x5DAA3E).WithAlpha(0));
      const uint32_t a = builder.Corner(AtHeight(lawn[i], kLedge - kLedgeBevel * 0.6f), si);
      const uint32_t b = builder.Corner(AtHeight(lawn[j], kLedge - kLedgeBevel * 0.6f), sj);
      builder.SetColor(Color::Hex(0x3F8A3A).WithAlpha(0));
      // The foot of the wall goes 2 cm below the level of the sand, so that no gap shows where
      // they meet.
      builder.Quad(a, b, builder.Corner(AtHeight(lawn[j], -0.02f), sj),
                   builder.Corner(AtHeight(lawn[i], -0.02f), si));
    }
  }
  // Each rise in rings up its slope, each ring the outline drawn in by its share of the slope, and a flat
  // top; later rises stand on the top of earlier ones, and draw before them for the same reason as the lawns.
  builder.SetColor(kWhite);
  // Tests before it counts down, so the unsigned index reaches 0 without wrapping and an island
  // without rises skips the loop.
  for (size_t r = island.rises.size(); r-- > 0;) {
    const IslandSource::Rise& rise = island.rises[r];
    const std::vector<Vec2>& outline = rise.outline;
    const float turn = SignedArea(outline) > 0 ? 1 : -1;
    const size_t n = outline.size();
    std::vector<Vec2> out(n);
    std::vector<float> base(n);
    // Each corner moves in along its bisector, as far as keeps both its sides a share of the slope away.
    for (size_t i = 0; i < n; ++i) {
      const Vec2 before = Normalized(outline[i] - outline[(i + n - 1) % n]);
      const Vec2 after = Normalized(outline[(i + 1) % n] - outline[i]);
      const Vec2 side = Vec2(before.y, -before.x) * turn;
      const Vec2 bisector = Normalized(side + Vec2(after.y, -after.x) * turn);
      // The step is longer at a corner than along a straight side: at a right angle the dot
      // product is 0.71 and the step 1.41, which moves both sides in by 1. The floor of 0.5 limits
      // it to 2, so a sharp point does not shoot across the rise.
      out[i] = bisector / std::max(glm::dot(bisector, side), 0.5f);
      // The ground that the rise stands on, without its own height. One value per corner serves
      // for the whole slope because CheckRises lets a rise stand only clear of others or on a flat
      // top.
      base[i] = RiseHeight(island, outline[i], r);
    }
    // Adds ring k, from 0 at the foot to kRiseRings at the top, and returns the index of its first
    // corner. Heights follow the same profile as RiseHeight, which placed the props.
    const auto ring = [&](int k) {
      const float t = static_cast<float>(k) / kRiseRings;
      // Metres climbed per metre inwards at this ring. The normal leans outwards by that much for
      // each 1 it points up.
      const float steep = rise.height * RiseSteepness(t) / rise.slope;
      const uint32_t first = builder.Next();
      for (size_t i = 0; i < n; ++i) {
        const Vec2 at = outline[i] - out[i] * (rise.slope * t);
        const Vec2 away = Normalized(out[i]);
        builder.Corner(AtHeight(at, base[i] + rise.height * RiseProfile(t)),
                       Normalized(Vec3(away.x * steep, 1, away.y * steep)));
      }
      return first;
    };
    uint32_t lower = ring(0);
    for (int k = 1; k <= kRiseRings; ++k) {
      const uint32_t upper = ring(k);
      for (size_t i = 0; i < n; ++i) {
        const uint32_t j = static_cast<uint32_t>((i + 1) % n), ii = static_cast<uint32_t>(i);
        builder.Quad(lower + ii, lower + j, upper + j, upper + ii);
      }
      lower = upper;
    }
    std::vector<Vec2> top(n);
    // The same points as the last ring, so the flat top reuses that ring's corners through
    // `lower`. Their normals point straight up, since the steepness there is 0.
    for (size_t i = 0; i < n; ++i) top[i] = outline[i] - out[i] * rise.slope;
    const std::vector<uint32_t> topTriangles = Triangulate(top);
    for (size_t i = 0; i < topTriangles.size(); i += 3)
      builder.Triangle(lower + topTriangles[i], lower + topTriangles[i + 1], lower + topTriangles[i + 2]);
  }
  // The sand is one flat sheet over the whole shore at height 0, also beneath the lawns and rises.
  const uint32_t sand = builder.Next();
  for (const Vec2& point : shore) builder.Corner(AtHeight(point, 0), up);
  const std::vector<uint32_t> triangles = Triangulate(shore);
  for (size_t i = 0; i < triangles.size(); i += 3) {
    builder.Triangle(sand + triangles[i], sand + triangles[i + 1], sand + triangles[i + 2]);
  }
  // The beach goes on down under the water.
  const size_t n = underWater ? shore.size() : 0;
  // Without the part under water the count is 0 and nothing is added. The skirt gets its own
  // corners along the shore because their normals lean outwards, while those of the sand point up.
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const Vec2 oi = outwards(shore, i, turning), oj = outwards(shore, j, turning);
    const Vec3 slope_i = Normalized(Vec3(oi.x * kSkirtDepth, kSkirtWidth, oi.y * kSkirtDepth));
    const Vec3 slope_j = Normalized(Vec3(oj.x * kSkirtDepth, kSkirtWidth, oj.y * kSkirtDepth));
    builder.Quad(builder.Corner(AtHeight(shore[i], 0), slope_i),
                 builder.Corner(AtHeight(shore[j], 0), slope_j),
                 builder.Corner(AtHeight(shore[j] + oj * kSkirtWidth, -kSkirtDepth), slope_j),
                 builder.Corner(AtHeight(shore[i] + oi * kSkirtWidth, -kSkirtDepth), slope_i));
  }

  return builder.Take();
}

IslandLayout MakeLayout(const IslandSource& island) {
  return {island.area, BuildGroundMesh(island, true), island.props, island.spots};
}

}  // namespace squeeze::content
