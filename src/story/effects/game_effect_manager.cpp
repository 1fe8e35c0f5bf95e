/*
 * Dresses the place around the seller with props and clears them again. Enable starts a routine
 * that removes the earlier props, waits, looks up the seller and then fills one slot for each
 * prop; Disable empties the same slots. Which models appear depends on the stand type, the game
 * and what the inventory holds. The support stall is placed hidden, and UseHQSupport switches it
 * on and off.
 */
#include "story/effects/game_effect_manager.h"

#include "core/rules/inventory_manager.h"
#include "engine/render/model_view.h"
#include "engine/scene/object.h"
#include "stands/sell/sell_player_manager.h"

namespace squeeze {
namespace {

constexpr float kStartDelay = 0.5f;
// Each is the first of three consecutive item numbers, worst to best: flower pots run from
// 107009001 to 107009003.
constexpr int kFlowerPots = 107009001, kSpeakers = 107010001, kCarpets = 107011001;
constexpr float kBeside = 1;
constexpr Vec2 kSupportOffset{4, -4.3f};

}  // namespace

void GameEffectManager::Enable(int iStandType, int iGame) { Run(IE_Effect(iStandType, iGame)); }

Routine GameEffectManager::IE_Effect(int iStandType, int iGame) {
  Disable();
  co_await Seconds(kStartDelay);
  // Looked up after the wait, so the props go to the player in place at that time; without one,
  // nothing is built.
  const SellPlayer* seller = SellPlayerManager::_this ? SellPlayerManager::_this->GetPlayer() : nullptr;
  if (!seller) co_return;
  if (iStandType == kWaffleFranchise)
    _goInstantiateSellPoint = LoadEffect2(*seller, _goFranchiseWaffle);
  else if (iStandType == kJuiceFranchise)
    _goInstantiateSellPoint = LoadEffect2(*seller, _goFranchiseJuice);
  else
    _goInstantiateSellPoint = LoadEffect(*seller, _goJuiceCounter);
  // A game of -1 matches neither case, so the slot stays empty and UseHQSupport then does nothing.
  if (iGame == 0 || iGame == 1)
    _goInstantiateHQSupport =
        LoadEffectHQSupport(*seller, iGame == 1 ? _goHQSupportWaffle : _goHQSupportJuice);
  // The tier is also the index of the model: owning only the second pot gives 1 and prop_pot_2,
  // and owning none gives -1 and no prop.
  if (const int tier = BestOwned(kFlowerPots); tier >= 0)
    _goInstantiateFlowerPot = LoadEffect(*seller, _listFlowerPot[tier]);
  if (const int tier = BestOwned(kSpeakers); tier >= 0)
    _goInstantiateSpeaker = LoadEffect(*seller, _listSpeaker[tier]);
  if (const int tier = BestOwned(kCarpets); tier >= 0)
    _goInstantiateCarpet = LoadEffect(*seller, _listCarpet[tier]);
}

void GameEffectManager::Disable() {
  for (Ref<Object>* slot : {&_goInstantiateSellPoint, &_goInstantiateFlowerPot, &_goInstantiateSpeaker,
                            &_goInstantiateCarpet, &_goInstantiateHQSupport})
    DestroyEffect(*slot);
}

void GameEffectManager::UseHQSupport(bool bUse) {
  if (_goInstantiateHQSupport) _goInstantiateHQSupport->SetActive(bUse);
}

Ref<Object> GameEffectManager::LoadEffect(const SellPlayer& seller, const std::string& strModel) {
  return Make(strModel, seller.Self().Position(), seller.IsRight() ? 90.f : -90.f);
}

Ref<Object> GameEffectManager::LoadEffect2(const SellPlayer& seller, const std::string& strModel) {
  const bool right = seller.IsRight();
  // The props mirror with the seller's side: facing right puts this one at x + 1 with heading 0,
  // facing left at x - 1 with heading 180.
  return Make(strModel, seller.Self().Position() + Vec3(right ? kBeside : -kBeside, 0, 0),
              right ? 0.f : 180.f);
}

Ref<Object> GameEffectManager::LoadEffectHQSupport(const SellPlayer& seller, const std::string& strModel) {
  const bool right = seller.IsRight();
  // Only x changes sign with the side: the offset is (4, 0, -4.3) to the right and (-4, 0, -4.3)
  // to the left.
  const Vec3 at =
      seller.Self().Position() + Vec3(right ? kSupportOffset.x : -kSupportOffset.x, 0, kSupportOffset.y);
  Object& stall = Make(strModel, at, right ? 0.f : 180.f);
  stall.SetActive(false);
  return stall;
}

// Takes the slot by reference so that it ends up null; an empty slot is left as it is, which lets
// Disable run at any time.
void GameEffectManager::DestroyEffect(Ref<Object>& slot) {
  if (slot) slot->Destroy();
  slot = nullptr;
}

Object& GameEffectManager::Make(const std::string& strModel, Vec3 at, float fTurn) {
  Object& prop = Self().AddChild(strModel);
  prop.SetPosition(at);
  prop.SetHeading(fTurn);
  ModelView::AddTo(prop, strModel);
  return prop;
}

int GameEffectManager::BestOwned(int iFirstItemID) {
  InventoryManager* bag = InventoryManager::_this.Get();
  if (!bag) return -1;
  // Runs from the best tier down, so the first one found is the answer when several are owned.
  for (int tier = kTiers - 1; tier >= 0; --tier)
    if (bag->CountItemID(iFirstItemID + tier) > 0) return tier;
  return -1;
}

GameEffectManager& AddGameEffectManager(Object& managers) {
  return managers.AddChild("GameEffectManager").Add<GameEffectManager>();
}

}  // namespace squeeze
