/*
 * Runs a treasure box: the avatar's approach shows a button, and a press opens the box, records it
 * as used and pays out one reward. The reward comes from the table row found at start; the diary
 * box is handled apart because it has no row. _bOpen blocks the button and any second press, and
 * the save's record restores it when the island loads again.
 */
#include "field/objects/area_object_map_box.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/island_service_tables.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "field/characters/character_player.h"
#include "field/objects/pop_in_button.h"
#include "field/old_ship/fruit_old_ship_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/toast_manager.h"
#include "story/effects/effect_manager.h"

namespace squeeze {
namespace {

constexpr int kFirstIngredientCode = 106001;

}  // namespace

void AreaObjectMapBox::OnStart() {
  if (_goButton) {
    _vecButtonSize = _goButton->LocalScale();
    PopInButton::Hide(*_goButton);
  }
  const MapBoxInfoManager* table = MapBoxInfoManager::Find();
  _scrMapBoxInfo = table ? table->GetMapBoxInfo(_iMapBoxIndex) : nullptr;
  _bOpen = false;
  // A box used earlier opens again without its sound, because it is already recorded.
  if (GameDataManager::_this && GameDataManager::_this->IsUseMapBox(_iMapBoxIndex)) MapBoxOpen(false);
}

void AreaObjectMapBox::MapBoxOpen(bool /*bPlayAudio*/) {
  if (!GameDataManager::_this || !GameDataManager::_this->IsUseMapBox(_iMapBoxIndex))
    AudioManager::This().PlaySound(GameSound::BoxOpen);
  if (_animator) _animator->SetTrigger("Open");
  _bOpen = true;
  if (_goButton) PopInButton::Hide(*_goButton);
}

// Only the avatar's own steps show the button: a customer walking by would offer the box across the island.
void AreaObjectMapBox::OnTriggerEnter(Collider& other) {
  if (!_bOpen && _goButton && CharacterPlayer::IsAvatar(other)) PopInButton::Show(*_goButton, _vecButtonSize);
}

void AreaObjectMapBox::OnTriggerExit(Collider& other) {
  if (!_bOpen && _goButton && CharacterPlayer::IsAvatar(other)) PopInButton::Hide(*_goButton);
}

void AreaObjectMapBox::Take() {
  // Opening comes before recording: MapBoxOpen plays its sound only while the save does not yet
  // list the box as used.
  MapBoxOpen(true);
  GameDataManager::_this->UseMapBox(_iMapBoxIndex);
}

void AreaObjectMapBox::ButtonMapBox() {
  if (_bOpen || !GameDataManager::_this || !InventoryManager::_this) return;
  InventoryManager& inventory = *InventoryManager::_this;
  // A false IsEmpty leads to the inventory-full toast, so the call asks for free room, not for a
  // bag without items. The box stays shut and uncounted, and can be pressed again later.
  if (!inventory.IsEmpty()) {
    if (ToastManager::_this) ToastManager::_this->Toast(kInventoryFullToast, {});
    return;
  }
  ++GameDataManager::_this->GetEndingData()._iOpenedBoxCount;
  EffectManager* effects = EffectManager::_this.Get();
  const Vec3 at = Self().Position();
  if (const MapBoxInfo* row = _scrMapBoxInfo) {
    switch (row->_iMapBoxRewardType) {
      case MapBoxInfo::kGold:
        Take();
        if (effects) effects->EffectIconGet("icon_main_top_gold_00", at, at);
        inventory.UseGold(row->_iMapBoxReward);
        break;
      case MapBoxInfo::kCp:
        Take();
        if (effects) effects->EffectIconGet("icon_main_top_cp_00", at, at);
        inventory.UseCp(row->_iMapBoxReward);
        break;
      case MapBoxInfo::kIngredient: {
        Take();
        // Turns the table's code into an offset from the first ingredient: 106001 gives 0 and
        // 106004 gives 3, which is added to kFirstIngredient. The range check keeps other codes
        // from naming an item outside the ingredients.
        const int ingredient = row->_iMapBoxRewardNumber - kFirstIngredientCode;
        if (ingredient >= 0 && ingredient < InventoryManager::kIngredientCount) {
          if (effects) effects->EffectItemGet(InventoryManager::kFirstIngredient + ingredient, at, at);
          inventory.Insert(InventoryManager::kFirstIngredient + ingredient, row->_iMapBoxReward);
        }
        break;
      }
      case MapBoxInfo::kItem:
        Take();
        if (effects) effects->EffectItemGet(row->_iMapBoxRewardNumber, at, at);
        inventory.Insert(row->_iMapBoxRewardNumber, 1);
        break;
      default:
        break;
    }
    return;
  }
  // Reached only without a table row, since the branch above returns. Aboard the ship, DiaryFound
  // puts the diary in the inventory and starts its scene; without the ship's manager the item is
  // inserted directly.
  if (_iMapBoxIndex == kDiaryBox) {
    Take();
    if (FruitOldShipManager::_this)
      FruitOldShipManager::_this->DiaryFound();
    else
      inventory.Insert(kDiaryItem, 1);
  }
}

}  // namespace squeeze
