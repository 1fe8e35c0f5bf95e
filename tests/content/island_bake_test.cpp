/*
 * Reads small islands written as text, and checks what is made of them: distances, heights, the
 * ground's texture and mesh, props, spots, blockers, the cast, and the rules that refuse a bad
 * source. Read turns text into an IslandSource, which the bake functions and the separate checks
 * CheckStands, CheckRows and CheckShip then take. The sample islands have sharp corners and round
 * numbers, so that expected values can be worked out by hand. Cases for mistakes add or replace a
 * piece of a sample and look for the file and line in the message, so the line order of the
 * samples matters.
 */
#include "content/island_bake.h"

#include <ranges>

#include "core/save/game_data.h"
#include "islands/island_table.h"
#include "stands/sell/sell_customer_manager.h"
#include "stands/sell/sell_player_manager.h"
#include "support/engine_test.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The texture test tells lawn from sand by green less red: grass gives 198 - 116 = 82 and
// grass_light 217 - 155 = 62, while the three sands come out below zero. A change of these colours
// has to keep that gap.
const Palette kPalette(ParseSource(R"(grass 74C64A
grass_light 9BD955
sand FADF9E
sand_light FFEAB4
sand_wet EBCB8E
path F0CF90
cobble FCEBC4)",
                                   "palette.txt"));

// Models with a `solid` line bar the way where they stand; tuft, noticeboard and ship_gate have
// none. No sample names ship_wall: the reader lays it along the `wall` lines of the ship.
const ModelLibrary kLibrary = {
    {"post", ParseSource("cylinder 0.2 1\nsolid 0.4,1,0.4 at=0,0.5,0", "post.txt")},
    {"juice_stand", ParseSource("box 3,1,1\nsolid 3,1,1 at=0,0.5,0", "juice_stand.txt")},
    {"tuft", ParseSource("sphere 0.1", "tuft.txt")},
    {"noticeboard", ParseSource("box 1,1,0.1", "noticeboard.txt")},
    {"chest", ParseSource("box 1,1,1\nsolid 1,1,1 at=0,0.5,0", "chest.txt")},
    {"ship_wall", ParseSource("box 1,1.6,0.3\nsolid 1,1.6,0.3 at=0,0.8,0", "ship_wall.txt")},
    {"ship_gate", ParseSource("box 2,2,0.2", "ship_gate.txt")},
};

IslandSource Read(std::string_view text) {
  return ReadIsland(ParseSource(text, "tiny.txt"), "tiny", kPalette, kLibrary);
}

// A square island of 10 m, with sharp corners so that distances are easy to tell.
constexpr const char* kTiny = R"(shore round=0 -5,-5 5,-5 5,5 -5,5
grass round=0 -4,1 4,1 4,4 -4,4
margin 4
prop post at=2,-2 turn=45
spot player at=0,2)";

// The distance is positive inland, 0 on the shore and negative out at sea. Beyond a corner it is
// measured to the corner itself: (8, 9) lies 3 m and 4 m past (5, 5), which makes -5.
TEST(IslandBake, MeasuresTheDistanceToTheShore) {
  const IslandSource island = Read(kTiny);
  const std::pair<Vec2, float> cases[] = {
      {{0, 0}, 5}, {{4, 0}, 1}, {{5, 0}, 0}, {{7, 0}, -2}, {{8, 9}, -5}, {{-5, -4}, 0},
  };
  for (const auto& [point, distance] : cases) {
    EXPECT_NEAR(ShoreDistance(island.shore, point), distance, 1e-4f) << point.x << "," << point.y;
  }
  // The lawn covers z from 1 to 4, so (0, 2) is on it and (0, -2) on the sand, where the ground is
  // at 0.
  EXPECT_EQ(GroundHeight(island, {0, 2}), 0.4f) << "on the lawn's ledge";
  EXPECT_EQ(GroundHeight(island, {0, -2}), 0);
}

