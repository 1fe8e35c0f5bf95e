/*
 * Compiles the delivery game's levels and towns from source lines into two JSON tables. A town is
 * drawn as if by a pen: ReadTown keeps a position and a heading, which road and turn steps move,
 * and houses are set down beside the spot reached. Once the whole road is known, it checks the
 * clearances between road, houses, gates and props. Towns are read before levels, because a level
 * is checked against the town it names. Positions are flat, and their second coordinate is written
 * out as Z.
 */
#include "content/delivery_tables.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace squeeze::content {
namespace {

// The codes of road nodes and gate sides, as the game reads them.
enum Node { kStraight = 0, kLeft = 1, kRight = 2, kEnd = 3, kArrow = 4 };
enum Side { kSideLeft = 0, kSideRight = 1 };

// A point of the road, kept in the order the road is laid. A turn's code marks the first of three
// nodes: the curve's start, its corner and its end.
struct RoadNode {
  Vec2 at;
  int code = kStraight;
  // Reached along a straight leg, as a road's own node is; a curve's corner and end are not.
  bool straight = false;
};

// The place is kept so that the clearance checks, made after the whole town is read, can still
// point at the house's own line.
struct House {
  Vec2 at, gate;
  float heading = 0;  // the road's, at its gate
  int side = kSideLeft;
  int node = 0;
  std::string model;
  Place place;
};

struct Prop {
  std::string model;
  Vec2 at;
  float turn = 0, scale = 1;
  Place place;
};

struct Town {
  Vec3 camera;
  std::vector<RoadNode> road;
  std::vector<House> houses;
  std::vector<Prop> props;
};

// Headings are in degrees, clockwise from the second axis: 0 gives (0, 1) and 90 gives (1, 0). A
// left turn therefore takes 90 away.
Vec2 Ahead(float heading) {
  const float r = glm::radians(heading);
  return {std::sin(r), std::cos(r)};
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  // This is the squared length, as the projection needs it. For p (1, 3), a (0, 0) and b (2, 0), t
  // is 2 / 4 = 0.5, the nearest point (1, 0) and the distance 3. A segment of no length counts as
  // the point a, which avoids dividing by zero.
  const float length = glm::dot(ab, ab);
  const float t = length > 0 ? std::clamp(glm::dot(p - a, ab) / length, 0.f, 1.f) : 0.f;
  return glm::distance(p, a + ab * t);
}

// How near the road comes to a point: its straight legs, and its curves as the trucks drive them.
float DistanceToRoad(const Town& town, Vec2 p, int skipNode = -1) {
  float nearest = 1e9f;
  const std::vector<RoadNode>& road = town.road;
  for (size_t i = 0; i + 1 < road.size();) {
    // A turn's node and the two after it are the control points of a quadratic curve, measured as
    // 12 short chords. The step of 2 below lands on the curve's end, where the next leg or turn
    // begins. Walking node by node would measure to the corner, which the curve never touches.
    const bool curve = road[i].code == kLeft || road[i].code == kRight;
    if (curve && i + 2 < road.size()) {
      Vec2 last = road[i].at;
      for (int step = 1; step <= 12; ++step) {
        const float t = step / 12.f;
        const Vec2 next =
            (1 - t) * (1 - t) * road[i].at + 2 * (1 - t) * t * road[i + 1].at + t * t * road[i + 2].at;
        nearest = std::min(nearest, DistanceToSegment(p, last, next));
        last = next;
      }
      i += 2;
      continue;
    }
    if (static_cast<int>(i) != skipNode && static_cast<int>(i + 1) != skipNode)
      nearest = std::min(nearest, DistanceToSegment(p, road[i].at, road[i + 1].at));
    ++i;
  }
  return nearest;
}

void NeedModel(const Path& content, const std::string& model, const Place& place) {
  if (!std::filesystem::exists(content / "models" / (model + ".txt")))
    place.Fail("there is no model {} in content/models/", model);
}

Town ReadTown(const Line& line, const Path& content) {
  line.Expect(1, 1, {"camera", "start"});
  Town town;
  town.camera = line.Option("camera").AsVec3();
  // Each town's road sets out at heading 90, along the first axis.
  float heading = 90;
  Vec2 at = line.Option("start").AsVec2();
  town.road.push_back({at, kStraight, false});
  bool ended = false;
  // Gives the node just reached, for a house or the end to mark, provided a `road` step made it
  // and nothing has marked it yet. So two houses never share a node, and a house and the end need
  // a road between them. The reference holds only until the next push_back.
  const auto lastRoad = [&](const Line& step, const char* what) -> RoadNode& {
    RoadNode& last = town.road.back();
    if (town.road.size() < 2 || !last.straight || last.code != kStraight)
      step.Fail("{} comes after a `road`, which ends where it stands", what);
    return last;
  };
  for (const Line& step : line.children) {
    // Props may follow the end because they bring their own position and leave the road as it is.
    if (ended && step.keyword != "prop") step.Fail("the road has ended");
    if (step.keyword == "road") {
      step.Expect(1, 1);
      const float length = step.Word(0).Float();
      if (length <= 0) step.Word(0).Fail("a road goes some way ahead");
      at += Ahead(heading) * length;
      town.road.push_back({at, kStraight, true});
    } else if (step.keyword == "turn") {
      step.Expect(1, 1);
      const int code =
          step.Word(0).OneOf(std::vector<std::pair<std::string, int>>{{"left", kLeft}, {"right", kRight}});
      RoadNode& start = town.road.back();
      // A turn cannot open the town, and a house has already marked its node kArrow, so a road
      // must come between the two. A turn's end is unmarked, so one turn can follow another.
      if (town.road.size() < 2 || start.code != kStraight)
        step.Fail("a turn begins where a road or a turn ended");
      // This must come before the pushes below, which may move the nodes and leave `start`
      // dangling.
      start.code = code;
      // From (0, 0) at heading 90, with R for the radius, a left turn puts the corner at (R, 0),
      // changes the heading to 0 and ends at (R, R).
      const Vec2 corner = at + Ahead(heading) * DeliveryLayout::kCurveRadius;
      heading += code == kLeft ? -90.f : 90.f;
      at = corner + Ahead(heading) * DeliveryLayout::kCurveRadius;
      town.road.push_back({corner, kStraight, false});
      town.road.push_back({at, kStraight, false});
    } else if (step.keyword == "house") {
      step.Expect(1, 1, {"model", "out"});
      RoadNode& node = lastRoad(step, "a house");
      const int side = step.Word(0).OneOf(
          std::vector<std::pair<std::string, int>>{{"left", kSideLeft}, {"right", kSideRight}});
      const Vec2 out = Ahead(heading + (side == kSideLeft ? -90.f : 90.f));
      node.code = kArrow;
      House house;
      house.at = at + out * step.Get("out", DeliveryLayout::kHouseOut);
      house.gate = at + out * DeliveryLayout::kGateOut;
      house.heading = heading;
      house.side = side;
      // An index, not a pointer, because the road's vector still grows.
      house.node = static_cast<int>(town.road.size()) - 1;
      house.model = step.Option("model").text;
      house.place = step;
      NeedModel(content, house.model, step.Option("model"));
      town.houses.push_back(std::move(house));
    } else if (step.keyword == "end") {
      step.Expect(0, 0);
      lastRoad(step, "the end").code = kEnd;
      ended = true;
    } else if (step.keyword == "prop") {
      step.Expect(1, 1, {"at", "turn", "scale"});
      Prop prop{step.Word(0).text, step.Option("at").AsVec2(), step.Get("turn", 0.f), step.Get("scale", 1.f),
                step};
      NeedModel(content, prop.model, step.Word(0));
      town.props.push_back(std::move(prop));
    } else {
      step.Fail("a town is laid out with `road`, `turn`, `house`, `end` and `prop`");
    }
  }
  if (!ended) line.Fail("the town's road needs an `end`");
  if (town.houses.empty()) line.Fail("a town needs a house");
  // A truck passing by must never brush a house, nor drive through the gate of another house at a gate.
  for (size_t i = 0; i < town.houses.size(); ++i) {
    const House& house = town.houses[i];
    if (DistanceToRoad(town, house.at) < DeliveryLayout::kHouseClear)
      house.place.Fail("the house stands too near the road");
    for (size_t j = 0; j < town.houses.size(); ++j) {
      if (j == i) continue;
      const House& other = town.houses[j];
      // The distance between two houses is the same both ways, so each pair is measured once and
      // the later house is reported. The gate checks below differ by direction and run for both
      // orders.
      if (j > i && glm::distance(house.at, other.at) < DeliveryLayout::kHouseApart)
        other.place.Fail("the house stands too near another house");
      if (glm::distance(town.road[house.node].at, other.gate) < DeliveryLayout::kHouseClear)
        other.place.Fail("the house's gate reaches over another house's gate on the road");
      if (glm::distance(house.at, other.gate) < DeliveryLayout::kHouseClear)
        other.place.Fail("the house's gate stands too near another house");
    }
  }
  for (const Prop& prop : town.props) {
    // Distances run between positions, so a prop's scale plays no part in them.
    if (DistanceToRoad(town, prop.at) < 2) prop.place.Fail("the prop stands on the road");
    for (const House& house : town.houses)
      if (glm::distance(prop.at, house.at) < 2.6f || glm::distance(prop.at, house.gate) < 2.2f)
        prop.place.Fail("the prop stands in the way of a house");
  }
  return town;
}

}  // namespace

