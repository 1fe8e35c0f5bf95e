#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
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

}  // namespace
}  // namespace squeeze
