/*
 * Switches the island between its everyday state and selling, and charges HP while selling goes
 * on. Enable hides the sell points, the cast and the avatar, then brings in the seller and the
 * customers; Disable undoes this. OnUpdate counts time between the two, except in a tutorial.
 */
#include "stands/sell/sell_game_manager.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/sell/sell_customer_manager.h"
#include "stands/sell/sell_player_manager.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

void HideAvatar(bool bHide) {
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  if (!cast || !cast->_player) return;
  if (const Ref<CharacterPlayer> avatar = cast->_player->Self().Find<CharacterPlayer>()) avatar->Hide(bHide);
}

bool RidingHelicopter() {
  GameDataManager* data = GameDataManager::_this.Get();
  return data && data->GetUserInfoData()._bHelicopter;
}

}  // namespace

void SellGameManager::Enable(bool bTutorial, int iPositionIndex, int iGameIndex) {
  if (AreaManager* areas = AreaManager::_this.Get()) areas->HideSellPoint(true);
  if (EventCharacterManager* cast = EventCharacterManager::_this.Get()) {
    // The customer manager reads this list of characters when it is enabled below, so it has to be
    // made first.
    cast->SetEnableCharacterIndex();
    cast->CharacterHide(true);
  }
  _bEnable = true;
  _bTutorial = bTutorial;
  _fTimer = 0;
  // The seller comes before the customers, who take their places from it.
  if (SellPlayerManager* seller = SellPlayerManager::_this.Get()) seller->Enable(iPositionIndex);
  if (SellCustomerManager* customers = SellCustomerManager::_this.Get()) customers->Enable();
  HideAvatar(true);
  if (!bTutorial)
    if (InventoryManager* inventory = InventoryManager::_this.Get())
      inventory->EnableIngredient(true, iGameIndex);
}

void SellGameManager::Disable() {
  if (AreaManager* areas = AreaManager::_this.Get()) areas->HideSellPoint(false);
  if (EventCharacterManager* cast = EventCharacterManager::_this.Get()) cast->CharacterHide(false);
  // A player in the helicopter stays hidden after the game ends.
  if (!RidingHelicopter()) HideAvatar(false);
  _bEnable = false;
  _fTimer = 0;
  if (SellPlayerManager* seller = SellPlayerManager::_this.Get()) seller->Disable();
  if (SellCustomerManager* customers = SellCustomerManager::_this.Get()) customers->Disable();
  // _bTutorial still holds what Enable was given, so the gauge is switched off just where it was
  // switched on.
  if (!_bTutorial)
    if (InventoryManager* inventory = InventoryManager::_this.Get()) inventory->EnableIngredient(false, -1);
}

void SellGameManager::OnUpdate() {
  if (!_bEnable || _bTutorial) return;
  _fTimer += Time::Delta();
  if (_fTimer < _fTimerMax) return;
  // One point a step at most: a long step leaves the rest of its time for the next.
  _fTimer -= _fTimerMax;
  UserInfoManager* user = UserInfoManager::_this.Get();
  if (!user) return;
  user->UseHP(-1);
  // Asked after the point is taken, so the stand hears of the shortage in the same step.
  if (!user->IsHp(0))
    if (MainGameExitManager* exit = MainGameExitManager::_this.Get()) exit->ShortageHP();
}

}  // namespace squeeze
