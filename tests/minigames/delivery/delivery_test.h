#pragma once

#include "core/tables/excel_data_manager.h"
#include "minigames/delivery/delivery_scene.h"
#include "minigames/delivery/mini_game_delivery_building.h"
#include "minigames/delivery/mini_game_delivery_car.h"
#include "minigames/delivery/mini_game_delivery_data_manager.h"
#include "minigames/delivery/mini_game_delivery_finish_manager.h"
#include "minigames/delivery/mini_game_delivery_map_manager.h"
#include "minigames/delivery/mini_game_delivery_track.h"
#include "minigames/delivery/mini_game_delivery_ui_manager.h"
#include "minigames/minigame_data_manager.h"
#include "support/engine_test.h"

namespace squeeze {

// The delivery town on a save at level 1 whose first run was played: its first town, and play under way once
// the banner has gone.
class DeliveryTest : public EngineTest {
 protected:
  void SetUp() override {
    records = &Root().AddChild("records").Add<MinigameDataManager>();
    Restart(1);
  }

  // The town opened afresh on a save at that level.
  void Restart(int iLevel) {
    if (const Ref<Object> old = Root().FindChild("delivery")) old->Destroy();
    Step();
    records->GetDeliveryData()._iLevel = iLevel;
    records->GetDeliveryData()._bTutorial = true;
    // Built as the scene is, before any of it hears of its creation.
    Root().Spawn("delivery", BuildDeliveryScene);
    StepUntil(
        [] { return MiniGameDeliveryUIManager::_this && MiniGameDeliveryUIManager::_this->IsStartGame(); });
    data = MiniGameDeliveryDataManager::_this.Get();
    orders = MiniGameDeliveryOrderManager::_this.Get();
    cars = MiniGameDeliveryCarManager::_this.Get();
    screen = MiniGameDeliveryUIManager::_this.Get();
  }

  // Plays on that town, its road and houses handed to the game as the start does.
  void UseTown(int iMap) {
    // The orders placed so far are taken back, with their lapses.
    for (const Ref<MiniGameDeliveryBuilding>& house : orders->_listBuilding)
      if (house->_eOrderType != MiniGameDeliveryBuilding::EMPTY) house->DisableOrder();
    MiniGameDeliveryMapManager::_this->LoadMap(iMap);
    MiniGameDeliveryTrackManager::_this->InitGame();
    orders->InitGame();
    // No new orders meanwhile, and no end to the game: the test places its own orders and takes its time.
    orders->StopRoutines();
    MiniGameDeliveryFinishManager::_this->_fLimitTime = 1e6f;
  }

  MiniGameDeliveryBuilding& House(int index) { return *orders->_listBuilding.at(index); }

  // Sends a truck and lets it drive until it is off the road; false if it never left it.
  bool Drive(MiniGameDeliveryCarManager::DELTYPE eType) {
    MiniGameDeliveryCar* car = cars->CreateCar(eType);
    if (!car) return false;
    const Ref<MiniGameDeliveryCar> truck = car;
    for (int step = 0; step < 60 * 40; ++step) {
      if (!truck || truck->_bDestroy) return true;
      Step();
    }
    return false;
  }

  ExcelDataManager texts{Language::English};
  MinigameDataManager* records = nullptr;
  MiniGameDeliveryDataManager* data = nullptr;
  MiniGameDeliveryOrderManager* orders = nullptr;
  MiniGameDeliveryCarManager* cars = nullptr;
  MiniGameDeliveryUIManager* screen = nullptr;
};

}  // namespace squeeze