TEST(IslandBake, BakesTheShoreDistanceIntoTheGroundsAlpha) {
  const IslandSource island = Read(kTiny);
  // The shore reaches 5 m from the middle and the margin adds 4, which gives 9 on each side. At
  // one texel to the metre that is an image of 18 by 18.
  EXPECT_EQ(island.area, Rect({-9, -9}, {9, 9})) << "the shore and the margin round it";
  const Image ground = BakeGroundTexture(island, kPalette, 1);
  ASSERT_EQ(ground.size, Pixels(18, 18));
  // Texel (x, y) covers x - 9 .. x - 8 metres, and the same in z.
  const std::pair<Pixels, float> cases[] = {
      {{9, 9}, 4.5f},    // at (0.5, 0.5)
      {{13, 9}, 0.5f},   // just inland
      {{14, 9}, -0.5f},  // just out
      {{17, 9}, -3.5f},  // further out
      {{0, 0}, -4.95f},  // out from the corner, across
  };
  for (const auto& [texel, distance] : cases) {
    const float read = IslandLayout::ShoreDistance(ground.At(texel.x, texel.y).a);
    // Steps of the encoding are finer than 2% of the distance
    EXPECT_NEAR(read, distance, 0.03f * std::abs(distance)) << texel.x << "," << texel.y;
  }
  // Alpha 128 is the shoreline itself, with land above it and water below. A distance too great
  // for the byte is held at the end of the range rather than wrapping round to look like water.
  EXPECT_EQ(IslandLayout::ShoreAlpha(0), 128);
  EXPECT_EQ(IslandLayout::ShoreAlpha(100), 255) << "beyond the reach, the most it holds";
  // Texel (9, 12) has its middle at (0.5, 3.5), inside the lawn, and (9, 6) at (0.5, -2.5), on
  // bare sand.
  const auto greenness = [&](int x, int y) { return ground.At(x, y).g - ground.At(x, y).r; };
  EXPECT_GT(greenness(9, 12), 50) << "the lawn";
  EXPECT_LT(greenness(9, 6), 20) << "the sand";

  // Both grass colours are replaced, so the texel is red whichever of the two the bake paints
  // there.
  const Image own =
      BakeGroundTexture(Read(std::string(kTiny) + "\nground grass=FF0000 grass_light=FF0000"), kPalette, 1);
  EXPECT_GT(own.At(9, 12).r - own.At(9, 12).g, 150) << "an island's own grass";
  EXPECT_EQ(own.At(9, 6), ground.At(9, 6)) << "and the palette's sand";
}

// A prop's two numbers are x and z, and its height comes from the ground. The blocker is the
// model's solid moved along with the prop: the post's solid has its middle 0.5 m up, so the
// blocker's centre is at (2, 0.5, -2), and it takes over the prop's turn of 45.
TEST(IslandBake, PlacesPropsSpotsAndBlockers) {
  const IslandSource island = Read(kTiny);
  ASSERT_EQ(island.props.size(), 1u);
  EXPECT_THAT(island.props[0].position, IsNear(Vec3(2, 0, -2)));
  ASSERT_EQ(island.blockers.size(), 1u);
  EXPECT_THAT(island.blockers[0].centre, IsNear(Vec3(2, 0.5f, -2)));
  EXPECT_EQ(island.blockers[0].heading, 45);
  ASSERT_EQ(island.spots.size(), 1u);
  EXPECT_THAT(island.spots[0].position, IsNear(Vec3(0, 0.4f, 2))) << "a spot on a lawn stands on its ledge";

  const IslandSource scattered = Read(std::string(kTiny) + "\nscatter post count=5 seed=2 on=sand");
  // Five scattered posts join the one placed by hand. The loop goes through all six, which works
  // because the first, at (2, -2), is on the sand too and 3 m from the shore.
  ASSERT_EQ(scattered.props.size(), 6u);
  for (const IslandLayout::Prop& prop : scattered.props) {
    EXPECT_FALSE(IsOnLawn(scattered, XZ(prop.position)));
    EXPECT_GT(ShoreDistance(scattered.shore, XZ(prop.position)), 0.5f);
  }
}

// The cross product of two sides points up when the corners run the right way round, so its y
// tells where a face looks. The walls of the ledge are upright and give 0, hence the small
// tolerance below zero instead of a test for more than 0.
TEST(IslandBake, TheGroundFacesUpAndTheLawnStandsOnItsLedge) {
  const IslandSource island = Read(kTiny);
  const Mesh walkable = BuildGroundMesh(island, false);
  float highest = 0;
  for (size_t i = 0; i < walkable.indices.size(); i += 3) {
    const Vec3 a = walkable.vertices[walkable.indices[i]].position;
    const Vec3 b = walkable.vertices[walkable.indices[i + 1]].position;
    const Vec3 c = walkable.vertices[walkable.indices[i + 2]].position;
    EXPECT_GE(glm::cross(b - a, c - a).y, -1e-6f) << "no face of the ground looks down";
    highest = std::max({highest, a.y, b.y, c.y});
  }
  EXPECT_EQ(highest, 0.4f);
  // With true the mesh takes in the beach that slopes away below the water; with false it is the
  // ground to walk on.
  EXPECT_LT(BuildGroundMesh(island, true).Measure().min.y, -0.5f) << "the beach goes on under the water";
}

