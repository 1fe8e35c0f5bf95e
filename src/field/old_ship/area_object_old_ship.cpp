/*
 * Guards the way into the old ship's wreck: map options and the state of the quest decide whether
 * its trigger works, the trigger shows the button, and the button asks the ship's manager to start
 * the visit. The quest state is read afresh each time, so an option set earlier does not outvote
 * it.
 */
#include "field/old_ship/area_object_old_ship.h"

#include "core/game_data_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "field/characters/character_player.h"
#include "field/objects/pop_in_button.h"
#include "field/old_ship/fruit_old_ship_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "shell/hud/main_00.h"
#include "story/effects/cut_in_manager.h"

namespace squeeze {
namespace {

// Only the proceeding state counts; a missing entry, or a quest already accomplished, gives false.
bool IsQuestUnderWay() {
  const QuestData* quest =
      GameDataManager::_this ? GameDataManager::_this->GetQuestData(AreaObjectOldShip::kQuest) : nullptr;
  return quest && quest->_eQuestState == E_QUEST_STATE::_4_PROCEEDING;
}

}  // namespace

void AreaObjectOldShip::OnStart() {
  if (!_goButton) return;
  _vecButtonSize = _goButton->LocalScale();
  PopInButton::Hide(*_goButton);
}

void AreaObjectOldShip::SetMapOption(int iMapOption) {
  _iMapOption = iMapOption;
  switch (iMapOption) {
    case 0:
      // Outside the quest, option 0 changes neither the object nor its trigger.
      if (!IsQuestUnderWay()) return;
      Self().SetActive(true);
      TriggerEnable(true);
      return;
    case 1:
      Self().SetActive(false);
      return;
    case 2:
      // After use, the trigger stays on only while the quest still runs.
      TriggerEnable(IsQuestUnderWay());
      return;
    default:
      return;
  }
}

void AreaObjectOldShip::TriggerEnable(bool bEnable) {
  if (_col) _col->SetEnabled(bEnable);
}

void AreaObjectOldShip::OnTriggerEnter(Collider& other) {
  if (!CharacterPlayer::IsAvatar(other)) return;
  // Without the ship's manager the diary counts as not found, so the button may still show.
  const bool found = FruitOldShipManager::_this && FruitOldShipManager::_this->GetCaptainsDiary();
  if (_goButton && !found && IsQuestUnderWay()) PopInButton::Show(*_goButton, _vecButtonSize);
}

void AreaObjectOldShip::OnTriggerExit(Collider& other) {
  if (_goButton && CharacterPlayer::IsAvatar(other)) PopInButton::Hide(*_goButton);
}

void AreaObjectOldShip::ButtonOldShip() {
  // The button itself is on the interface, so a press always lies over it: what counts is a main-screen
  // menu being open.
  if (CutInManager::IsCutIn() || MiniGameManager::IsEnable()) return;
  if (main_00::_this && main_00::_this->IsGameUI()) return;
  FruitOldShipManager* ship = FruitOldShipManager::_this.Get();
  // The manager refuses a second entry by itself, so a repeated press during the fade does
  // nothing.
  if (ship && !ship->GetCaptainsDiary()) ship->FruitOldShipIn();
}

}  // namespace squeeze
