/*
 * Brings the game to a repeatable state before a measurement: an island with the avatar at its
 * stand, or a juice stand with stock and a full line. Both work by asking the game for something
 * and then letting it run, because scenes and stands take steps to appear. The stand needs the
 * game scene to be loaded already.
 */
#include "bench/stand_setup.h"

#include "bench/stage.h"
#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "engine/base/fault.h"
#include "engine/scene/scenes.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "shell/scene/game_loader.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/sell/sell_customer_manager.h"

namespace squeeze::bench {

void OpenIsland(Stage& stage, int iIsland) {
  stage.Open(kGameScene);
  if (iIsland != 0) {
    AreaManager::_this->Load(false, iIsland, {}, false);
    stage.Settle();
  }
  // Looked up only after the island has settled. With a "stand0" the avatar is moved beside it,
  // and without one it stays where it is.
  const Ref<Object> avatar = Scenes::Find(CharacterPlayer::kObjectName);
  if (!avatar) throw Fault("island {} has no avatar", iIsland);
  if (const Ref<Object> stand = Scenes::Find("stand0"))
    avatar->Find<CharacterPlayer>()->SetPosition(stand->Position() + Vec3(4, 0, -6));
  stage.Settle();
}

namespace {

// Enough of each ingredient for a busy stand.
constexpr int kStandStock = 30;
// Long enough for the line to walk up to the stand.
constexpr int kQueueSettles = 5;

// Nine customers in the line of the loaded stand, each wanting one of the three plain juices.
void FillQueue() {
  constexpr int kFullLine = 9;
  if (!SellCustomerManager::_this) return;
  // With three colours the remainder runs 0, 1, 2, 0 and so on, three customers for each juice.
  for (int i = 0; i < kFullLine; ++i) SellCustomerManager::_this->Create(0, i % juice::kColours, 0, -1);
}

}  // namespace

void OpenBusyJuiceStand(const std::function<void()>& settle) {
  if (!GameLoader::_this) throw Fault("the game scene has no stand loader");
  InventoryManager* bag = InventoryManager::_this.Get();
  for (const int ingredient : {JuiceGameIngredientManager::kFruit, JuiceGameIngredientManager::kIce,
                               JuiceGameIngredientManager::kSugar, JuiceGameIngredientManager::kCup}) {
    if (bag) bag->Insert(ingredient, kStandStock);
  }
  GameLoader::_this->Enable(GameLoader::kJuice, 0);
  settle();
  // The start manager is looked for only after `settle`, which must therefore step the game.
  if (!JuiceGameStartManager::_this) throw Fault("the juice stand did not open");
  JuiceGameStartManager::_this->Click();
  FillQueue();
  for (int i = 0; i < kQueueSettles; ++i) settle();
}

}  // namespace squeeze::bench