// With ledge=0 a lawn is no longer a lawn to IsOnLawn, which asks about the raised ledge, but
// still is grass to IsOnGrass, which the paint and the scatter go by. Code that mixes up the two
// would leave the tufts without a place or lift them off the ground.
TEST(IslandBake, ALevelLawnIsGrassWithoutALedge) {
  const IslandSource island = Read(R"(shore round=0 -5,-5 5,-5 5,5 -5,5
grass round=0 ledge=0 -4,1 4,1 4,4 -4,4
margin 4
scatter tuft count=6 seed=3 on=grass)");
  EXPECT_EQ(GroundHeight(island, {0, 2}), 0) << "level with the sand";
  EXPECT_FALSE(IsOnLawn(island, {0, 2}));
  const Image ground = BakeGroundTexture(island, kPalette, 1);
  EXPECT_GT(ground.At(9, 12).g - ground.At(9, 12).r, 50) << "painted as grass all the same";
  ASSERT_EQ(island.props.size(), 6u);
  for (const IslandLayout::Prop& prop : island.props) {
    EXPECT_TRUE(IsOnGrass(island, XZ(prop.position))) << "scatter on grass finds it";
    EXPECT_EQ(prop.position.y, 0);
  }
  EXPECT_EQ(BuildGroundMesh(island, false).Measure().max.y, 0) << "no ledge is built";
}

// A terrace 1.2 m high on an island 40 m a side, its slope 4 m wide, and a dune 1 m higher on its top.
constexpr const char* kRisen = R"(shore round=0 -20,-20 20,-20 20,20 -20,20
rise round=0 height=1.2 slope=4 -12,-12 12,-12 12,12 -12,12
rise round=0 height=1 slope=3 -4,-4 4,-4 4,4 -4,4
prop post at=-10,0)";

// A slope starts at the outline and climbs inwards. The terrace's outline is at 12 and its slope 4
// m wide, so its flat top begins at 8 and x = -10 is halfway, at 0.6. The dune starts at 4 with a
// slope of 3 m, so x = -2.5 is halfway up it: 1.2 + 0.5 = 1.7.
TEST(IslandBake, RisesLiftTheGroundUpSoftSlopesAndAddUp) {
  const IslandSource island = Read(kRisen);
  const std::pair<Vec2, float> cases[] = {
      {{-15, 0}, 0},       // the sand round the terrace
      {{-12, 0}, 0},       // the foot of its slope
      {{-10, 0}, 0.6f},    // halfway up
      {{-6, 0}, 1.2f},     // its top
      {{-2.5f, 0}, 1.7f},  // halfway up the dune on it
      {{0, 0}, 2.2f},      // the dune's top
  };
  for (const auto& [point, height] : cases)
    EXPECT_NEAR(GroundHeight(island, point), height, 1e-3f) << point.x << "," << point.y;
  EXPECT_NEAR(island.props[0].position.y, 0.6f, 1e-3f) << "a prop stands on the slope";

  // The mesh follows the same heights: the highest ground is the dune's top, and its corners on the slopes
  // lie where the heights put them.
  const Mesh walkable = BuildGroundMesh(island, false);
  float highest = 0;
  for (const Vertex& vertex : walkable.vertices) {
    highest = std::max(highest, vertex.position.y);
    // Corners on the flat ground and those whose normal does not point up are passed over; what is
    // left has to agree with GroundHeight to 5 cm.
    if (vertex.position.y > 0.05f && vertex.normal.y > 0) {
      EXPECT_NEAR(vertex.position.y, GroundHeight(island, XZ(vertex.position)), 0.05f)
          << vertex.position.x << "," << vertex.position.z;
    }
  }
  EXPECT_NEAR(highest, 2.2f, 1e-3f);
  for (size_t i = 0; i < walkable.indices.size(); i += 3) {
    const Vec3 a = walkable.vertices[walkable.indices[i]].position;
    const Vec3 b = walkable.vertices[walkable.indices[i + 1]].position;
    const Vec3 c = walkable.vertices[walkable.indices[i + 2]].position;
    const Vec3 normal = glm::cross(b - a, c - a);
    // A triangle without area has no direction to normalize, so it is left out. The terrace climbs
    // 1.2 m in 4 and the dune 1 m in 3, about 17 and 18 degrees on average; the limit of 0.8, the
    // cosine of 37 degrees, leaves room for a soft slope that is steeper in its middle.
    if (glm::length(normal) > 1e-6f) {
      EXPECT_GT(Normalized(normal).y, 0.8f) << "no slope steeper than 37 degrees";
    }
  }
}

