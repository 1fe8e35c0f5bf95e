/*
 * Holds the one record of what the stands remember, reads and writes it as a save file, and
 * changes single fields for the stands. The setters go through GetMainGameData, which makes a
 * default record if none exists yet, so they work before a load.
 */
#include "stands/main_game_data_manager.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/save/save_files.h"

namespace squeeze {
namespace {

// The position here is the index into the saved _iGetItemDay, so reordering these would pair the
// days in existing saves with the wrong drops.
constexpr std::array<int, 5> kRareDrops{107001004, 107001005, 107001006, 107001007, 107001047};

}  // namespace

void MainGameDataManager::LoadSaveData() {
  // Read into a local first, so a failed read can't leave the kept record half filled.
  MainGameData read;
  if (SaveFiles::Read(kFile, read) == SaveFiles::ReadResult::Read) {
    _mainGameData = std::move(read);
  } else {
    InitData();
  }
}

FileText MainGameDataManager::SaveText() { return SaveFiles::Text(kFile, GetMainGameData()); }

bool MainGameDataManager::SaveData() { return SaveFiles::Write(SaveText()); }

void MainGameDataManager::DeleteSaveFile() { SaveFiles::Delete(kFile); }

MainGameDataManager::MainGameData& MainGameDataManager::GetMainGameData() {
  if (!_mainGameData) InitData();
  return *_mainGameData;
}

void MainGameDataManager::SetJuice(int iJuiceType, int iAmount) {
  auto& refrigerator = GetMainGameData()._iJuiceRefrigerator;
  if (iJuiceType >= 0 && iJuiceType < static_cast<int>(refrigerator.size()))
    refrigerator[iJuiceType] = iAmount;
}

void MainGameDataManager::SetItemDay(int iItemNum) {
  const auto slot = std::find(kRareDrops.begin(), kRareDrops.end(), iItemNum);
  if (slot == kRareDrops.end() || !GameDataManager::_this) return;
  GetMainGameData()._iGetItemDay[slot - kRareDrops.begin()] = GameDataManager::_this->GetDay();
}

void MainGameDataManager::ClickJuicePopularityDown() {
  int& popularity = GetMainGameData()._iJuicePopularity;
  // Below 5 nothing is taken: 7 becomes 2, and 2 then stays 2.
  if (popularity >= 5) popularity -= 5;
}

void MainGameDataManager::ClickWafflePopularityDown() {
  int& popularity = GetMainGameData()._iWafflePopularity;
  if (popularity >= 5) popularity -= 5;
}

}  // namespace squeeze
