/*
 * Holds the device's identity, settings, mailbox and hidden notices in memory, and moves the
 * settings to and from the save file. On creation it resets everything, loads the saved settings,
 * settles the language and then fills in what this run knows of itself. Setters change memory
 * alone; SaveData must follow for the saved part to reach the file.
 */
#include "server/app_data_manager.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>
#include <unistd.h>

#include "core/save/save_files.h"
#include "core/tables/language.h"
#include "core/util/function_manager.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace squeeze {

// Four random draws, each padded to eight hex digits, give 32 characters: a draw of 255 becomes
// 000000ff. It is stored at once, so later calls return the same id.
std::string AppDataManager::DeviceId() {
  const std::string key(kDeviceIdKey);
  std::string id = Settings::GetString(key);
  if (id.empty()) {
    std::random_device device;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
    Settings::SetString(key, id);
  }
  return id;
}

std::string AppDataManager::AppVersion() { return SQUEEZE_VERSION; }

// InitAppData replaces the whole of _appData, so the language, version and id are filled in after
// it.
void AppDataManager::OnCreated() {
  _this = this;
  InitAppData();
  LoadSaveData();
  // The language the player chose, or the device's the first time.
  if (Settings::GetString("SystemLanguage").empty())
    Settings::SetString("SystemLanguage", std::string(CodeOf(LanguageOfCode(ui::Text::Language()))));
  FunctionManager::_gSystemLang = LanguageOfCode(Settings::GetString("SystemLanguage"));
  _appData._strLangCode = FunctionManager::GetLanguageToString_Server(FunctionManager::_gSystemLang);
  _appData._strAppVersion = AppVersion();
  _appData._strUUID = DeviceId();
  _appData._strPushType = std::to_string(static_cast<int>(1));
  Scenes::Keep(Self());
}

void AppDataManager::OnDestroyed() {
  _listMail.clear();
  // A newer instance may have taken _this already; it is left in place.
  if (_this.Get() == this) _this = nullptr;
}

// Resets the settings in memory, not the file. Without LoadSaveData after it, the next SaveData
// would write these defaults.
void AppDataManager::InitAppData() {
  _appData = AppData();
  _savedAppData = SavedAppData();
  _listMail.clear();
}

void AppDataManager::LoadSaveData() {
  SavedAppData read;
  if (SaveFiles::Read(kFile, read) == SaveFiles::ReadResult::Missing) {
    // Shadows and smoothing only where there is room for them.
    const int64_t megabytes = int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) / (1024 * 1024);
    // With 4096-byte pages, 524288 pages make 2048 megabytes and give 1; 460800 make 1800 and give
    // 0.
    read._iGraphicOption = megabytes > 2000 ? 1 : 0;
  }
  _savedAppData = std::move(read);
}

FileText AppDataManager::SaveText() { return SaveFiles::Text(kFile, _savedAppData); }

bool AppDataManager::SaveData() { return SaveFiles::Write(SaveText()); }

bool AppDataManager::IsAppData() const { return SaveFiles::Exists(kFile); }

void AppDataManager::SetPlatformIDAndType(std::string strPlatformID, std::string strPlatformType) {
  _savedAppData._strPlatformID = std::move(strPlatformID);
  _savedAppData._strConnectedPlatformType = std::move(strPlatformType);
}

void AppDataManager::SetAppDataConfig(std::string strType, std::string strValue1, std::string strValue2,
                                      std::string strStart, std::string strEnd) {
  std::replace(strStart.begin(), strStart.end(), '-', '/');
  std::replace(strEnd.begin(), strEnd.end(), '-', '/');
  _appData._listAppDataConfig.push_back({std::move(strType), std::move(strValue1), std::move(strValue2),
                                         std::move(strStart), std::move(strEnd)});
}

// Sorts a copy, so the indices of GetListMail keep their meaning. Branches 1, 3, 3 come out as 3,
// 3, 1.
std::vector<Mail> AppDataManager::GetSortListMail() const {
  std::vector<Mail> sorted = _listMail;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Mail& a, const Mail& b) { return a._iBranchNo > b._iBranchNo; });
  return sorted;
}

// The mailbox must not be empty: the result of the search is dereferenced without a check.
int AppDataManager::GetSmallestMsgNo() const {
  return std::min_element(_listMail.begin(), _listMail.end(),
                          [](const Mail& a, const Mail& b) { return a._iMsgNo < b._iMsgNo; })
      ->_iMsgNo;
}

// Removes the first mail with this number; an unknown number changes nothing.
void AppDataManager::DeleteListMail(int iMsgNo) {
  const auto found = std::find_if(_listMail.begin(), _listMail.end(),
                                  [&](const Mail& mail) { return mail._iMsgNo == iMsgNo; });
  if (found != _listMail.end()) _listMail.erase(found);
}

// A number already listed keeps its old address and day.
void AppDataManager::SetAppDataNotify(std::string strNotifyNo, std::string strNotifyUrl,
                                      std::string strNotifyDay) {
  for (const NotifyData& notify : _savedAppData._listAppDataNotify)
    if (notify._strNotifyNo == strNotifyNo) return;
  _savedAppData._listAppDataNotify.push_back(
      {std::move(strNotifyNo), std::move(strNotifyUrl), std::move(strNotifyDay)});
}

}  // namespace squeeze
