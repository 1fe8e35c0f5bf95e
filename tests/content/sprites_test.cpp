/*
 * Writes small pictures and sprites.txt lists into a temporary content folder, runs the sprite
 * jobs over it and inspects what lands in the resources folder. On success that is a catalogue of
 * frames plus a PNG page per scale, and the frames' uv rectangles are used to look up texels on
 * the page. On failure the list of mistakes from Compile is checked instead. Files stay between
 * two compiles of one test, so a later step rewrites just what it changes.
 */
#include "content/sprites.h"

#include "engine/base/pack.h"
#include "engine/render/sprite_catalog.h"
#include "islands/island_table.h"
#include "support/engine_test.h"

namespace squeeze::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="red"/></svg>)";

class Sprites : public testing::Test {
 protected:
  // These helpers return void because ASSERT_TRUE can be used in no other kind of function.
  void Write(const std::string& file, const std::string& text) {
    const Path path = content.Get() / "sprites" / file;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(WriteFileSafely(path, text));
  }

  void WriteContent(const std::string& file, const std::string& text) {
    const Path path = content.Get() / file;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(WriteFileSafely(path, text));
  }

  // Builds from scratch on the folders as they are now. AddSpriteJobs runs inside Try, and the
  // list that Run returns is empty when nothing went wrong.
  std::vector<std::string> Compile() {
    Build build(content.Get(), resources.Get());
    build.Try([&] { AddSpriteJobs(build); });
    return build.Run();
  }

  TemporaryFolder content;
  TemporaryFolder resources;
};

TEST_F(Sprites, BakeAPageAtEachScaleWithTheirBordersAndEmoji) {
  Write("ui/box.svg", kSquare);
  Write("ui/sprites.txt", "slice box 10 5 10 5\nemoji berry 🍓 size=32\nemoji boxed 🍓 on=box\n");
  ASSERT_THAT(Compile(), testing::IsEmpty());

  const auto catalog = Unpack<SpriteCatalog>(*ReadFile(resources.Get() / "Sprites/catalog.bin"));
  ASSERT_EQ(catalog.frames.size(), 3u);
  const SpriteFrame& box = *catalog.Find("ui/box");
  EXPECT_EQ(box.size, Vec2(40, 30));
  EXPECT_EQ(box.border, Vec4(10, 5, 10, 5));
  EXPECT_EQ(catalog.Find("ui/berry")->size.y, 32);
  const Image normal = Image::FromPng(*ReadFile(resources.Get() / "Sprites/ui@1.png"));
  const Image sharp = Image::FromPng(*ReadFile(resources.Get() / "Sprites/ui@2.png"));
  EXPECT_EQ(sharp.size, normal.size * SpriteCatalog::kSharpScale);
  // A uv runs from 0 to 1 across the page, so multiplying by the page size gives the texel in the
  // middle of the box.
  const Pixels inside = glm::round(box.uv.Centre() * Vec2(normal.size));
  EXPECT_EQ(normal.At(inside.x, inside.y), Rgba(255, 0, 0, 255));
  // On a plate an emoji takes the plate's size, and the plate shows around it.
  const SpriteFrame& boxed = *catalog.Find("ui/boxed");
  EXPECT_EQ(boxed.size, Vec2(40, 30));
  // One texel in from the frame's corner is still on the frame but clear of the emoji, so the red
  // of box.svg must show there.
  const Pixels corner = Pixels(glm::round(boxed.uv.min * Vec2(normal.size))) + Pixels(1, 1);
  EXPECT_EQ(normal.At(corner.x, corner.y), Rgba(255, 0, 0, 255));
}

