/*
 * Holds the saved progress of five mini-games and moves it between memory and one save file per
 * game. Each record is an optional that a load first empties, then fills from its file if the read
 * succeeds, and InitData gives defaults to whatever is still empty. The getters go through the
 * same Held helper, so callers get a record even before a load. Level-ups change memory only;
 * SaveData must follow for them to reach the files.
 */
#include "minigames/minigame_data_manager.h"

#include <algorithm>

#include "core/save/save_files.h"

namespace squeeze {
namespace {

// Reads into a fresh R, so a failed read leaves the record empty rather than half filled or
// holding the former progress.
template <class R>
void Load(std::string_view name, std::optional<R>& record) {
  // Clamp is called just on records that have one; PounGame has no level and passes through as
  // read.
  R read;
  record.reset();
  if (SaveFiles::Read(name, read) != SaveFiles::ReadResult::Read) return;
  // A level beyond the game's rows would leave it nothing to play.
  if constexpr (requires { read.Clamp(); }) read.Clamp();
  record = std::move(read);
}

// Creates the record with its defaults on first use, so the dereference is valid even when nothing
// was loaded.
template <class R>
R& Held(std::optional<R>& record) {
  if (!record) record.emplace();
  return *record;
}

}  // namespace

std::string_view MinigameDataManager::FileName(GAMETYPE eGameType) {
  switch (eGameType) {
    case JUICE:
      return "save_juice";
    case BASEBALL:
      return "save_monkey";
    case DELIVERY:
      return "save_delivery";
    case POUNGAME:
      return "save_poun";
    // SPHINXGAME comes here, as would END, so loops over the kinds must stop before END.
    default:
      return "save_sphinx";
  }
}

void MinigameDataManager::InitData() {
  Held(_juiceData);
  Held(_baseballData);
  Held(_deliveryData);
  Held(_pounData);
  Held(_sphinxData);
}

void MinigameDataManager::InitDataCheck() {
  _juiceData.reset();
  _baseballData.reset();
  _deliveryData.reset();
  _pounData.reset();
  _sphinxData.reset();
  InitData();
}

void MinigameDataManager::LoadSaveData() {
  for (int kind = JUICE; kind < END; ++kind) LoadSaveLevelData(static_cast<GAMETYPE>(kind));
}

void MinigameDataManager::LoadSaveLevelData(GAMETYPE eGameType) {
  const std::string_view name = FileName(eGameType);
  switch (eGameType) {
    case JUICE:
      Load(name, _juiceData);
      break;
    case BASEBALL:
      Load(name, _baseballData);
      break;
    case DELIVERY:
      Load(name, _deliveryData);
      break;
    case POUNGAME:
      Load(name, _pounData);
      break;
    default:
      Load(name, _sphinxData);
      break;
  }
  // Puts defaults in place of a record whose file could not be read; records already held are
  // untouched.
  InitData();
}

std::vector<FileText> MinigameDataManager::SaveTexts() {
  // The dereferences below need all five records to exist.
  InitData();
  return {SaveFiles::Text(FileName(JUICE), *_juiceData), SaveFiles::Text(FileName(BASEBALL), *_baseballData),
          SaveFiles::Text(FileName(DELIVERY), *_deliveryData),
          SaveFiles::Text(FileName(POUNGAME), *_pounData),
          SaveFiles::Text(FileName(SPHINXGAME), *_sphinxData)};
}

bool MinigameDataManager::SaveData() { return SaveFiles::Write(SaveTexts()); }

void MinigameDataManager::DeleteSaveFile() {
  // Deletes the files alone; the records in memory keep their progress and a later SaveData writes
  // them again.
  for (int kind = JUICE; kind < END; ++kind) SaveFiles::Delete(FileName(static_cast<GAMETYPE>(kind)));
}

MinigameDataManager::JuicePourGame& MinigameDataManager::GetJuicePourData() { return Held(_juiceData); }
MinigameDataManager::BaseballGame& MinigameDataManager::GetBaseballData() { return Held(_baseballData); }
MinigameDataManager::DeliveryGame& MinigameDataManager::GetDeliveryData() { return Held(_deliveryData); }
MinigameDataManager::PounGame& MinigameDataManager::GetPounData() { return Held(_pounData); }
MinigameDataManager::SphinxGame& MinigameDataManager::GetSphinxData() { return Held(_sphinxData); }

void MinigameDataManager::DeliveryLvUp() {
  DeliveryGame& game = GetDeliveryData();
  // Stops at the top level: with a maximum of 9, level 8 becomes 9 and 9 stays 9.
  if (game._iLevel <= DeliveryGame::_iMaxLevel - 1) ++game._iLevel;
}

void MinigameDataManager::SphinxLvUp() {
  SphinxGame& game = GetSphinxData();
  if (game._iLevel <= SphinxGame::_iMaxLevel - 1) ++game._iLevel;
}

void MinigameDataManager::BaseballLvUp(int iMaxRecord) {
  BaseballGame& game = GetBaseballData();
  if (game._iLevel <= BaseballGame::_iMaxLevel - 1) ++game._iLevel;
  // The record is kept even when the level is already at its top, and a lower one never replaces
  // it.
  game._iMaxRecord = std::max(game._iMaxRecord, iMaxRecord);
}

void MinigameDataManager::JuicePourLvUp(int iRecord) {
  JuicePourGame& game = GetJuicePourData();
  // Levels count from 1 and the arrays from 0: a win at level 3 fills index 2, then the level
  // becomes 4. This must be taken before the level rises, or the win would be booked to the next
  // round.
  const int round = std::clamp(game._iLevel - 1, 0, JuicePourGame::_iMaxLevel - 1);
  game._bFirst[round] = false;
  game._iRecord[round] = std::max(game._iRecord[round], iRecord);
  if (game._iLevel <= JuicePourGame::_iMaxLevel - 1) ++game._iLevel;
}

bool MinigameDataManager::JuicePourPerfectCheck(int iLevel) {
  const auto& bonus = GetJuicePourData()._bPerfectBonus;
  // Here iLevel is itself the array index, 0 to 7, unlike the record's _iLevel; outside that range
  // the answer is false.
  return iLevel >= 0 && iLevel < static_cast<int>(bonus.size()) && bonus[iLevel];
}

void MinigameDataManager::SetJuicePourPerfect(int iLevel, bool bPerfect) {
  auto& bonus = GetJuicePourData()._bPerfectBonus;
  if (iLevel >= 0 && iLevel < static_cast<int>(bonus.size()) && !bonus[iLevel]) bonus[iLevel] = bPerfect;
}

}  // namespace squeeze
