#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/island_view.h"
#include "engine/render/model_view.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class WorldPainterTest : public EngineTest {
 protected:
  // The picture's pixel where a point of the world shows.
  Rgba PixelAt(const Image& picture, const Vec3& point) const {
    const Vec3 seen = camera.ToScreen(point);
    return picture.At(static_cast<int>(kScreenWidth / 2 + seen.x),
                      static_cast<int>(kScreenHeight / 2 - seen.y));
  }

  std::unique_ptr<Window> window = Window::OpenOffscreen({kScreenWidth, kScreenHeight});
  Renderer renderer{*window};
  IslandView& island = IslandView::AddTo(Root().AddChild("island"), "first");
  Camera& camera = Root().AddChild("camera").Add<Camera>();
};

// Scenery is drawn merged and its shadows kept, so what changes in it must be noticed.
TEST_F(WorldPainterTest, SceneryThatMovesOrGoesIsDrawnAnew) {
  Object& stand = *island.Self().FindChild("juice_stand");
  const Vec3 home = stand.Position();
  // The front of its counter, which faces the camera.
  const Vec3 counter = home + Vec3(0.3f, 0.6f, -0.6f);
  IslandView::Frame(camera, stand.Position());
  Step();
  for (int level = Graphics::kLowest; level <= Graphics::kHighest; ++level) {
    Graphics::SetLevel(level);
    stand.SetActive(true);
    stand.SetPosition(home);
    const Rgba shown = PixelAt(renderer.Capture(), counter);
    stand.SetPosition(stand.Position() + Vec3(0, 0, 60));
    const Rgba moved = PixelAt(renderer.Capture(), counter);
    EXPECT_NE(moved, shown) << "level " << level << ": the stand still shows where it was";
    stand.SetPosition(home);
    EXPECT_EQ(PixelAt(renderer.Capture(), counter), shown) << "level " << level << ": back in its place";
    stand.SetActive(false);
    EXPECT_NE(PixelAt(renderer.Capture(), counter), shown) << "level " << level << ": hidden";
  }
}

// The ground's shade is worked out once from the kept shadow map, so it too must follow the scenery, and come
// back with a level that shows shadows.
TEST_F(WorldPainterTest, TheGroundsShadeFollowsTheScenery) {
  Object& stand = *island.Self().FindChild("juice_stand");
  const Vec3 home = stand.Position();
  IslandView::Frame(camera, home);
  Step();
  // Where the stand itself shows, with a margin for its smoothed edges.
  Rect own;
  const Bounds rest = Transformed(stand.Get<ModelView>().GetModel()->Flatten().Measure(), stand.Matrix());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 seen =
        camera.ToScreen({corner & 1 ? rest.max.x : rest.min.x, corner & 2 ? rest.max.y : rest.min.y,
                         corner & 4 ? rest.max.z : rest.min.z});
    own.Include({kScreenWidth / 2 + seen.x, kScreenHeight / 2 - seen.y});
  }
  own = {own.min - 4.f, own.max + 4.f};
  const auto changedAround = [&](const Image& before, const Image& after) {
    int changed = 0;
    for (int y = 0; y < before.size.y; ++y) {
      for (int x = 0; x < before.size.x; ++x) {
        changed += !own.Contains(Vec2(x, y)) && before.At(x, y) != after.At(x, y);
      }
    }
    return changed;
  };
  for (const int level : {1, 2}) {
    Graphics::SetLevel(level);
    stand.SetPosition(home);
    const Image shaded = renderer.Capture();
    Graphics::SetLevel(Graphics::kLowest);
    renderer.Capture();
    Graphics::SetLevel(level);
    EXPECT_EQ(changedAround(shaded, renderer.Capture()), 0) << "level " << level << ": after one without";
    stand.SetPosition(home + Vec3(0, 0, 60));
    EXPECT_GT(changedAround(shaded, renderer.Capture()), 1000) << "level " << level << ": its shadow stayed";
    stand.SetPosition(home);
    EXPECT_EQ(changedAround(shaded, renderer.Capture()), 0) << "level " << level << ": back in its place";
  }
}

}  // namespace
}  // namespace squeeze
