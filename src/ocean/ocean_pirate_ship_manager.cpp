/*
 * Runs the pirate side of a voyage. StartVoyage gives each level in play a budget of ships and
 * places the first ones through CreatePirateship, which spends the budget, draws an island, spawns
 * the level's template and hands the ship a callback. When a ship breaks, that callback frees its
 * island for later draws, and a registered level comes back through CreatePirateship once its wait
 * is over, as long as budget remains. The island list holds one entry per placed ship and goes up
 * and down together with the counts by level, so both must change in step. Level indices start at
 * 0, while the level inside a table row starts at 1.
 */
#include "ocean/ocean_pirate_ship_manager.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "engine/platform/random.h"
#include "ocean/ocean_effects.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship.h"
#include "ocean/ocean_player.h"
#include "ocean/ocean_reward.h"
#include "ocean/ocean_scene.h"

namespace squeeze {
namespace {

GameDataManager* Data() { return GameDataManager::_this.Get(); }

// The row of a level index, or none for one beyond the table: an old or damaged save names no ship.
const PirateInfo* Row(int iLevel) {
  const ShipDataManager* ships = ShipDataManager::Find();
  if (!ships || iLevel < 0 || iLevel >= ships->GetPirateShipDataList().Count()) return nullptr;
  return ships->FindPirateShipData(iLevel);
}

// The most digits a gold reward is drawn with.
constexpr int kGoldDigits = 10;

}  // namespace

void BuildPirateFleet(Object& root) {
  Object& holder = root.AddChild("OceanPirateShipManager");
  OceanPirateShipManager& manager = holder.Add<OceanPirateShipManager>();
  holder.Add<OceanQuestItemManager>();
  manager._goInstantiateObject = root.AddChild("pirates");
  // A template's position is its level index, so the order matters. CreatePirateship refuses a
  // level with no template, which means these must be in the list before StartVoyage runs.
  for (int level = 0; level < OceanPirateShipManager::kLevels; ++level)
    manager._listOceanPirateShip.emplace_back([level](Object& ship) { BuildPirateShip(ship, level); });
  for (int digits = 1; digits <= kGoldDigits; ++digits)
    manager._listGainGold.emplace_back([digits](Object& parent) { BuildGainGold(parent, digits); });
}

void OceanPirateShipManager::StartVoyage() {
  if (!_scrOceanPlayer) _scrOceanPlayer = OceanPlayer::_this;
  GameDataManager* data = Data();
  if (!data) {
    // The sea on its own, as a test scene starts it: one rowboat at the first island.
    if (const PirateInfo* row = Row(0)) _dicPirateship[0] = row->_iRegenLimit;
    CreatePirateship(0);
    return;
  }
  GameData& game = data->GetGameData();
  _iBrokenPirateshipCount = game._iBrokenPirateshipCount;
  const int departure = data->GetAreaIndex();
  const int islands = OceanManager::_this ? static_cast<int>(OceanManager::_this->_listIsland.size()) : 0;
  // A ship may be placed only at an island that is found, exists in this sea and is not the one
  // the player departs from. With 3 islands, departure 2 and found islands {1, 2, 3}, only island
  // 1 remains.
  _listCreatePossibleArea.clear();
  for (const int island : game._listOcean)
    if (island != departure && island >= 0 && island < islands) _listCreatePossibleArea.push_back(island);
  if (game._listPirateShip.empty()) {
    if (const PirateInfo* row = Row(0)) _dicPirateship[0] = row->_iRegenLimit;
    CreatePirateship(0);
    return;
  }
  for (const int level : game._listPirateShip) {
    if (level == ShipDataManager::kBossLevel) {
      CreatePirateshipBoss();
      continue;
    }
    const PirateInfo* row = Row(level);
    if (!row) continue;
    // The budget covers the first ships as well as the returns: a limit of 3 with 2 ships placed
    // at the start leaves one return.
    _dicPirateship[level] = row->_iRegenLimit;
    const std::vector<int>& counts = game._listPirateShipCount;
    // Without saved counts each listed level starts one ship. With counts {2, 1}, level 0 starts
    // two, level 1 one, and level 2 none, though it still has its budget.
    const int times = counts.empty() ? 1 : level < static_cast<int>(counts.size()) ? counts[level] : 0;
    for (int i = 0; i < times; ++i) CreatePirateship(level);
  }
}

// Needs game data and a valid level index, both checked by CreatePirateship. A taken island is
// accepted only while the level has fewer ships out than its saved count. With a saved count of 2
// and one ship out, any drawn island will do; with two out, the draw must hit a free one, and the
// result is none if all the draws miss.
std::optional<int> OceanPirateShipManager::DrawIsland(int iLevel) {
  if (_listCreatePossibleArea.empty()) return std::nullopt;
  const std::vector<int>& saved = Data()->GetGameData()._listPirateShipCount;
  const int wanted = iLevel < static_cast<int>(saved.size()) ? saved[iLevel] : 0;
  for (int draw = 0; draw < kPlacementDraws; ++draw) {
    const int island =
        _listCreatePossibleArea[Random::Range(0, static_cast<int>(_listCreatePossibleArea.size()))];
    const bool free = std::ranges::find(_listCreatePirateship, island) == _listCreatePirateship.end();
    if (free || _listCreatePirateshipCount[iLevel] < wanted) return island;
  }
  return std::nullopt;
}

void OceanPirateShipManager::CreatePirateship(int iLevel) {
  if (iLevel < 0 || iLevel >= static_cast<int>(_listOceanPirateShip.size()) || !Row(iLevel)) return;
  // A level that was never given a budget gets a fresh entry of 0 here and so places nothing.
  int& budget = _dicPirateship[iLevel];
  if (budget <= 0) return;
  --budget;
  int island = 0;
  // Without game data the ship goes to island 0 and is not entered in the island list or the
  // counts.
  if (Data()) {
    const std::optional<int> drawn = DrawIsland(iLevel);
    if (!drawn) return;
    island = *drawn;
    _listCreatePirateship.push_back(island);
    ++_listCreatePirateshipCount[iLevel];
  }
  if (!_goInstantiateObject) return;
  const Vec3 at = OceanManager::_this ? OceanManager::_this->IslandPosition(island) : Vec3();
  Object& ship = _goInstantiateObject->Spawn(kName, _listOceanPirateShip[iLevel], at);
  Ref<OceanPirateShip> pirate = ship.Find<OceanPirateShip>();
  if (!pirate) return;
  pirate->SetInfo(_scrOceanPlayer.Get(), {this, &OceanPirateShipManager::BrokenPirateship}, iLevel, island);
  _listInstantiate.push_back(pirate);
}

void OceanPirateShipManager::CreatePirateshipBoss() {
  GameDataManager* data = Data();
  if (!data || !data->GetGameData()._bPirateIsland) return;
  const PirateInfo* row = Row(ShipDataManager::kBossLevel);
  if (!row) return;
  // The boss takes the same path as the others, so it too needs a budget, a template and an island
  // to be drawn.
  _dicPirateship[ShipDataManager::kBossLevel] = row->_iRegenLimit;
  CreatePirateship(ShipDataManager::kBossLevel);
}

void OceanPirateShipManager::Pause() {
  _bPause = true;
  for (const Ref<OceanPirateShip>& ship : _listInstantiate)
    if (ship) ship->Pause(true);
  // Play does not undo this: the player's sail is ended, not suspended, and needs a new order.
  if (OceanPlayer::_this) OceanPlayer::_this->MoveEnd();
}

void OceanPirateShipManager::Play() {
  _bPause = false;
  for (const Ref<OceanPirateShip>& ship : _listInstantiate)
    if (ship) ship->Pause(false);
}

void OceanPirateShipManager::DestroyPirateship() {
  for (const Ref<OceanPirateShip>& ship : _listInstantiate)
    if (ship) ship->RemoveFromObject();
  _listInstantiate.clear();
}

void OceanPirateShipManager::DestroyPirateship(OceanPirateShip& ship) {
  // Forgets just this one ship, found by address. Its island, count and budget are left alone.
  std::erase_if(_listInstantiate, [&](const Ref<OceanPirateShip>& live) { return live.Get() == &ship; });
}

void OceanPirateShipManager::BrokenPirateship(const Vec3& vecPosition, int iAreaIndex, int iLevel) {
  if (GameDataManager* data = Data()) {
    // The saved count, not a copy of it: a sinking that completes a pirate hunt starts its count again.
    GameData& game = data->GetGameData();
    _iBrokenPirateshipCount = ++game._iBrokenPirateshipCount;
  }
  // Erases a single entry, because ships can share an island: with {3, 3}, sinking one leaves {3}
  // and the island still counts as taken. An island that is not listed is passed over.
  const auto island = std::ranges::find(_listCreatePirateship, iAreaIndex);
  if (island != _listCreatePirateship.end()) _listCreatePirateship.erase(island);
  if (iLevel >= 0 && iLevel < kLevels && _listCreatePirateshipCount[iLevel] > 0)
    --_listCreatePirateshipCount[iLevel];
  if (_goInstantiateObject) ocean_effects::Sinking(*_goInstantiateObject, vecPosition);
}

void OceanPirateShipManager::RegistPirateship(const PirateInfo& pirateinfo) {
  Run(IE_RegistPirateship(pirateinfo));
}

// The row is taken by value because the routine outlives the call that started it, and a reference
// could dangle by the end of the wait.
Routine OceanPirateShipManager::IE_RegistPirateship(PirateInfo info) {
  // The wait counts on through a pause: the sea's clock is not the pirates'.
  co_await Seconds(static_cast<float>(info._iRegenTime));
  // The row's level starts at 1 and the templates at 0, so a row of level 5 brings back index 4.
  CreatePirateship(info._iLevel - 1);
  // Pause reached only the ships that were out at the time, so one arriving during a pause needs
  // the pause applied again.
  if (_bPause && OceanManager::_this) OceanManager::_this->PauseAll();
}

void OceanPirateShipManager::RewardPirateship(const PirateInfo& info, const Vec3&, Object& parentTrans) {
  if (info._iRewardGold > 0) {
    // The figure is chosen by digit count: 250 has 3 digits and takes position 2. The reward's
    // fields are filled before GetReward, which is passed no amount of its own.
    const int digits = OceanReward::Digits(info._iRewardGold);
    if (digits <= static_cast<int>(_listGainGold.size())) {
      Object& figure = parentTrans.Spawn("gain_gold", _listGainGold[digits - 1]);
      if (Ref<OceanReward> reward = figure.Find<OceanReward>()) {
        reward->_iItemNum = -1;
        reward->_iType = OceanReward::kGold;
        reward->_iValue = info._iRewardGold;
        reward->GetReward();
        reward->SetRewardGainGold(info._iRewardGold);
      }
    }
  }
  if (info._iRewardCp > 0 && OceanManager::_this) OceanManager::_this->SetAcquireCp(info._iRewardCp);
  if (OceanQuestItemManager::_this) OceanQuestItemManager::_this->DropItem(info._iLevel);
}

}  // namespace squeeze
