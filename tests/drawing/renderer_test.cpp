#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_catalog.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class RendererTest : public EngineTest {
 protected:
  std::unique_ptr<Window> window = Window::OpenOffscreen({kScreenWidth, kScreenHeight});
  Renderer renderer{*window};
};

TEST_F(RendererTest, ACameraWithNothingToShowDrawsTheSkyAtEveryLevel) {
  Root().AddChild("camera").Add<Camera>();
  Step();
  for (int level = Graphics::kLowest; level <= Graphics::kHighest; ++level) {
    Graphics::SetLevel(level);
    // Twice: the first frame of a level makes what the later ones keep.
    for (int frame = 0; frame < 2; ++frame) {
      const Image picture = renderer.Capture();
      ASSERT_EQ(picture.size, Pixels(kScreenWidth, kScreenHeight));
      EXPECT_EQ(picture.At(360, 640), picture.At(10, 10)) << "level " << level;
    }
  }
}

// A minimap's camera draws into its part of the picture alone, over the main one, and never becomes the main
// camera; without a size it draws nowhere.
TEST_F(RendererTest, ACameraWithAnInsetDrawsOnlyThereAndIsNeverTheMainOne) {
  Camera& main = Root().AddChild("camera").Add<Camera>();
  Camera& inset = Root().AddChild("minimap").Add<Camera>();
  inset.inset = Camera::Inset{{-200, 300}, {100, 100}};
  Step();
  EXPECT_EQ(Camera::Main().Get(), &main);
  const Image picture = renderer.Capture();
  const Rgba sky = picture.At(600, 1000);
  EXPECT_NE(picture.At(160, 340), sky);       // the inset's middle, (-200, 300) from the screen's
  EXPECT_EQ(picture.At(160, 340 + 60), sky);  // below its lower edge
  EXPECT_EQ(picture.At(160 + 60, 340), sky);  // beside its right edge
  inset.inset = Camera::Inset{};
  EXPECT_EQ(renderer.Capture().At(160, 340), sky);
  EXPECT_EQ(Camera::Main().Get(), &main);
}

// A window wider than the screen draws the sharp pages, twice as large. The talk portraits' page was too tall
// for GL there, and every portrait came out a black box.
TEST_F(EngineTest, OnADenseDisplayEveryPageOfSpritesDraws) {
  const std::unique_ptr<Window> dense = Window::OpenOffscreen(
      {kScreenWidth * SpriteCatalog::kSharpScale, kScreenHeight * SpriteCatalog::kSharpScale});
  Renderer renderer(*dense);
  Root().AddChild("camera").Add<Camera>();
  Object& screen = Root().AddChild("screen");
  screen.Add<ui::Canvas>();
  // The first sprite of each page, one at a time, in the middle of the screen.
  std::vector<const SpriteFrame*> firsts;
  for (const SpriteFrame& frame : SpriteCatalog::Get()->frames)
    if (std::ranges::none_of(firsts, [&](const SpriteFrame* seen) { return seen->page == frame.page; }))
      firsts.push_back(&frame);
  ASSERT_GT(firsts.size(), 1u);
  const Image sky = renderer.Capture();
  for (const SpriteFrame* frame : firsts) {
    Object& shown = screen.AddChild(frame->name);
    shown.Add<ui::Sprite>(frame->name).MakeNaturalSize();
    Step();
    renderer.Capture();
    EXPECT_TRUE(TakeFaults().empty()) << frame->page;
    shown.Destroy();
    Step();
  }
  // And the portrait itself: its face, not a black box.
  screen.AddChild("portrait").Add<ui::Sprite>("story/img_storyc_00").MakeNaturalSize();
  Step();
  const Rgba face = renderer.Capture().At(kScreenWidth, kScreenHeight);
  EXPECT_GT(face.r, 200) << "the portrait shows black";
  EXPECT_NE(face, sky.At(kScreenWidth, kScreenHeight));
}

}  // namespace
}  // namespace squeeze
