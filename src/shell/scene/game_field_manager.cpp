#include "shell/scene/game_field_manager.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "engine/scene/object.h"
#include "field/control/camera_follow_manager.h"
#include "field/services/building_function_manager.h"
#include "field/services/service_field.h"
#include "field/services/service_tables.h"
#include "shell/scene/game_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

struct ScriptStart {
  int iScriptIndex;
  int iSceneIndex;  // -1 from the start
};

// The innkeeper's and Kai's talk belong to Fruits Island; elsewhere they leave their services to speak.
constexpr int kHomeIslandTalk[] = {3181, 3191};

// The script that talking to the character starts, if any: the home island's innkeeper and shopkeeper greet
// only at home, and the nurse and the harbour master greet on Price Island by scripts of their own.
std::optional<ScriptStart> ScriptOf(const Character& character, int iAreaIndex) {
  const int script = character.GetScriptIndex();
  const int scene = character.GetSceneIndex() > 0 ? character.GetSceneIndex() : -1;
  if (script <= 0) return std::nullopt;
  // A stand keeper talks only on the islands whose story has written its lines yet.
  if (script >= GameEventManager::kIslandScripts && GameEventManager::_this &&
      !GameEventManager::_this->HasScript(script))
    return std::nullopt;
  if (std::ranges::find(kHomeIslandTalk, script) != std::end(kHomeIslandTalk)) {
    if (iAreaIndex != 0) return std::nullopt;
  } else if (script == 3581 && iAreaIndex != 1) {
    return ScriptStart{3582, 585};
  } else if (script == 3591 && iAreaIndex != 1) {
    return ScriptStart{3592, 586};
  }
  return ScriptStart{script, scene};
}

bool InHelicopter() {
  return GameDataManager::_this && GameDataManager::_this->GetUserInfoData()._bHelicopter;
}

}  // namespace

void GameFieldManager::HideFieldJoystick() {
  if (_goFieldJoystick) _goFieldJoystick->SetActive(false);
}

// Not in sell mode, where the camera watches the stand.
void GameFieldManager::Enable() {
  if (SellGameManager::_this && SellGameManager::_this->_bEnable) return;
  if (CameraFollowManager::_this && _scrCharacterPlayer)
    CameraFollowManager::_this->SetTargetMain(_scrCharacterPlayer->Self(), false);
}

void GameFieldManager::EnableJoystick() {
  HideFieldJoystick();
  if (_scrPlayerControl) _scrPlayerControl->EnableJoystick();
}

void GameFieldManager::DisableJoystick() {
  HideFieldJoystick();
  if (_scrPlayerControl) _scrPlayerControl->DisableJoystick();
}

void GameFieldManager::EnablePlayer(bool bEnable) {
  if (_scrCharacterPlayer) _scrCharacterPlayer->Self().SetActive(bEnable);
}

void GameFieldManager::EventCharacterNpc(Ref<Character> scrCharacter) {
  if (!scrCharacter) return;
  _scrCharacter = scrCharacter;
  _vecCharacterDirection = scrCharacter->Self().Angles();
  if (_scrCharacterPlayer) {
    scrCharacter->TalkRotation(_scrCharacterPlayer->Self().Position());
    _scrCharacterPlayer->TalkRotation(scrCharacter->Self().Position());
  }
  const std::optional<ScriptStart> script = ScriptOf(*scrCharacter, service_field::AreaIndex());
  if (script && GameManager::_this && GameEventManager::_this) {
    GameManager::_this->EventStartScriptIndex(script->iScriptIndex, script->iSceneIndex);
    return;
  }
  OpenService(*scrCharacter);
}

void GameFieldManager::OpenService(Character& character) {
  BuildingFunctionManager* services = BuildingFunctionManager::_this.Get();
  const int index = character.GetCharacterIndex();
  if (index == kInnKeeper || index == kAdvertisingKeeper) {
    if (services)
      services->ButtonBuildingUI(index == kInnKeeper ? service::kInn : service::kAdCompany, 0, &character);
    return;
  }
  const ServiceRow* row = FindServiceRow(index);
  if (!row) return;
  if (!InHelicopter() && _scrCharacterPlayer) {
    _scrCharacterPlayer->MoveEnd();
    _scrCharacterPlayer->StopMoveParticle();
    _scrCharacterPlayer->SetActiveAreaObjectInformationBoard(false);
    if (CameraFollowManager* camera = CameraFollowManager::_this.Get()) {
      camera->SetTargetMain(_scrCharacterPlayer->Self(), true);
      camera->CameraZoomOutForBuildingUIOpen();
    }
  }
  character.EnableBuildingUI(row->iService);
  // A keeper without its buttons shows no row, and leaves the player free.
  if (!services || !services->IsEnable()) return;
  DisableJoystick();
  // The item shop's keepers bring the HUD back through their buttons; the others' scripts show the
  // player's status and leave the HUD to come back when the service closes.
  if (row->iService != service::kItemShop) {
    service_field::EnablePlayerUI(row->iService);
    services->ReserveGameUI();
  }
}

void GameFieldManager::InitCharacterDirection() {
  if (_scrCharacter) _scrCharacter->Self().SetAngles(_vecCharacterDirection);
}

bool GameFieldManager::DisableBuildingUI() {
  if (!_scrCharacter) return false;
  _scrCharacter->DisableBuildingUI();
  return true;
}

void GameFieldManager::EnableBuildingUI(int iBuildingFunctionIndex) {
  if (_scrCharacter) _scrCharacter->EnableBuildingUI(iBuildingFunctionIndex);
}

void GameFieldManager::PlayerAction(int iPlayerAction, Action<> action) {
  if (_scrCharacterPlayer) _scrCharacterPlayer->StateAnimation(iPlayerAction, std::move(action));
}

}  // namespace squeeze