TEST(IslandBake, RefusesARiseThatCannotBeWalked) {
  const std::string shore = "shore round=0 -20,-20 20,-20 20,20 -20,20\n";
  const std::string terrace = "rise round=0 height=1 slope=4 -10,-10 10,-10 10,10 -10,10\n";
  const std::pair<std::string, const char*> cases[] = {
      {shore + "rise height=2 slope=9 -5,-5 5,-5 0,5",
       "tiny.txt:2: a rise stands more than 0 and at most 1.5 m"},
      {shore + "rise height=1 slope=1 -5,-5 5,-5 0,5", "tiny.txt:2: a slope of 1 m is too steep"},
      {shore + "rise round=0 height=1 slope=4 -5,-5 25,-5 0,5", "tiny.txt:2: a rise reaches to the water"},
      {shore + terrace + "rise round=0 height=1 slope=3 8,-2 16,-2 16,2 8,2",
       "tiny.txt:3: a rise lies neither clear of the rise of line 2 nor on its top"},
      {shore + terrace + "rise round=0 height=1 slope=3 -15,-15 15,-15 15,15 -15,15",
       "tiny.txt:3: a rise lies neither clear"},
      {shore + terrace + "grass round=0 -2,-2 2,-2 2,2 -2,2", "tiny.txt:2: a lawn climbs this rise"},
  };
  for (const auto& [text, message] : cases) {
    // The matcher calls the lambda itself and wants a SourceError with this text in its message;
    // an exception of another type fails the case.
    EXPECT_THAT([text = text] { Read(text); }, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
  // The second rise starts at x = 12, 2 m from the terrace, and ends at 18, 2 m short of the
  // water.
  EXPECT_NO_THROW(Read(shore + terrace + "rise round=0 height=1 slope=3 12,-2 18,-2 18,2 12,2"))
      << "a rise clear of another";
}

// Each text is wrong in one way. Three points in a line pass the count but enclose nothing, and 90
// posts 2 m apart cannot find room on a triangle of 40.5 square metres. An option the reader does
// not know is an error, so a misspelt one is not passed over in silence.
TEST(IslandBake, NamesTheLineOfEachMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"grass 0,0 1,0 0,1", "tiny.txt:1: an island needs a shore"},
      {"shore 0,0 1,0", "tiny.txt:1: shore needs at least 3 points"},
      {"shore 0,0 1,0 2,0", "tiny.txt:1: the points of shore enclose nothing"},
      {"shore 0,0 9,0 0,9\nvolcano 1", "tiny.txt:2: \"volcano\" is not part of an island"},
      {"shore 0,0 9,0 0,9\nprop palm at=1,1", "tiny.txt:2: there is no model \"palm\""},
      {"shore 0,0 9,0 0,9\nprop post", "tiny.txt:2: prop needs at="},
      {"shore 0,0 9,0 0,9\nscatter post count=90 spacing=2", "tiny.txt:2: only"},
      {"shore 0,0 9,0 0,9\nscatter post count=1 on=moon",
       "tiny.txt:2: \"moon\" is not one of: grass, sand, land"},
      {"shore 0,0 9,0 0,9\npath 1,1", "tiny.txt:2: a path needs at least 2 points"},
      {"shore 0,0 9,0 0,9\nground moss=red", "tiny.txt:2: ground has no option moss"},
      {"shore 0,0 9,0 0,9\ngrass ledge=2 1,1 2,1 1,2",
       "tiny.txt:2: ledge= is 1 (a lawn on its ledge) or 0 (level)"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([text = text] { Read(text); }, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
}

// A square of area 0's grid, 30 m a side: cell (10, 10) is at (-47, 18) and cell (4, 4) at (-59.6, 28.8).
constexpr const char* kArea = R"(area 0
shore round=0 -60,0 -30,0 -30,30 -60,30
stand 0 juice at=-40,15 turn=0
box 204001001 at=-50,25
character 55 at=10,10 face=0
character 7 at=12,8 face=2 enable=0
cells 11,12)";

// The cast is written out with PlacementFile and read back with MapInfoCharacter, so the writer
// and the game's reader have to agree on the format. The stand, the box and the scatter of the
// same island are then checked in its spots and props.
TEST(IslandCast, PlacesTheCastAndMarksWhatTheGameFinds) {
  const IslandSource island = Read(std::string(kArea) + "\nscatter post count=60 seed=3 spacing=0.2");
  // Read back as the game reads its placement files.
  std::vector<MapInfoCharacter> records;
  // Splitting keeps an empty last piece, so a newline at the end of the file would show up as a
  // third record.
  for (const auto line : std::views::split(PlacementFile(island), '\n'))
    records.emplace_back(std::string_view(line.begin(), line.end()));
  ASSERT_EQ(records.size(), 2u);
  const std::tuple<int, int, int, int, bool> cast[] = {{55, 10, 10, 0, true}, {7, 12, 8, 2, false}};
  for (size_t i = 0; i < records.size(); ++i) {
    const MapInfoCharacter& read = records[i];
    EXPECT_EQ(std::tuple(read._iCharacterIndex, read._iPositionX, read._iPositionY, read._iDirection,
                         read._bEnable),
              cast[i]);
  }
  // A cell is 2.1 m wide and 1.8 m deep, and z falls as the second number grows. Both follow from
  // the two cells named above the sample: 12.6 m and 10.8 m over six cells.
  EXPECT_THAT(CellPosition(island, 10, 10), IsNear(Vec2(-47, 18)));
  std::map<std::string, IslandLayout::Spot> spots;
  for (const IslandLayout::Spot& spot : island.spots) spots[spot.name] = spot;
  ASSERT_TRUE(spots.contains("stand0") && spots.contains("box204001001"));
  EXPECT_THAT(spots["stand0"].position, IsNear(Vec3(-40, 0, 15)));
  EXPECT_EQ(spots["stand0"].heading, 0) << "the stand's turn, not its model's";
  // The stand has a model of its own that may well be on its ground, so the posts alone are looked
  // at. Sixty of them with a spacing of 0.2 m are there to give the scatter every chance to hit
  // the queue.
  for (const IslandLayout::Prop& prop : island.props) {
    if (prop.model == "post") {
      EXPECT_FALSE(InQueue(island.stands[0], XZ(prop.position))) << "scatter keeps off";
    }
  }
  EXPECT_EQ(PlacementFile(Read(kTiny)), "") << "an island that is only drawn has no cast";

  const IslandSource objects = Read(std::string(kArea) + "\nobject 0 post at=-50,28\nprop post at=-55,28");
  EXPECT_TRUE(IsWalkable(objects, {-50, 28})) << "an area object bars the way with an obstacle of its own";
  EXPECT_FALSE(IsWalkable(objects, {-55, 28}));
}

TEST(IslandCast, FailsACastOrAStandThatCannotWork) {
  const auto with = [](std::string_view from, std::string_view to) {
    std::string text = kArea;
    return text.replace(text.find(from), from.size(), to);
  };
  // The positions follow from the grid: cell (1, 1) is nine cells from (10, 10), at -47 - 18.9 =
  // -65.9 and 18 + 16.2 = 34.2, off the island. Cell (11, 12) is at (-44.9, 14.4), just where the
  // post is put. Turned by 180, the queue runs toward +x, where the shore is 10 m from the stand.
  // The tuft has no solid and still may not stand in the queue.
  const std::pair<std::string, const char*> cases[] = {
      {with("55 at=10,10", "55 at=1,1"),
       "tiny.txt:5: character 55 stands on cell 1,1 at (-65.9, 34.2), where"},
      {with("cells 11,12", "cells 11,12\nprop post at=-44.9,14.4"), "tiny.txt:7: a scripted walk ends on"},
      {with("box 204001001 at=-50,25", "box 204001001 at=-47,19"), "in the trigger of box 204001001"},
      {with("character 7", "character 55"), "tiny.txt:6: character 55 is placed twice"},
      {with("character 55", "character 54"), "places no character 55"},
      {with("turn=0", "turn=180"), "is off the island"},
      {with("turn=0", "turn=90"), "tiny.txt:3: a stand turns 0 or 180"},
      {with("turn=0", "turn=0\nprop tuft at=-50,12"),
       "stand 0 has no room for its queue: tuft stands at (-50.0, 12.0)"},
      {with("turn=0", "turn=0\ngrass -58,16 -52,16 -52,28 -58,28"), "is over the lawn's ledge"},
      {with("turn=0", "turn=0\nrise height=0.5 slope=2 -58,16 -52,16 -52,28 -58,28"),
       "is on the slope of a rise"},
      {with("at=-40,15", "at=-40,10.5"), "tiny.txt:3: stand 0 has no way out toward -z"},
      // Served customers leave behind the stand, on the side away from its queue.
      {with("turn=0", "turn=0\nprop post at=-37.2,8"), "no room for its queue: post stands at (-37.2, 8.0)"},
      {with("area 0", "area -1"), "an area is numbered from 0"},
      {with("cells 11,12", "cells 11.5,12"), "a cell is two whole numbers"},
      {with("cells 11,12", "object 1 post at=-50,28"), "tiny.txt:7: area object 1 is written where object 0"},
      {"shore 0,0 9,0 0,9\ncells 1,1", "tiny.txt:2: cells need the island's area first"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Read(text); }, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
  // The same post is refused at x = -37.2 and allowed at x = -42, so the ground kept free is no
  // wider than it has to be at this end.
  EXPECT_NO_THROW(Read(with("turn=0", "turn=0\nprop post at=-42,8"))) << "beside the head of the queue";
}

// The ground the build keeps for a queue is where the game lines its customers up, brings them in and sends
// them off.
TEST(IslandCast, TheQueuesGroundIsWhereTheGameWalksItsCustomers) {
  // These are the two turns a stand may have; they send the line to opposite sides.
  for (const float turn : {0.f, 180.f}) {
    const IslandSource::Stand stand{.at = {-40, 15}, .yaw = turn};
    const Vec3 seller = SellPlayerManager::SellerPosition(AtHeight(stand.at, 0), turn);
    const bool right = turn <= 90;
    for (int slot = 0; slot < SellCustomerManager::kMaxLine; ++slot) {
      EXPECT_TRUE(InQueue(stand, XZ(SellCustomerManager::SlotPosition(seller, right, slot)))) << turn << slot;
    }
    // The line's ground reaches at least 16 m from the seller, well past the shore in the case
    // above that turns the stand round.
    EXPECT_TRUE(InQueue(stand, XZ(seller + SellCustomerManager::LineDirection(right) * 16.f))) << turn;
    const Vec2 exit = XZ(SellCustomerManager::ExitPosition(seller, right));
    // The exit lies on the very border of the ground, so it gets a centimetre of tolerance. Half a
    // metre further on has to be outside, or the ground would be larger than the customers need.
    EXPECT_TRUE(InQueue(stand, exit, 0.01f)) << turn;
    EXPECT_FALSE(InQueue(stand, exit + Vec2(0, -0.5f))) << turn << " ends there";
  }
}

// The island is built from the game's own table, so CheckStands has to accept it as it is; each
// case then changes one thing. This keeps the test free of positions copied from the table.
TEST(IslandCast, StandsAreTheIslandTables) {
  constexpr int kWaffleIsland = 2;
  IslandSource table{.areaIndex = kWaffleIsland};
  for (const IslandStand& stand : IslandTable::Of(kWaffleIsland).stands) {
    // The index is the number of stands already in the list, worked out before this one is added,
    // so it counts up from 0. The check wants a stand's index to match its place in the list.
    table.stands.push_back({.place = {"isle.txt", 3},
                            .index = static_cast<int>(table.stands.size()),
                            .waffle = stand.iType == 1,
                            .at = stand.ground});
  }
  // The cases reach for stands[1], which needs a second stand in the table.
  ASSERT_GE(table.stands.size(), 2u);
  EXPECT_NO_THROW(CheckStands(table));
  const std::pair<std::function<void(IslandSource&)>, const char*> cases[] = {
      {[](IslandSource& island) { island.stands[1].at.x += 1; }, "isle.txt:3: stand 1 is at"},
      {[](IslandSource& island) { island.stands[0].waffle = false; }, "stand 0 sells juice, but the island"},
      {[](IslandSource& island) { island.stands.pop_back(); },
       "stands in the island table, and the island only"},
      {[](IslandSource& island) { island.stands.push_back(island.stands.back()); }, "is written where stand"},
      {[](IslandSource& island) { std::swap(island.stands[0], island.stands[1]); },
       "stand 1 is written where"},
  };
  for (const auto& [change, message] : cases) {
    // Each case works on a copy, so that the changes do not add up.
    IslandSource island = table;
    change(island);
    EXPECT_THAT([&] { CheckStands(island); }, ThrowsMessage<SourceError>(HasSubstr(message))) << message;
  }
}

// Each box and board of the tables is placed once, on the island of its row; only the diary has no row.
TEST(IslandCast, EveryBoxAndBoardIsTheTablesOnce) {
  const IslandSource island = Read(std::string(kArea) + "\nboard 205010001 at=-33,25\nbox 8047 at=-55,25");
  const auto rows = [](std::map<int, TableRow> boxes, std::map<int, TableRow> boards) {
    return TableRows{std::move(boxes), std::move(boards)};
  };
  // A row holds the number of its island and the place it was read from. Island 0 is the area of
  // the sample.
  const TableRow home{0, {"mapbox.txt", 3}};
  EXPECT_NO_THROW(CheckRows(island, rows({{204001001, home}}, {{205010001, home}})));
  // A thing without a row is reported at its line on the island, and a row without its thing at
  // its line in the table, so the message leads to the file that has the lone half.
  const std::pair<TableRows, const char*> cases[] = {
      {rows({{204001001, home}}, {}), "tiny.txt:8: board 205010001 has no row"},
      {rows({}, {{205010001, home}}), "tiny.txt:4: box 204001001 has no row"},
      {rows({{204001001, {2, {"mapbox.txt", 5}}}}, {{205010001, home}}),
       "tiny.txt:4: box 204001001 belongs to island 2 by its row at line 5"},
      {rows({{204001001, home}, {204001002, {0, {"mapbox.txt", 9}}}}, {{205010001, home}}),
       "mapbox.txt:9: box 204001002 of island 0 is placed nowhere on it"},
  };
  for (const auto& [table, message] : cases)
    EXPECT_THAT([&] { CheckRows(island, table); }, ThrowsMessage<SourceError>(HasSubstr(message))) << message;
  const IslandSource twice = Read(std::string(kArea) + "\nbox 204001001 at=-45,25");
  EXPECT_THAT(
      [&] {
        CheckRows(twice, rows({{204001001, home}}, {}));
      },
      ThrowsMessage<SourceError>(HasSubstr("tiny.txt:8: box 204001001 is placed twice")));
}

}  // namespace
}  // namespace squeeze::content

namespace squeeze::content {
namespace {

// The old ship's plan at its smallest: a grid of twelve rooms with the seventeen doors between them, the gate
// and the avatar in room 0, and the diary in room 4.
constexpr const char* kShip = R"(area 10
shore round=0 -26,-16 25,-16 25,30 -26,30
room 0 -23,17 -11.75,27
room 1 -11.75,17 -0.5,27
room 2 -0.5,17 10.75,27
room 3 10.75,17 22,27
room 4 -23,7 -11.75,17
room 5 -11.75,7 -0.5,17
room 6 -0.5,7 10.75,17
room 7 10.75,7 22,17
room 10 -23,-3 -11.75,7
room 8 -11.75,-3 -0.5,7
room 9 -0.5,-3 22,7
room 11 -23,-13 22,-3
wall -23,27 22,27 22,-13 -23,-13 -23,27
wall -11.75,27 -11.75,-3
wall -0.5,27 -0.5,-3
wall 10.75,27 10.75,7
wall -23,17 22,17
wall -23,7 22,7
wall -23,-3 22,-3
door 16 at=-11.75,24.5 turn=90
door 17 at=-11.75,19.5 turn=270
door 11 at=-0.5,24.5 turn=90
door 18 at=-0.5,19.5 turn=270
door 12 at=10.75,22 turn=90
door 26 at=16.4,17 turn=180
door 22 at=5.1,17 turn=0
door 20 at=10.75,12 turn=270
door 19 at=-0.5,12 turn=270
door 13 at=-11.75,12 turn=90
door 25 at=-17.4,7 turn=0
door 14 at=-6.1,7 turn=180
door 23 at=16.4,7 turn=0
door 24 at=-11.75,2 turn=90
door 15 at=-0.5,2 turn=90
door 27 at=10,-3 turn=180
door 21 at=-17.4,-3 turn=0
gate at=-22.4,23 turn=90
box 8047 at=-20.5,14.2
chest at=-6,26
character 55 at=24,8 face=0)";

// Read lays out the ship, and CheckShip compares it with the plan of rooms and doors. A room
// leaves two spots, its middle and its far corner: room 4 spans x from -23 to -11.75 and z from 7
// to 17, so they are at (-17.375, 12) and (-11.75, 17).
TEST(IslandShip, LaysWallsRoundTheDoorsAndMarksWhatTheGameWorks) {
  const IslandSource ship = Read(kShip);
  EXPECT_NO_THROW(CheckShip(ship));
  std::map<std::string, IslandLayout::Spot> spots;
  for (const IslandLayout::Spot& spot : ship.spots) spots[spot.name] = spot;
  EXPECT_THAT(spots["room4"].position, IsNear(Vec3(-17.375f, 0, 12)));
  EXPECT_THAT(spots["room4_corner"].position, IsNear(Vec3(-11.75f, 0, 17)));
  EXPECT_EQ(spots["door22"].heading, 0);
  EXPECT_TRUE(spots.contains("chest0") && spots.contains("gate") && spots.contains("box8047"));
  // Every door stands in a gap of its wall, and the walls close round everything else.
  int pieces = 0;
  for (const IslandLayout::Prop& prop : ship.props) {
    if (prop.model != "ship_wall") continue;
    ++pieces;
    for (const IslandSource::Door& door : ship.doors)
      EXPECT_GT(glm::distance(XZ(prop.position), door.at), 1.55f) << "a wall piece in door " << door.index;
  }
  // The wall lines add up to 385 m, and 17 openings of about 2.2 m take some 37 m of that. With
  // pieces about a metre long, over 300 have to be left; far fewer would mean walls with holes.
  EXPECT_GT(pieces, 300);
}

// The texts still read as islands, and the mistake comes to light against the plan. Turning door
// 24 round swaps the rooms it leads from and into, and at x = -11.2 it is 0.55 m beside its wall
// at -11.75. The gate moves into room 4 and the diary into room 5. Door 25 at x = -21.5 is 1.5 m
// from the corner at -23; its opening takes 1.1 m of that, which leaves the stretch of 0.40 m.
TEST(IslandShip, FailsAShipThatBreaksItsPlan) {
  const auto with = [](std::string_view from, std::string_view to) {
    std::string text = kShip;
    return text.replace(text.find(from), from.size(), to);
  };
  const std::pair<std::string, const char*> cases[] = {
      {with("door 24 at=-11.75,2 turn=90", "door 24 at=-11.75,2 turn=270"),
       "door 24 leads from room 8 into room 10, where the plan has it from 10 into 8"},
      {with("door 24 at=-11.75,2", "door 24 at=-11.2,2"), "door 24 stands in no wall"},
      {with("door 21 at=-17.4,-3 turn=0", "door 21 at=-17.4,-3 turn=0\ndoor 21 at=-17.4,-3 turn=0"),
       "door 21 is written twice"},
      {with("door 21 at=-17.4,-3 turn=0\n", ""), "the old ship has 16 doors, and the plan 17"},
      {with("room 11 -23,-13 22,-3\n", ""), "the old ship has 11 rooms, and the plan 12"},
      {with("gate at=-22.4,23", "gate at=-20,12"), "the gate out stands outside room 0"},
      {with("box 8047 at=-20.5,14.2", "box 8047 at=-6,12"), "the captain's diary lies outside room 4"},
      {with("box 8047 at=-20.5,14.2", "box 8047 at=-20.5,14.2\nbox 204001001 at=-20,9"),
       "the old ship holds only the captain's diary"},
      {with("character 55 at=24,8", "character 55 at=26,12"), "the avatar arrives outside room 0"},
      {with("door 25 at=-17.4,7", "door 25 at=-21.5,7"),
       "a stretch of wall 0.40 m long is left beside a door"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { CheckShip(Read(text)); }, ThrowsMessage<SourceError>(HasSubstr(message))) << message;
  }
}

}  // namespace
}  // namespace squeeze::content