TEST_F(Sprites, MistakesNameTheirFileAndLine) {
  Write("ui/box.svg", kSquare);
  Write("ui/broken.svg", "<svg");
  Write("ui/sprites.txt", "slice box 10 5 10 5\nslice ghost 1 1 1 1\nslice box 30 0 30 0\nsparkle x\n");
  const std::vector<std::string> mistakes = Compile();
  ASSERT_EQ(mistakes.size(), 1u);
  EXPECT_THAT(mistakes[0], testing::MatchesRegex(".*broken.svg:1: this is not a picture.*"));

  std::filesystem::remove(content.Get() / "sprites/ui/broken.svg");
  EXPECT_THAT(Compile(), ElementsAre(HasSubstr("sprites.txt:2: there is no picture ghost.svg here")));
  // The first and third borders add up to 30 + 30 = 60, more than the 40 of the picture's width.
  Write("ui/sprites.txt", "slice box 30 0 30 0\n");
  EXPECT_THAT(Compile(),
              ElementsAre(HasSubstr("sprites.txt:1: the borders are wider than the 40 x 30 picture")));
  Write("ui/sprites.txt", "emoji berry 🍓 on=plate\n");
  EXPECT_THAT(Compile(), ElementsAre(HasSubstr("sprites.txt:1: there is no picture plate.svg here")));
  Write("ui/sprites.txt", "sparkle x\n");
  EXPECT_THAT(Compile(),
              ElementsAre(HasSubstr("sprites.txt:1: \"sparkle\" is neither slice, emoji nor island")));
}

TEST_F(Sprites, AnIslandIsDrawnFromAboveOverTheSeaNorthUp) {
  // A square island of 20 m whose northern half is lawn, and one that is not there.
  WriteContent("palette.txt",
               "grass 74C64A\ngrass_light 74C64A\nsand FADF9E\nsand_light FADF9E\n"
               "sand_wet EBCB8E\npath F0CF90\ncobble FCEBC4\n");
  // The shore reaches 10 m from the centre each way, and the grass covers y from 1 to 9, the
  // northern half.
  WriteContent("islands/Isle.txt",
               "shore round=0 -10,-10 10,-10 10,10 -10,10\ngrass round=0 -9,1 9,1 9,9 -9,9\n");
  Write("map/sprites.txt", "island isle Isle\n");
  ASSERT_THAT(Compile(), testing::IsEmpty());
  const auto catalog = Unpack<SpriteCatalog>(*ReadFile(resources.Get() / "Sprites/catalog.bin"));
  const SpriteFrame& isle = *catalog.Find("map/isle");
  // Both axes must have the same scale, or the island would be stretched on the map.
  EXPECT_EQ(isle.size / IslandTable::kMapPictureExtent, Vec2(isle.size.x / IslandTable::kMapPictureExtent.x));
  const Image page = Image::FromPng(*ReadFile(resources.Get() / "Sprites/map@1.png"));
  // A ground point's texel on the page, with +z up.
  const auto at = [&](Vec2 ground) {
    // The extent is centred on the origin, so ground / extent runs from -0.5 to 0.5 and adding 0.5
    // makes it a share of the picture. The y is negated because image rows count downwards: the
    // point (0, 5) gets a share below 0.5, in the upper half.
    const Vec2 share = (ground / IslandTable::kMapPictureExtent) * Vec2(1, -1) + 0.5f;
    const Pixels texel = glm::floor((isle.uv.min + (isle.uv.max - isle.uv.min) * share) * Vec2(page.size));
    return page.At(texel.x, texel.y);
  };
  // The points lie on the grass, on the shore south of the grass, and well outside the shore.
  const Rgba lawn = at({0, 5}), beach = at({0, -5}), sea = at({0, -40});
  EXPECT_GT(lawn.g, lawn.r);
  EXPECT_GT(beach.r, beach.b);
  EXPECT_GT(sea.b, sea.r);

  Write("map/sprites.txt", "island gone Nowhere\n");
  EXPECT_THAT(Compile(), ElementsAre(HasSubstr("sprites.txt:1: there is no island Nowhere")));
}

}  // namespace
}  // namespace squeeze::content
