/*
 * Holds the stand's own counts beside the bag's, so that the stand can read them without asking
 * the bag. StartGame copies them, after which fruit and cup use and newly made ice change both
 * sides. The ice routine runs from StartIceMake until StopIceMake or until the component is
 * disabled.
 */
#include "stands/juice/juice_game_ingredient_manager.h"

#include "core/rules/inventory_manager.h"
#include "engine/scene/time.h"

namespace squeeze {
namespace {

InventoryManager* Bag() { return InventoryManager::_this.Get(); }

}  // namespace

void JuiceGameIngredientManager::StartGame() {
  InventoryManager* bag = Bag();
  if (!bag) return;
  _iAllFruitsCount = bag->GetIngredientCount(kFruit);
  _iIceCount = bag->GetIngredientCount(kIce);
  _iSugarCount = bag->GetIngredientCount(kSugar);
  _iCupCount = bag->GetIngredientCount(kCup);
  _iIngredientBagMax = bag->GetIngredientMaxCount();
}

void JuiceGameIngredientManager::SetIngredient(int iFruit, int iIce, int iSugar, int iCup) {
  _iAllFruitsCount = iFruit;
  _iIceCount = iIce;
  _iSugarCount = iSugar;
  _iCupCount = iCup;
}

int JuiceGameIngredientManager::GetIngredientCount(int iItemID) const {
  switch (iItemID) {
    case kFruit:
      return _iAllFruitsCount;
    case kIce:
      return _iIceCount;
    case kSugar:
      return _iSugarCount;
    case kCup:
      return _iCupCount;
    default:
      return -1;
  }
}

void JuiceGameIngredientManager::DeleteAllFruitsCount(int iCount) {
  _iAllFruitsCount -= iCount;
  if (InventoryManager* bag = Bag()) bag->DeleteIngredient(kFruit, iCount);
}

// Does not test the counts, so the caller has to know that a cup's worth is there.
void JuiceGameIngredientManager::DeleteCupIngredient() {
  _iIceCount -= kIcePerCup;
  _iSugarCount -= kSugarPerCup;
  _iCupCount -= kCupsPerCup;
  if (InventoryManager* bag = Bag()) {
    bag->DeleteIngredient(kIce, kIcePerCup);
    bag->DeleteIngredient(kSugar, kSugarPerCup);
    bag->DeleteIngredient(kCup, kCupsPerCup);
  }
}

void JuiceGameIngredientManager::StartIceMake() {
  _bIceMakeStop = false;
  // Two routines would share _fTime and make ice too fast, so a running one is kept.
  if (!_coIceMake) _coIceMake = Run(IE_IceMake());
}

void JuiceGameIngredientManager::StopIceMake() { _coIceMake.Stop(); }

Routine JuiceGameIngredientManager::IE_IceMake() {
  while (true) {
    co_await NextStep();
    InventoryManager* bag = Bag();
    // The wait comes first in the loop, so this continue cannot spin. A stop flag or a full bag
    // holds the time already gathered rather than clearing it.
    if (_bIceMakeStop || !bag || bag->CountItemID(kIce) >= _iIngredientBagMax) continue;
    _fTime += Time::Delta();
    // The tolerance lets step times that add up to just under three seconds count as three.
    if (_fTime + Time::kTolerance < kIceMakeSeconds) continue;
    _fTime = 0;
    ++_iIceCount;
    bag->Insert(kIce, 1);
  }
}

void JuiceGameIngredientManager::OnDisabled() {
  _bIceMakeStop = false;
  _fTime = 0;
  _coIceMake.Stop();
}

}  // namespace squeeze