Products CompileDeliveryTable(const std::vector<Line>& lines, const Path& contentFolder) {
  std::vector<Town> towns;
  // Towns get a pass of their own, so that a level may name a town that stands further down.
  for (const Line& line : lines) {
    if (line.keyword != "town") continue;
    // Towns are numbered from 1 in source order without gaps, so town N is towns[N - 1].
    if (line.Word(0).Int() != static_cast<int>(towns.size()) + 1)
      line.Word(0).Fail("this should be town {}", towns.size() + 1);
    towns.push_back(ReadTown(line, contentFolder));
  }
  Json levels = Json::array();
  int level = 0;
  for (const Line& line : lines) {
    if (line.keyword == "town") continue;
    if (line.keyword != "level")
      line.Fail(
          "the delivery table has `level N time= count= create= maintain= levelup= map= speed=` and `town`");
    line.Expect(1, 1, {"time", "count", "create", "maintain", "levelup", "map", "speed"});
    if (line.Word(0).Int() != ++level) line.Word(0).Fail("this should be level {}", level);
    const int map = line.Option("map").Int();
    if (map < 1 || map > static_cast<int>(towns.size())) line.Option("map").Fail("there is no town {}", map);
    const int count = line.Option("count").Int();
    if (count < 1 || count > static_cast<int>(towns[map - 1].houses.size()))
      line.Option("count").Fail("town {} has {} houses to take orders", map, towns[map - 1].houses.size());
    // The order blinks five seconds before it lapses.
    if (line.Option("maintain").Float() < 5) line.Option("maintain").Fail("an order waits 5 seconds or more");
    for (const char* positive : {"time", "create", "speed"})
      if (line.Option(positive).Float() <= 0) line.Option(positive).Fail("this must be above 0");
    if (line.Option("levelup").Int() < 1) line.Option("levelup").Fail("a level is won by 1 delivery or more");
    Json row = Json::object();
    row["Level"] = level;
    row["LimitTime"] = JsonFloat(line.Option("time").Float());
    row["LimitCount"] = count;
    row["CreateTime"] = JsonFloat(line.Option("create").Float());
    row["MaintainTime"] = JsonFloat(line.Option("maintain").Float());
    row["LevelUpScore"] = line.Option("levelup").Int();
    row["Map"] = map;
    row["CarSpeed"] = JsonFloat(line.Option("speed").Float());
    levels.push_back(std::move(row));
  }
  // Levels were checked to count up from 1, so the last number is also how many there are: 8
  // levels fail here, and so do 10. With no lines at all there is no place to point at, and an
  // empty one stands in.
  if (level != 9) {
    const Place end = lines.empty() ? Place{} : static_cast<const Place&>(lines.back());
    end.Fail("the delivery table needs the levels 1 to 9");
  }

  // The rows of all towns share these arrays, told apart by Map, and the track's rows keep the
  // order of the road's nodes.
  Json townRows = Json::array(), track = Json::array(), houses = Json::array(), props = Json::array();
  for (size_t t = 0; t < towns.size(); ++t) {
    const Town& town = towns[t];
    const int map = static_cast<int>(t) + 1;
    townRows.push_back({{"Map", map},
                        {"CameraX", JsonFloat(town.camera.x)},
                        {"CameraY", JsonFloat(town.camera.y)},
                        {"CameraZ", JsonFloat(town.camera.z)}});
    for (const RoadNode& node : town.road)
      track.push_back(
          {{"Map", map}, {"X", JsonFloat(node.at.x)}, {"Z", JsonFloat(node.at.y)}, {"Direction", node.code}});
    for (const House& house : town.houses)
      houses.push_back({{"Map", map},
                        {"X", JsonFloat(house.at.x)},
                        {"Z", JsonFloat(house.at.y)},
                        {"GateX", JsonFloat(house.gate.x)},
                        {"GateZ", JsonFloat(house.gate.y)},
                        {"GateTurn", JsonFloat(house.heading)},
                        {"Side", house.side},
                        {"Model", house.model}});
    for (const Prop& prop : town.props)
      props.push_back({{"Map", map},
                       {"Model", prop.model},
                       {"X", JsonFloat(prop.at.x)},
                       {"Z", JsonFloat(prop.at.y)},
                       {"Turn", JsonFloat(prop.turn)},
                       {"Scale", JsonFloat(prop.scale)}});
  }
  Json table = Json::object();
  table["Delivery"] = std::move(levels);
  Json layout = Json::object();
  layout["DeliveryTown"] = std::move(townRows);
  layout["DeliveryTrack"] = std::move(track);
  layout["DeliveryHouse"] = std::move(houses);
  layout["DeliveryProp"] = std::move(props);
  return {{"Json/MiniGame/Delivery.json", WriteJson(table)},
          {"Json/MiniGame/DeliveryTown.json", WriteJson(layout)}};
}

}  // namespace squeeze::content
