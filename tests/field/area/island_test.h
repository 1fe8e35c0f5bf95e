#pragma once

#include <string>
#include <vector>

#include "core/rules/game_map_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "field/area/area_manager.h"
#include "field/area/area_object_manager.h"
#include "field/objects/area_objects.h"
#include "field/stand/area_sell_point.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {

// A new game in the game scene's managers, and small islands to load: each has `stands` stands and an
// option-keeping shipyard per entry of `objects`.
class IslandTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    Object& managers = Root().AddChild("managers");
    profile = &managers.Add<UserInfoManager>();
    managers.Add<GameMapDataManager>();
    managers.Add<EventCharacterManager>();
    areas = &managers.Add<AreaManager>();
    Step();
  }

  // Registers the scene of that area as a small island.
  void MakeIsland(int area, int stands, int objects) {
    Scenes::Register(areas->GetSceneName(area), [stands, objects](Object& root) {
      Object& land = root.AddChild("registry");
      AreaObjectManager& registry = land.Add<AreaObjectManager>();
      for (int i = 0; i < stands; ++i) {
        AreaSellPoint& stand = land.AddChild("stand" + std::to_string(i)).Add<AreaSellPoint>();
        stand._iSellPointIndex = i;
        stand._iSellPointNumber = 900 + i;
        stand._goUi = land.AddChild("label" + std::to_string(i));
        registry._listSellPoint.push_back(&stand);
      }
      for (int i = 0; i < objects; ++i)
        registry._listAreaObjectBase.push_back(&land.AddChild("object").Add<AreaObjectPriceShipyard>());
    });
  }

  // Loads that area and waits until its completion action has run; how many steps that took.
  int LoadAndWait(int area, bool fade = false) {
    bool done = false;
    areas->Load(fade, area, {this, [&] { done = true; }}, false);
    return StepUntil([&] { return done; }, 120);
  }

  UserInfoManager* profile = nullptr;
  AreaManager* areas = nullptr;
};

}  // namespace squeeze
