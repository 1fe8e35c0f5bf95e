/*
 * Keeps four ingredient counts that StartGame loads from the inventory, or SetIngredient sets
 * outright, and that are then spent one unit at a time. Count maps an item number to its counter,
 * and both reading and spending go through it, so the two agree on which numbers are known.
 * Shortage changes no count and only deals with the hint and the HUD.
 */
#include "stands/waffle/waffle_game_ingredient_manager.h"

#include "core/rules/inventory_manager.h"
#include "shell/hud/main_00.h"
#include "stands/frame/ingredient_shortage.h"

namespace squeeze {

namespace {

// The waffle stand's row of ingredients on the HUD.
constexpr int kWaffleHud = 1;

}  // namespace

void WaffleGameIngredientManager::StartGame() {
  // Without an inventory the counts keep whatever they held before.
  if (!InventoryManager::_this) return;
  InventoryManager& inventory = *InventoryManager::_this;
  _iAllFruitsCount = inventory.GetIngredientCount(static_cast<int>(INGREDIENT::FRUIT));
  _iDoughCount = inventory.GetIngredientCount(static_cast<int>(INGREDIENT::DOUGH));
  _iCreamCount = inventory.GetIngredientCount(static_cast<int>(INGREDIENT::CREAM));
  _iChocoCount = inventory.GetIngredientCount(static_cast<int>(INGREDIENT::CHOCO));
}

int* WaffleGameIngredientManager::Count(int iItemID) {
  switch (static_cast<INGREDIENT>(iItemID)) {
    case INGREDIENT::FRUIT:
      return &_iAllFruitsCount;
    case INGREDIENT::DOUGH:
      return &_iDoughCount;
    case INGREDIENT::CREAM:
      return &_iCreamCount;
    case INGREDIENT::CHOCO:
      return &_iChocoCount;
  }
  return nullptr;
}

int WaffleGameIngredientManager::GetIngredientCount(int iItemID) const {
  // The cast lets this const getter share the switch in Count; the pointer is only read, so
  // nothing changes.
  const int* count = const_cast<WaffleGameIngredientManager*>(this)->Count(iItemID);
  return count ? *count : -1;
}

void WaffleGameIngredientManager::DeleteIngredient(INGREDIENT eIng) {
  // Tested before the stand's count is lowered, so that it never drops without the bag dropping
  // too.
  if (!InventoryManager::_this) return;
  int* count = Count(static_cast<int>(eIng));
  if (!count) return;
  --*count;
  InventoryManager::_this->DeleteIngredient(static_cast<int>(eIng), 1);
}

void WaffleGameIngredientManager::SetIngredient(int iFruit, int iDough, int iCream, int iChoco) {
  _iAllFruitsCount = iFruit;
  _iDoughCount = iDough;
  _iCreamCount = iCream;
  _iChocoCount = iChoco;
}

void WaffleGameIngredientManager::Shortage(HudIcon eIcon, bool bBlinkWithHint) {
  // The hint gets its turn even when there is no HUD to blink.
  const bool bHint = IngredientShortageHint();
  if ((!bHint || bBlinkWithHint) && main_00::_this)
    main_00::_this->StartBlinkIngredient(kWaffleHud, static_cast<int>(eIcon));
}

}  // namespace squeeze
