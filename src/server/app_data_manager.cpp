#include "server/app_data_manager.h"

#include "core/save/save_files.h"

namespace squeeze {

void AppDataManager::LoadSaveData() {
  SavedAppData read;
  SaveFiles::Read(kFile, read);
  _savedAppData = std::move(read);
}

FileText AppDataManager::SaveText() { return SaveFiles::Text(kFile, _savedAppData); }

bool AppDataManager::SaveData() { return SaveFiles::Write(SaveText()); }

}  // namespace squeeze
