/*
 * Builds models from short texts with ReadModel and checks their meshes, parts, solids and plainer
 * twins, then tests the shape functions underneath. Read wraps the parsing and takes a library for
 * models that use others; characters go through ReadCharacter first, whose choices fill the slots
 * of a figure. The tests of the shapes rely on two helpers, one that finds holes in a mesh and one
 * that finds triangles facing inwards, and on sizes that can be worked out by hand.
 */
#include "content/model_reader.h"

#include <set>

#include "content/compilers.h"
#include "content/shapes.h"
#include "support/engine_test.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Palette kPalette(ParseSource("red FF0000\nwood D9A062", "palette.txt"));

// Without a library there is nothing to `use`, which one of the mistakes below counts on. The name
// a.txt begins the messages for the text itself; a mistake inside a library model carries that
// model's name.
Model Read(std::string_view text, const ModelLibrary& library = {}) {
  return ReadModel(ParseSource(text, "a.txt"), kPalette, library);
}

// A box takes one number for a cube or three for its sides, so two are refused. Points in a line
// give an outline without area, which could not be filled.
TEST(ModelReader, NamesTheLineOfEachMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"box 1\nblob 2", "a.txt:2: \"blob\" is not a primitive of a model"},
      {"box 1 color=mauve", "a.txt:1: \"mauve\" is neither in the palette nor six hex digits"},
      {"sphere 1 colour=red", "a.txt:1: sphere has no option colour"},
      {"cylinder 1", "a.txt:1: cylinder needs 2 value(s)"},
      {"box 1,2", "a.txt:1: \"1,2\" should be 3 numbers"},
      {"box 1 color=$main", "a.txt:1: $main is not given a colour here"},
      {"group\n  use tree", "a.txt:2: there is no model \"tree\""},
      {"box 1\n  sphere 1", "a.txt:2: box holds no other lines"},
      {"extrude 1 0,0 1,1 2,2", "a.txt:1: the outline of extrude has no area"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([text = text] { Read(text); }, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
}

TEST(ModelReader, UsesOtherModelsWithTheirColoursAndRefusesCircles) {
  const ModelLibrary library = {
      {"post", ParseSource("colors main=wood\ncylinder 0.1 1 color=$main", "post.txt")},
      {"loop", ParseSource("use loop", "loop.txt")},
  };
  // The first post keeps the colour its own file gives to main, and the second has it replaced on
  // the `use` line.
  const Model model = Read("use post at=2,0,0\nuse post main=red", library);
  std::set<uint32_t> reds;
  // The set takes in true or false for each corner, so a size of 2 means that both red corners and
  // others were found.
  for (const Vertex& vertex : model.mesh.vertices) reds.insert(vertex.color.r == 255 && vertex.color.g == 0);
  EXPECT_EQ(reds.size(), 2u) << "one post keeps wood, the other is red";
  // The post moved to x = 2 has a radius of 0.1.
  EXPECT_NEAR(model.mesh.Measure().max.x, 2.1f, 1e-4f);
  EXPECT_THAT([&] { Read("use loop", library); },
              ThrowsMessage<SourceError>(HasSubstr("loop.txt:1: models use each other in a circle")));
}

// A group is no part of its own: its place and turn go into the part inside it. The arm therefore
// is at (1, 0, 0) + (0, 1, 0) = (1, 1, 0), turned by 90. The hand is a part within a part, so it
// names the arm as its parent and keeps its place relative to it.
TEST(ModelReader, BuildsPartsSolidsAndFacts) {
  const Model model = Read(R"(shadow 0.4
clips character
solid 2,1,2 at=0,0.5,3 floor=1
group at=1,0,0 turn=0,90,0
  part arm at=0,1,0 hidden=1
    box 0.2
    part hand at=0,-0.5,0
      sphere 0.1
)");
  EXPECT_EQ(model.blobShadow, 0.4f);
  EXPECT_THAT(model.clipSets, testing::ElementsAre("character"));
  ASSERT_EQ(model.solids.size(), 1u);
  EXPECT_EQ(model.solids[0].kind, Model::Solid::Kind::Floor);
  EXPECT_THAT(model.solids[0].centre, IsNear(Vec3(0, 0.5f, 3)));
  ASSERT_EQ(model.parts.size(), 2u);
  EXPECT_EQ(model.parts[0].name, "arm");
  EXPECT_TRUE(model.parts[0].hidden);
  EXPECT_THAT(model.parts[0].position, IsNear(Vec3(1, 1, 0)));
  EXPECT_NEAR(model.parts[0].angles.y, 90, 1e-3f);
  EXPECT_EQ(model.parts[1].parent, 0);
  EXPECT_THAT(model.parts[1].position, IsNear(Vec3(0, -0.5f, 0)));
  EXPECT_TRUE(model.mesh.indices.empty()) << "all of it belongs to parts";
}

// A twin left empty means that the full mesh is as plain as it gets. The box belongs to the
// model's own mesh and the spheres to the part, so each has its own answer. The bounds are
// compared to show that `size 2` reaches the twin too.
TEST(ModelReader, GivesRoundPiecesACoarseTwinForWhenTheyAreSeenSmall) {
  const Model model = Read(R"(size 2
box 1,0.2,1
part head at=0,1,0
  sphere 0.4 sides=20
  sphere 0.05 at=0.2,0,0
)");
  EXPECT_TRUE(model.coarse.indices.empty()) << "a box has nothing to spare";
  const Model::Part& head = model.parts.at(0);
  ASSERT_FALSE(head.coarse.indices.empty());
  EXPECT_LT(head.coarse.indices.size(), head.mesh.indices.size() * 3 / 4);
  const Bounds full = head.mesh.Measure(), coarse = head.coarse.Measure();
  EXPECT_THAT(coarse.min, IsWithin(0.05f, full.min)) << "the same size, the model's too";
  EXPECT_THAT(coarse.max, IsWithin(0.05f, full.max));
}

TEST(ModelReader, GivesAPlainerTwinStillForWhenTheyAreSeenFromFarOff) {
  const Model model = Read(R"(box 1,0.2,1
roof 2,1,2
frond 2 0.8
flowers
)");
  // The bevels, the tiles, most teeth and two flowers of three go; the shape's size stays.
  ASSERT_FALSE(model.far.indices.empty());
  // Since an empty coarse twin stands for the full mesh, the far one has to be measured against
  // whichever of the two is in use.
  const Mesh& finer = model.coarse.indices.empty() ? model.mesh : model.coarse;
  EXPECT_LT(model.far.indices.size(), finer.indices.size() / 2);
  const Bounds full = model.mesh.Measure(), far = model.far.Measure();
  EXPECT_THAT(far.min, IsWithin(0.15f, full.min));
  EXPECT_THAT(far.max, IsWithin(0.15f, full.max));
  // A plain box has nothing to spare even from far off.
  EXPECT_TRUE(Read("box 1,1,1 bevel=0\n").far.indices.empty());
}

// What counts is the size a piece has in the end. The cup's radius of 0.2 is halved by its group
// to 0.1, and it goes; the cylinder with a radius of 0.5 stays.
TEST(ModelReader, LeavesTheSmallPiecesOutOfTheFarTwinUnlessThereIsNothingElse) {
  // A stall with a cup on its counter: the cup goes from far off, however it is scaled into place, and a
  // lamp's glow stays; `size` counts wherever it stands.
  const Model stall = Read(R"(box 2,1,1 at=0,0.5,0 bevel=0
group at=0,1.1,0 scale=0.5
  cylinder 0.2 0.3 sides=12
group at=0.8,1.1,0
  cylinder 0.5 0.5 sides=12
box 0.1 at=0,2,0 glow=1
)");
  // This is the same stall without the small cup. If both far twins have equally many indices,
  // nothing else was dropped with it.
  const Mesh bigCup = Read(
                          "box 2,1,1 at=0,0.5,0 bevel=0\ngroup at=0.8,1.1,0\n  cylinder 0.5 0.5 sides=12\n"
                          "box 0.1 at=0,2,0 glow=1\n")
                          .far;
  ASSERT_FALSE(stall.far.indices.empty());
  EXPECT_EQ(stall.far.indices.size(), bigCup.indices.size()) << "only the small cup is left out";
  // An alpha of 0 in a corner's colour marks what glows, so the lamp is found by it.
  EXPECT_TRUE(std::ranges::any_of(stall.far.vertices, [](const Vertex& v) { return v.color.a == 0; }))
      << "the glow stays";
  const Model shrunk = Read("box 2,1,1 bevel=0\ncylinder 0.5 0.5 sides=12 at=2,0,0\nsize 0.2\n");
  ASSERT_FALSE(shrunk.far.indices.empty());
  // At a fifth of the size the box ends at x = 0.2 and the round piece would reach 2.5 / 5 = 0.5,
  // so a bound below 0.25 shows that it is gone.
  EXPECT_LT(shrunk.far.Measure().max.x, 0.25f) << "at a fifth of its size the round piece is a speck";
  // A model all of small pieces, a fruit, keeps them.
  const Model fruit = Read("sphere 0.08 sides=12\nsphere 0.02 at=0,0.08,0 sides=8\n");
  ASSERT_FALSE(fruit.far.indices.empty());
  // The larger sphere ends at 0.08 and the smaller on top of it at 0.1, so a top above 0.09 shows
  // that both were kept.
  EXPECT_GT(fruit.far.Measure().max.y, 0.09f);
}

// A character's text names a skin, pieces for the slots and colours. ReadCharacter turns it into
// choices, and the figure is then built with them: `hat cap` puts kit/hat/cap where the figure has
// its slot. A slot without a choice stays empty, as with the bare head.
TEST(Characters, ChooseKitPiecesForTheFiguresSlots) {
  const ModelLibrary kit = {
      {"kit/figure", ParseSource("part head at=0,1,0\n  sphere 0.4 color=$skin\n  slot hat", "figure.txt")},
      {"kit/hat/cap", ParseSource("box 0.5 at=0,0.5,0 color=$hat", "cap.txt")},
  };
  const auto build = [&](std::string_view text) {
    const ModelChoices choices = ReadCharacter(ParseSource(text, "kai.txt"), kPalette);
    return ReadModel(kit.at("kit/figure"), kPalette, kit, choices);
  };
  const Model bare = build("skin fair");
  const Model capped = build("skin brown\nhat cap\ncolors hat=red");
  EXPECT_GT(capped.parts[0].mesh.indices.size(), bare.parts[0].mesh.indices.size());
  // The slot comes after the sphere in the head, so the cap's corners are the last of the mesh and
  // the skin's the first.
  EXPECT_EQ(capped.parts[0].mesh.vertices.back().color, Rgba(255, 0, 0, 255));
  EXPECT_EQ(capped.parts[0].mesh.vertices.front().color, Color::Hex(0xC98E62).ToRgba());

  // A word the character may not use is reported in its own file, but a piece missing from the kit
  // at the line of the slot that asked for it.
  const std::pair<const char*, const char*> mistakes[] = {
      {"wings big", "kai.txt:1: \"wings\" is not part of a character"},
      {"skin green", "kai.txt:1: \"green\" is not one of: brown, fair, tan"},
      {"skin fair\nhat crown", "figure.txt:3: there is no model \"kit/hat/crown\""},
  };
  for (const auto& [text, message] : mistakes) {
    const auto read = [&, text = text] { build(text); };
    EXPECT_THAT(read, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
}

// ---- Mesh facts

// Every edge is shared by exactly two triangles, once each way, once corners at the same place are one.
bool IsClosed(const Mesh& mesh) {
  std::map<std::tuple<float, float, float>, int> welded;
  const auto id = [&](uint32_t index) {
    const Vec3 p = glm::round(mesh.vertices[index].position * 1e4f);
    // A new place gets the count of places so far as its number, and a known one keeps the number
    // it has.
    return welded.try_emplace({p.x, p.y, p.z}, static_cast<int>(welded.size())).first->second;
  };
  std::map<std::pair<int, int>, int> edges;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const int corners[] = {id(mesh.indices[i]), id(mesh.indices[i + 1]), id(mesh.indices[i + 2])};
    for (int k = 0; k < 3; ++k) ++edges[{corners[k], corners[(k + 1) % 3]}];
  }
  return std::ranges::all_of(edges, [&](const auto& edge) {
    const auto [from, to] = edge.first;
    return edge.second == 1 && edges.contains({to, from}) && edges.at({to, from}) == 1;
  });
}

// Each triangle turns the way its normals point, and away from the shape's middle.
int CountInwardTriangles(const Mesh& mesh, const Vec3& middle) {
  int inward = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    const Vec3 centre = (a.position + b.position + c.position) / 3.f;
    if (glm::dot(face, a.normal + b.normal + c.normal) <= 0 || glm::dot(face, centre - middle) <= 0) ++inward;
  }
  return inward;
}

TEST(Shapes, ClosedShapesFaceOutwards) {
  const std::pair<const char*, Mesh> shapes[] = {
      {"bevelled box", BevelledBox({2, 1, 3}, 0.2f, kWhite)},
      {"chamfered box", BevelledBox({2, 1, 3}, 0.2f, kWhite, 1)},
      {"sharp box", BevelledBox({1, 1, 1}, 0, kWhite)},
      {"cylinder", Cylinder(0.5f, 0.3f, 2, 0.05f, kWhite)},
      {"cone", Cylinder(0.5f, 0, 1, 0, kWhite)},
      {"faceted cylinder", Cylinder(0.5f, 0.5f, 1, 0.05f, kWhite, {.sides = 7, .facets = true})},
      {"sphere", Sphere(0.5f, kWhite)},
      {"capsule", Capsule(0.2f, 1, kWhite)},
      {"rock", Rock(0.6f, 3, kWhite)},
      {"rock seen from far off", Rock(0.6f, 3, kWhite, false)},
      {"extrude", Extrude({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.5f, kWhite)},
  };
  for (const auto& [name, mesh] : shapes) {
    EXPECT_TRUE(IsClosed(mesh)) << name;
    EXPECT_EQ(CountInwardTriangles(mesh, mesh.Measure().Centre()), 0) << name;
  }
  // Not convex, so only closed: a torus, a bowl and a hull.
  EXPECT_TRUE(IsClosed(Torus(1, 0.2f, kWhite)));
  EXPECT_TRUE(IsClosed(Bowl(0.5f, 0.4f, 0.05f, kWhite)));
  EXPECT_TRUE(IsClosed(Hull(4, 2, 0.8f, kWhite, kBlack)));
  EXPECT_TRUE(IsClosed(Hull(4, 2, 0.8f, kWhite, kBlack, true)));
}

// Mirroring swaps left and right and with them the turning of each triangle, so the reader has to
// turn them back or the copy would show its inside.
TEST(Shapes, MirroringKeepsTheOutsideOutside) {
  const Model model = Read("mirror\n  box 1 at=2,0,0");
  ASSERT_EQ(model.mesh.indices.size(), 2 * BevelledBox(Vec3(1), 0.06f, kWhite, 1).indices.size());
  const Mesh& mesh = model.mesh;
  const size_t half = mesh.indices.size() / 2;
  // The copy's triangles are the second half of the indices. They still count into the full list
  // of corners, which is why all of the corners are kept.
  Mesh left;
  left.vertices = mesh.vertices;
  left.indices.assign(mesh.indices.begin() + static_cast<ptrdiff_t>(half), mesh.indices.end());
  EXPECT_EQ(CountInwardTriangles(left, {-2, 0, 0}), 0);
}

// Boxes and spheres are centred on the origin, while cylinders and capsules stand on y = 0. Round
// shapes are given 4 or 8 sides, which puts a corner on each axis; with a number such as 7 the
// polygon would fall short of its radius somewhere.
TEST(Shapes, MeasureWhatTheyWereAskedFor) {
  const std::pair<Mesh, Bounds> cases[] = {
      {BevelledBox({2, 1, 3}, 0.2f, kWhite), {{-1, -0.5f, -1.5f}, {1, 0.5f, 1.5f}}},
      {BevelledBox({2, 1, 3}, 0.2f, kWhite, 1), {{-1, -0.5f, -1.5f}, {1, 0.5f, 1.5f}}},
      {Cylinder(0.5f, 0.5f, 2, 0.05f, kWhite, {.sides = 4}), {{-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}}},
      {Sphere(1, kWhite, 8), {{-1, -1, -1}, {1, 1, 1}}},
      {Capsule(0.25f, 1, kWhite, 8), {{-0.25f, 0, -0.25f}, {0.25f, 1, 0.25f}}},
  };
  for (const auto& [mesh, expected] : cases) {
    const Bounds bounds = mesh.Measure();
    EXPECT_THAT(bounds.min, IsNear(expected.min));
    EXPECT_THAT(bounds.max, IsNear(expected.max));
  }
}

TEST(Shapes, TriangulatesConcaveOutlinesInEitherTurning) {
  // An L, whose inner corner a fan from the first point would cross.
  std::vector<Vec2> outline = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (int turning = 0; turning < 2; ++turning) {
    // Six corners make four triangles, hence 12 indices. SignedArea gives twice the area, so the
    // sum is halved: the L is 2 by 1 and 1 by 1, 3 in all. A triangle across the inner corner
    // would bring in ground outside the L and change the sum.
    const std::vector<uint32_t> triangles = Triangulate(outline);
    ASSERT_EQ(triangles.size(), 12u);
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
      area +=
          std::abs(SignedArea({outline[triangles[i]], outline[triangles[i + 1]], outline[triangles[i + 2]]}));
    }
    EXPECT_NEAR(area / 2, 3, 1e-4f);
    std::ranges::reverse(outline);
  }
}

// The strip divides into squares of 1 m, whose halves have no angle under 45 degrees, so the limit
// of 40 allows only cuts close to that. A triangle that ran the length of the strip would have an
// angle of about 6.
TEST(Shapes, TriangulatesWithoutSlivers) {
  // A strip ten times as long as it is wide, with a corner every metre: cutting ears in turn fans out from
  // one end into slivers the length of the strip.
  std::vector<Vec2> outline;
  for (int x = 0; x <= 10; ++x) outline.push_back({x, 0});
  for (int x = 10; x >= 0; --x) outline.push_back({x, 1});
  const std::vector<uint32_t> triangles = Triangulate(outline);
  float area = 0;
  float narrowest = 180;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vec2 corners[] = {outline[triangles[i]], outline[triangles[i + 1]], outline[triangles[i + 2]]};
    area += std::abs(SignedArea({corners[0], corners[1], corners[2]})) / 2;
    for (int k = 0; k < 3; ++k) {
      // The angle at a corner lies between the sides to the other two; a side without length has
      // no direction and is skipped.
      const Vec2 u = corners[(k + 1) % 3] - corners[k], v = corners[(k + 2) % 3] - corners[k];
      if (glm::length(u) * glm::length(v) == 0) continue;
      narrowest =
          std::min(narrowest, glm::degrees(std::acos(glm::dot(u, v) / (glm::length(u) * glm::length(v)))));
    }
  }
  EXPECT_NEAR(area, 10, 1e-4f);
  EXPECT_GT(narrowest, 40);
}

}  // namespace
}  // namespace squeeze::content
