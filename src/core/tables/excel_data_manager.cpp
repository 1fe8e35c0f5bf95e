/*
 * Loads the interface texts into a map and the trade-stat tiers into a list, then answers lookups
 * with a fallback instead of an error. ReadStampTable stands apart: it returns its rows and keeps
 * nothing.
 */
#include "core/tables/excel_data_manager.h"

#include "core/tables/table_reader.h"
#include "engine/base/text.h"

namespace squeeze {

ExcelDataManager::ExcelDataManager(Language language) { LoadPlayerStatInfo(language); }

void ExcelDataManager::LoadPlayerStatInfo(Language language) {
  // A key written twice keeps its later text.
  const bool texts = ReadStarTable(ScriptFolder(language) + "/gametext", 2,
                                   [&](const StarRow& row) { _dicGameText[row.Text(0)] = row.Text(1); });
  // Both are read in one step, so a broken text table leaves the tiers unread too.
  if (!texts) return;
  ReadStarTable("Script/playerstat", 8, [&](const StarRow& row) {
    // Columns 0 and 1 are not kept; 2 to 7 fill the fields in order.
    _listPlayerStatInfo.push_back({row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Int(6), row.Int(7)});
  });
}

std::string ExcelDataManager::GetGameText(const std::string& strKey) const {
  const auto found = _dicGameText.find(strKey);
  if (found == _dicGameText.end()) return "...";
  return ReplaceAll(found->second, "\\n", "\n");
}

const PlayerStatInfo& ExcelDataManager::Tier(int iTier) const {
  static const PlayerStatInfo kNone;
  // Clamping needs at least one row, so an empty table gives a tier of zeros.
  if (_listPlayerStatInfo.empty()) return kNone;
  // With five rows, tier 7 reads row 4 and tier -1 reads row 0.
  return _listPlayerStatInfo[std::clamp(iTier, 0, _listPlayerStatInfo.Count() - 1)];
}

List<StampInfo> ReadStampTable(const std::string& resource) {
  List<StampInfo> stamps;
  ReadStarTable(resource, 9, [&](const StarRow& row) {
    stamps.push_back({row.Int(0), row.Text(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Text(6),
                      row.Text(7), row.Text(8)});
  });
  return stamps;
}

std::string ExcelDataManager::GameText(const std::string& strKey) {
  const ExcelDataManager* texts = Find();
  return texts ? texts->GetGameText(strKey) : "";
}

}  // namespace squeeze
