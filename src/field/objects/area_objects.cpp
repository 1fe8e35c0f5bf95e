/*
 * Turns map options into what the island shows and bars: each kind's SetMapOption switches models,
 * colliders, obstacles or its whole object. Bridge and fence apply their state again when they are
 * enabled, so a stored option outlives a spell of being switched off. The Sphinx and the harbour
 * ship follow live game state or the player's profile instead. Component references may be unset,
 * and Switch passes over those.
 */
#include "field/objects/area_objects.h"

#include "core/game_data_manager.h"
#include "core/rules/game_map_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "field/objects/pop_in_button.h"
#include "field/stand/area_sell_point.h"
#include "minigames/frame/mini_game_manager.h"
#include "shell/scene/game_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

template <class T>
void Switch(const Ref<T>& component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

// Missing save data or a quest without an entry counts as not complete.
bool IsQuestComplete(int iQuestIndex) {
  if (!GameDataManager::_this) return false;
  const QuestData* quest = GameDataManager::_this->GetQuestData(iQuestIndex);
  return quest && quest->_eQuestState == E_QUEST_STATE::_3_COMPLETE;
}

}  // namespace

// ---- Bridge

void AreaObjectBridge::SetMapOption(int iMapOption) {
  _iMapOption = iMapOption;
  // Option 0 is only stored here; OnEnabled is what applies the broken look.
  if (iMapOption != 1 && iMapOption != 2) return;
  Apply(iMapOption);
  // Kept out of Apply, so enabling an open bridge again does not repeat it.
  if (iMapOption == 2 && GameMapDataManager::_this)
    GameMapDataManager::_this->Set(0, GameMapDataManager::kBridgeRepaired);
}

void AreaObjectBridge::OnEnabled() {
  if (_iMapOption >= 0 && _iMapOption <= 2) Apply(_iMapOption);
}

void AreaObjectBridge::Apply(int iMapOption) {
  Show(_goBridgeBroken, iMapOption == 0);
  Show(_goBridgeRecovered, iMapOption != 0);
  Switch(_coll, iMapOption != 2);
  Switch(_coll2, iMapOption != 2);
  // The obstacle is only ever switched off; options 0 and 1 leave it as it is.
  if (iMapOption == 2) Switch(_navMeshObstacle, false);
}

// ---- Fence

void AreaObjectFence::SetMapOption(int iMapOption) {
  _iMapOption = iMapOption;
  // A completed quest overrides a shut gate: option 0 becomes 2, both for the switch below and in
  // the stored value, so the gate goes straight to open.
  if (iMapOption != 1 && iMapOption != 2 && IsQuestComplete(kOpenedByQuest)) iMapOption = _iMapOption = 2;
  switch (iMapOption) {
    case 1:
      if (!_animator) return;
      // Stored as open from the moment the clip starts, so a gate enabled or disabled half way is
      // treated by StandOpen as open and does not play the opening again.
      _iMapOption = 2;
      _animator->SetEnabled(true);
      _animator->SetInt("iState", kOpeningState);
      Switch(_boxCollider, false);
      Switch(_navMeshObstacle, false);
      return;
    case 2:
      if (!_animator) return;
      _animator->SetEnabled(false);
      Switch(_boxCollider, false);
      Switch(_navMeshObstacle, false);
      return;
    default:
      Switch(_animator, true);
  }
}

// Runs on enabling and on disabling. The animator has to be off, or its default clip would shut an
// open gate again.
void AreaObjectFence::StandOpen() {
  if (_iMapOption != 2) return;
  Switch(_animator, false);
  Switch(_navMeshObstacle, false);
}

// ---- Holy light

void AreaObjectHolylight::SetMapOption(int iMapOption) { Show(_goHolylight, iMapOption == 1); }

// Each enabling starts dark; the light comes on only when option 1 is set afterwards.
void AreaObjectHolylight::OnEnabled() { Show(_goHolylight, false); }

// ---- Island 8's bridges

void AreaObjectZavizodoBridge::SetMapOption(int iMapOption) {
  _iMapOption = iMapOption;
  if (iMapOption == 1) Self().SetActive(false);
}

// ---- Shipyard

void AreaObjectPriceShipyard::SetMapOption(int iMapOption) {
  _iMapOption = iMapOption;
  Show(_goPriceShipyard[0], iMapOption == 0);
  Show(_goPriceShipyard[1], iMapOption != 0);
}

