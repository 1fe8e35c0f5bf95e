/*
 * Loads the tables for the hospital, the information boards, the library and the map boxes, and
 * finds rows in them by index. Each constructor fills its list once through ReadStarTable, turning
 * columns into fields by position. The lookups share FirstOr and return pointers into those lists,
 * so a result lasts no longer than its manager. They differ in one point: the hospital falls back
 * to its last row, while boards and map boxes give null.
 */
#include "core/tables/island_service_tables.h"

#include "core/tables/table_reader.h"

namespace squeeze {
namespace {

// Returns the first row that matches, so a repeated index hides the later rows. Without a match
// the result is the last row or null, as lastOtherwise says; an empty list gives null either way.
template <class Row>
const Row* FirstOr(const List<Row>& rows, auto matches, bool lastOtherwise) {
  for (const Row& row : rows) {
    if (matches(row)) return &row;
  }
  return lastOtherwise && !rows.empty() ? &rows.back() : nullptr;
}

// Fills the four columns that both hospital tables begin with. An upgrade row is passed as a
// HospitalHealInfo, and its fifth column is read by the caller.
void ReadHospitalColumns(const StarRow& row, HospitalHealInfo& info) {
  info._strHospitalNumber = row.Text(0);
  info._strHospitalIndex = row.Text(1);
  info._strHospitalPriceType = row.Text(2);
  info._strHospitalPrice = row.Text(3);
  info._iHospitalNumber = row.Int(0);
  info._iHospitalIndex = row.Int(1);
  // This column holds a word, so the number is chosen from the text: "CP" gives 2 and anything
  // else 1.
  info._iHospitalPriceType = row.Text(2) == "CP" ? 2 : 1;
  info._iHospitalPrice = row.Int(3);
}

}  // namespace

HospitalInfoManager::HospitalInfoManager() {
  const bool heal = ReadStarTable("Script/hospital_heal", 4, [&](const StarRow& row) {
    // The row is added first and filled in place through the reference that emplace_back returns.
    ReadHospitalColumns(row, _listHospitalHealInfo.emplace_back());
  });
  // If the heal table cannot be read, the upgrades stay unread too, and both lookups may then
  // return null.
  if (!heal) return;
  ReadStarTable("Script/hospital_upgrade", 5, [&](const StarRow& row) {
    HospitalUpgradeInfo info;
    ReadHospitalColumns(row, info);
    info._strHospitalHPIncreaseValue = row.Text(4);
    info._iHospitalHPIncreaseValue = row.Int(4);
    _listHospitalUpgradeInfo.push_back(info);
  });
}

const HospitalHealInfo* HospitalInfoManager::GetHospitalHealInfo(int iHospitalIndex) const {
  // An index past the table gets the last row: with indexes 0 to 4, asking for 9 gives row 4. A
  // negative index gets the last row as well, not the first.
  return FirstOr(
      _listHospitalHealInfo,
      [&](const HospitalHealInfo& row) { return row._iHospitalIndex == iHospitalIndex; }, true);
}

const HospitalUpgradeInfo* HospitalInfoManager::GetHospitalUpgradeInfo(int iHospitalIndex) const {
  return FirstOr(
      _listHospitalUpgradeInfo,
      [&](const HospitalUpgradeInfo& row) { return row._iHospitalIndex == iHospitalIndex; }, true);
}

InformationBoardInfoManager::InformationBoardInfoManager(Language language) {
  ReadStarTable(ScriptFolder(language) + "/informationboard", 8, [&](const StarRow& row) {
    InformationBoardInfo info;
    // The pointers stand in column order, which lets the loop below fill the fields. A field moved
    // here would receive another column's text.
    std::string* texts[] = {&info._strInformationBoardNumber,      &info._strInformationBoardIndex,
                            &info._strInformationBoardText,        &info._strInformationBoardAlign,
                            &info._strInformationBoardImageType,   &info._strInformationBoardMapNumber,
                            &info._strInformationBoardMapSequence, &info._strInformationBoardUniqueNumber};
    for (int column = 0; column < 8; ++column) *texts[column] = row.Text(column);
    info._iInformationBoardNumber = row.Int(0);
    info._iInformationBoardIndex = row.Int(1);
    // Column 2 is the board's text and has no number, so the numbers go from column 1 to column 3.
    info._iInformationBoardAlign = row.Int(3);
    info._iInformationBoardImageType = row.Int(4);
    info._iInformationBoardMapNumber = row.Int(5);
    info._iInformationBoardMapSequence = row.Int(6);
    info._iInformationBoardUniqueNumber = row.Int(7);
    _listInformationBoardInfo.push_back(info);
  });
}

const InformationBoardInfo* InformationBoardInfoManager::GetInformationBoardInfo(
    int iInformationBoardIndex) const {
  // An unknown board gives null, so callers must check the result.
  return FirstOr(
      _listInformationBoardInfo,
      [&](const InformationBoardInfo& row) { return row._iInformationBoardIndex == iInformationBoardIndex; },
      false);
}

LibraryInfoManager::LibraryInfoManager(Language language) {
  ReadStarTable(ScriptFolder(language) + "/library", 5, [&](const StarRow& row) {
    // The last column becomes true only for 1.
    _listLibraryInfo.push_back({row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4) == 1});
  });
}

MapBoxInfoManager::MapBoxInfoManager() {
  ReadStarTable("Script/mapbox", 10, [&](const StarRow& row) {
    MapBoxInfo info;
    std::string* texts[] = {&info._strMapBoxNumber,       &info._strMapBoxIndex,
                            &info._strMapBoxRewardType,   &info._strMapBoxRewardNumber,
                            &info._strMapBoxReward,       &info._strMapBoxImageType,
                            &info._strMapBoxMapNumber,    &info._strMapBoxMapSequence,
                            &info._strMapBoxUniqueNumber, &info._strMapBoxItemName};
    for (int column = 0; column < 10; ++column) *texts[column] = row.Text(column);
    // Nine pointers for ten columns: the last column, the item name, is kept only as text. The
    // loop below must therefore stop at 9, or it would read past this array.
    int* numbers[] = {&info._iMapBoxNumber,       &info._iMapBoxIndex,       &info._iMapBoxRewardType,
                      &info._iMapBoxRewardNumber, &info._iMapBoxReward,      &info._iMapBoxImageType,
                      &info._iMapBoxMapNumber,    &info._iMapBoxMapSequence, &info._iMapBoxUniqueNumber};
    for (int column = 0; column < 9; ++column) *numbers[column] = row.Int(column);
    _listMapBoxInfo.push_back(info);
  });
}

const MapBoxInfo* MapBoxInfoManager::GetMapBoxInfo(int iMapBoxIndex) const {
  // No fallback here either: an index that no row has gives null, not another box's reward.
  return FirstOr(
      _listMapBoxInfo, [&](const MapBoxInfo& row) { return row._iMapBoxIndex == iMapBoxIndex; }, false);
}

}  // namespace squeeze
