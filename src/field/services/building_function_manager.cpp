/*
 * Routes a service number and option to the rule for that service, and keeps track of the one
 * screen that is open. ButtonBuildingUI remembers the keeper and picks the rule, which may ask
 * questions or call EnableBuildingFunction to open a screen. Each way of closing a service leads
 * to Disable, which shuts the screen and restores the field; the other closing methods add the
 * camera, the keeper's row, the back action or a sound before it.
 */
#include "field/services/building_function_manager.h"

#include "core/game_data_manager.h"
#include "engine/scene/object.h"
#include "field/area/area_manager.h"
#include "field/characters/character.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/services/building_function_base.h"
#include "field/services/service_field.h"
#include "field/services/service_tables.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/scene/game_field_manager.h"

namespace squeeze {

void BuildingFunctionManager::OnCreated() {
  _this = this;
  _bEnable = false;
}

void BuildingFunctionManager::OnEnabled() {
  // Whatever was open when the manager last went away is shut, without touching the music.
  for (const Ref<BuildingFunctionBase>& kind : _listBuildingFunction)
    if (kind) kind->Disable(true);
  // The kinds were shut directly, so the open one is forgotten here; otherwise a later Disable
  // would shut it a second time, with music.
  _scrBuildingFunction = nullptr;
  _bReserveGameUI = false;
}

void BuildingFunctionManager::ButtonBuildingUI(int iBuildingFunctionIndex, int iOption,
                                               Ref<Character> character) {
  // Null is allowed, for calls without a keeper. Disable uses the stored character later to turn
  // the keeper back.
  _character = character;
  CharacterPlayer* avatar = service_field::Avatar();
  if (character && avatar) character->TalkRotation(avatar->Self().Position());
  AudioManager::This().VolumeDown(false);
  switch (iBuildingFunctionIndex) {
    case service::kFruit:
    case service::kSugar:
    case service::kIce:
    case service::kDough:
    case service::kChocolate:
    case service::kCup:
    case service::kCream:
      BuyIngredient(iBuildingFunctionIndex, iOption);
      break;
    case service::kSlot1:
    case service::kSlot2:
      GeneralSlot(iBuildingFunctionIndex, iOption);
      break;
    case service::kHospital:
      Hospital(iOption);
      break;
    case service::kItemShop:
      ItemShop(iOption);
      break;
    case service::kAdCompany:
      AdCompany(iOption);
      break;
    case service::kInn:
      Inn(iOption);
      break;
    case service::kPort:
      Port(iOption);
      break;
    case service::kCashShop:
      CashShop(iOption);
      break;
    default:
      break;
  }
  if (character && GameFieldManager::_this) GameFieldManager::_this->InitCharacterDirection();
}

void BuildingFunctionManager::EnableBuildingFunction(int iBuildingFunctionIndex, int iOption) {
  _iBuildingFunctionIndex = iBuildingFunctionIndex;
  // The number indexes an array of 16, so service::kCount must not grow past that size. The number
  // is stored even when nothing opens.
  if (iBuildingFunctionIndex < 0 || iBuildingFunctionIndex >= service::kCount) return;
  const Ref<BuildingFunctionBase> kind = _listBuildingFunction[iBuildingFunctionIndex];
  if (!kind) return;
  // Recorded before Enable runs, because Enable may close the service at once, and Disable can
  // only shut what is recorded here.
  _scrBuildingFunction = kind;
  kind->Enable(iOption);
  // The kind may have closed itself at once.
  if (_scrBuildingFunction == kind && GameFieldManager::_this) GameFieldManager::_this->DisableJoystick();
}

void BuildingFunctionManager::Disable() {
  _bEnable = false;
  if (const Ref<BuildingFunctionBase> kind = _scrBuildingFunction) {
    // Cleared before the call, so that a screen which closes again from inside its own Disable
    // finds nothing open and cannot loop.
    _scrBuildingFunction = nullptr;
    kind->Disable(false);
  }
  if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
  // The HUD returns here only when someone reserved it, and each reservation counts for one
  // closing.
  if (_bReserveGameUI) {
    service_field::ShowHud(true);
    _bReserveGameUI = false;
  }
  // A departure sets _bSound so that the island track does not start over the voyage; the flag too
  // lasts for one closing.
  if (!_bSound) service_field::PlayIslandMusic();
  _bSound = false;
  service_field::RefreshQuestMarks();
  if (_character) {
    if (CharacterPlayer* avatar = service_field::Avatar()) avatar->TriggerEnter();
    _character->Direction(180);
  }
}

void BuildingFunctionManager::DisableBuildingUI() {
  if (CameraFollowManager::_this) CameraFollowManager::_this->CameraZoomOutForBuildingUIClose();
  if (GameFieldManager::_this) GameFieldManager::_this->DisableBuildingUI();
  Disable();
}

void BuildingFunctionManager::QuitButton() {
  if (BackManager::_this) BackManager::_this->ResetAction();
  service_field::DisablePlayerUI();
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  DisableBuildingUI();
}

void BuildingFunctionManager::ButtonDisable() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  Disable();
}

// Does not call Disable, so a service screen that is open stays open.
void BuildingFunctionManager::DisableBuildingUIClose() {
  if (GameFieldManager::_this) GameFieldManager::_this->DisableBuildingUI();
  service_field::DisablePlayerUI();
  if (CharacterPlayer* avatar = service_field::Avatar()) avatar->TriggerEnter();
}

void BuildingFunctionManager::StartStep(Routine routine) {
  // The running step is stopped first, so there is one step at a time and an older one cannot
  // close the service under the newer.
  _co.Stop();
  _co = Run(std::move(routine));
}

}  // namespace squeeze
