#pragma once

#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "field/area/island_scene.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_player.h"
#include "ocean/ocean_scene.h"

namespace squeeze {

// The sea of a new game as the port loads it, with the first ship out of Price Island and Fruits Island
// found.
class SeaTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    RegisterIslandScenes();
    data->InitGameData();
    data->GetGameData()._listOcean = {0, 1};
    data->GetGameData()._bOceanFirst = true;
    data->GetGameData()._iAreaIndex = 1;
    BuildOceanScene(Root().AddChild("sea"));
    Step(2);
    ocean = OceanManager::_this.Get();
    ship = OceanPlayer::_this.Get();
  }

  // The ship is putting in, or the sea is gone already for the island.
  static bool Leaving() { return !OceanManager::_this || OceanManager::_this->IsLeaving(); }

  ExcelDataManager texts{Language::English};
  OceanManager* ocean = nullptr;
  OceanPlayer* ship = nullptr;
};

}  // namespace squeeze
