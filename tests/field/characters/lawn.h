/*
 * Gives tests a flat, walkable lawn and a character manager to go with it. SetUp puts the baked
 * navigation data and a collider on one ground object and points the manager's layer mask at that
 * object's layer.
 */
#pragma once

#include "content/navigation_bake.h"
#include "core/save/save_test.h"
#include "engine/base/pack.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation_data.h"
#include "engine/physics/collider.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {

// A square lawn, 200 on a side and 0.4 above the sea, with an island's cast standing on it.
class LawnTest : public SaveTest {
 protected:
  static constexpr int kGround = 15;
  static constexpr float kLawn = 0.4f;

  void SetUp() override {
    SaveTest::SetUp();
    // Static, so the lawn is baked once and shared by later tests in the same run.
    static const std::shared_ptr<const NavigationData> lawn = Bake();
    Object& ground = Root().AddChild("ground");
    ground.SetLayer(kGround);
    ground.Add<NavSurface>(lawn);
    // One unit thick and centred at 0.4 - 0.5 = -0.1, so its top lies at 0.4, level with the baked
    // mesh.
    ground.Add<BoxCollider>(Vec3(200, 1, 200), Vec3(0, kLawn - 0.5f, 0));
    Object& stage = Root().AddChild("cast");
    cast = &stage.Add<EventCharacterManager>();
    cast->_layerMask = MaskOf(kGround);
    cast->_transformTarget = &stage.AddChild("target");
    // Gives slots 0 to 78, so 78 is the highest index in range.
    cast->_listCharacter.resize(79);
  }

  static std::shared_ptr<const NavigationData> Bake() {
    Mesh mesh;
    for (const Vec2& corner : {Vec2(-100, -100), Vec2(-100, 100), Vec2(100, 100), Vec2(100, -100)})
      mesh.vertices.push_back({AtHeight(corner, kLawn), kUp});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return std::make_shared<const NavigationData>(
        Unpack<NavigationData>(content::BakeNavigation(mesh, {}, {}, {"lawn.island", 1})));
  }

  EventCharacterManager* cast = nullptr;
};

}  // namespace squeeze