// ---- Secret garden

void AreaObjectSecretGarden::SetMapOption(int iMapOption) {
  _iMapOption = iMapOption;
  // Other values are stored but leave the garden as it is.
  if (iMapOption == 0 || iMapOption == 1) Self().SetActive(false);
  if (iMapOption == 2) Self().SetActive(true);
}

void AreaObjectSecretGarden::OnTriggerEnter(Collider& other) {
  if (CharacterPlayer::IsAvatar(other) && GameEventManager::_this)
    GameEventManager::_this->LoadScriptIndex(kFoundScript, -1);
}

// ---- The Sphinx

void AreaObjectSphinx::OnStart() {
  if (!_goButton) return;
  _vecButtonSize = _goButton->LocalScale();
  PopInButton::Hide(*_goButton);
}

void AreaObjectSphinx::OnTriggerEnter(Collider& other) {
  // The triggers only note who is there; OnUpdate alone decides whether the button shows.
  if (CharacterPlayer::IsAvatar(other)) _bInside = true;
}

void AreaObjectSphinx::OnTriggerExit(Collider& other) {
  if (CharacterPlayer::IsAvatar(other)) _bInside = false;
}

// The riddles' own talk and their game come and go while the player stands still before the paws: the
// button waits them out, and comes back after.
void AreaObjectSphinx::OnUpdate() {
  const MiniGameManager* games = MiniGameManager::_this.Get();
  const bool show =
      _bInside && !GameEventManager::Running() && !(games && (games->_bEnable || games->IsSwapping()));
  // Acts on a change only. Calling Show at every update would restart the growth from zero and the
  // button would never reach its size.
  if (!_goButton || show == _bShown) return;
  _bShown = show;
  if (show)
    PopInButton::Show(*_goButton, _vecButtonSize);
  else
    PopInButton::Hide(*_goButton);
}

void AreaObjectSphinx::ButtonSphinx() {
  if (GameEventManager::Running()) return;
  // Cleared so that OnUpdate sees a change and brings the button back once the script and any game
  // are over, if the avatar still stands there.
  _bShown = false;
  if (_goButton) PopInButton::Hide(*_goButton);
  if (GameManager::_this) GameManager::_this->EventStartScriptIndex(kRiddleScript, -1);
}

// ---- Fourth stand of island 1

void AreaSellPoint4Price::SetMapOption(int iMapOption) {
  _iMapOption = iMapOption;
  Apply();
}

// Option 1 shows the label at once. Option 0 hides it, then looks whether the quest has an entry
// in the save, in whatever state, and if so shows it after all.
void AreaSellPoint4Price::Apply() {
  AreaSellPoint* stand = AreaManager::_this ? AreaManager::_this->GetSellPoint(kStand) : nullptr;
  auto label = [&](bool show) {
    if (stand) stand->EnableUiInfo(show);
  };
  if (_iMapOption == 1) {
    label(true);
  } else if (_iMapOption == 0) {
    label(false);
    if (GameDataManager::_this && GameDataManager::_this->GetQuestData(kQuest)) {
      std::vector<int>& options = GameDataManager::_this->GetMapData(kIsland)._listMapOption;
      // The 1 goes into the save's list, not into _iMapOption, so this object keeps checking the
      // quest until its option is set anew. The size test guards a list with fewer than two
      // entries.
      if (options.size() > kObject) options[kObject] = 1;
      label(true);
    }
  }
}

// ---- Harbour ship

void AreaObjectShip::Enable() {
  // All models are hidden first, so after an upgrade from level 1 to 2 the old ship does not stay
  // beside the new one.
  Disable();
  if (!GameDataManager::_this) return;
  const UserInfoData& profile = GameDataManager::_this->GetUserInfoData();
  // The level is used as an index from 0: with three models, levels 0 to 2 show a ship and 3 shows
  // none.
  if (!profile._bShip || profile._iShipUpgrade < 0 ||
      profile._iShipUpgrade >= static_cast<int>(_listPlayerShip.size()))
    return;
  Show(_listPlayerShip[profile._iShipUpgrade], true);
}

void AreaObjectShip::Disable() {
  for (const Ref<Object>& model : _listPlayerShip) Show(model, false);
}

}  // namespace squeeze
