/*
 * Brings the delivery game up in order and turns taps on the town into gate swings. InitGame
 * prepares the managers from the level data, and PlayGame then starts the orders, the screen and
 * the time limit. The managers are reached through their _this references and skipped when absent,
 * so a scene with only some of them still starts. The touch component works on its own and asks
 * the UI manager whether the run is on.
 */
#include "minigames/delivery/mini_game_delivery_start_manager.h"

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/ui/touch_router.h"
#include "minigames/delivery/mini_game_delivery_building.h"
#include "minigames/delivery/mini_game_delivery_car.h"
#include "minigames/delivery/mini_game_delivery_data_manager.h"
#include "minigames/delivery/mini_game_delivery_finish_manager.h"
#include "minigames/delivery/mini_game_delivery_map_manager.h"
#include "minigames/delivery/mini_game_delivery_track.h"
#include "minigames/delivery/mini_game_delivery_ui_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/menus/game_menu_manager.h"

namespace squeeze {

MiniGameDeliveryStartManager::MiniGameDeliveryStartManager()
    : MinigameStartManager(MiniGameManager::kDelivery) {}

void MiniGameDeliveryStartManager::OnCreated() {
  MinigameStartManager::OnCreated();
  _this = this;
}

void MiniGameDeliveryStartManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
  MinigameStartManager::OnDestroyed();
}

void MiniGameDeliveryStartManager::InitGame() {
  Show(_goStart, false);
  MiniGameDeliveryDataManager* data = MiniGameDeliveryDataManager::_this.Get();
  // The data comes first because the town number below and the screen's limits are read from it.
  if (data) data->InitGame();
  const int map = data ? data->GetData()._iMap : 1;
  // LoadMap sets _transTrack, which the track manager's InitGame walks; swapped, the road would be
  // read from the old town or from none.
  if (MiniGameDeliveryMapManager::_this) MiniGameDeliveryMapManager::_this->LoadMap(map);
  if (MiniGameDeliveryTrackManager::_this) MiniGameDeliveryTrackManager::_this->InitGame();
  if (MiniGameDeliveryCarManager::_this) MiniGameDeliveryCarManager::_this->InitGame(map);
  if (MiniGameDeliveryOrderManager::_this) MiniGameDeliveryOrderManager::_this->InitGame();
  if (MiniGameDeliveryUIManager::_this) MiniGameDeliveryUIManager::_this->InitGame();
  if (MiniGameDeliveryFinishManager::_this) MiniGameDeliveryFinishManager::_this->InitGame();
  // The island's side panels came back with the end of Rita's talk; the town has its own screen. The way
  // back to the island shows them again.
  if (GameMenuManager::_this) GameMenuManager::_this->DisableGameUI();
  AudioManager::This().StopMusic();
}

void MiniGameDeliveryStartManager::PlayGame() {
  if (MiniGameDeliveryOrderManager::_this) MiniGameDeliveryOrderManager::_this->StartGame();
  if (MiniGameDeliveryUIManager::_this) MiniGameDeliveryUIManager::_this->StartGame();
  if (MiniGameDeliveryFinishManager::_this) MiniGameDeliveryFinishManager::_this->StartGame();
}

Action<> MiniGameDeliveryStartManager::BackAction() {
  // With no screen there is no pause to open, so back gets an empty action.
  if (!MiniGameDeliveryUIManager::_this) return {};
  return {MiniGameDeliveryUIManager::_this.Get(), &MiniGameDeliveryUIManager::ButtonBack};
}

// ---- Taps on the town

void MiniGameDeliveryTouch::OnUpdate() {
  if (Input::WasPressed()) {
    // A touch that lands on the screen's buttons is theirs.
    _bPressed = !ui::TouchRouter::IsPointerOverWidget();
    _vec2Press = Input::Pointer();
    return;
  }
  // A release counts only after a press that began on the town; one that began on a widget left
  // _bPressed false.
  if (!Input::WasReleased() || !_bPressed) return;
  _bPressed = false;
  // A pointer that moved further than the drag threshold was dragging, not tapping.
  if (glm::distance(Input::Pointer(), _vec2Press) > ui::TouchRouter::kDragThreshold) return;
  const MiniGameDeliveryUIManager* screen = MiniGameDeliveryUIManager::_this.Get();
  if (!screen || !screen->IsPlaying()) return;
  // The ray goes through the press point, not the release point, and looks at the house layer
  // alone.
  const std::optional<RayHit> hit = Physics::Pick(_vec2Press, MaskOf(kLayerHouse));
  if (!hit || !hit->object) return;
  // A hit that belongs to a house ends here even if that house has no gate, so the lookup below
  // serves gates found outside a house.
  if (const Ref<MiniGameDeliveryBuilding> house = hit->object->FindAbove<MiniGameDeliveryBuilding>()) {
    if (house->_scrEnter) house->_scrEnter->TurnTest();
    return;
  }
  if (const Ref<MiniGameDeliveryEnter> gate = hit->object->FindAbove<MiniGameDeliveryEnter>())
    gate->TurnTest();
}

}  // namespace squeeze
