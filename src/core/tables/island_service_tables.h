#pragma once

#include <string>

#include "core/tables/language.h"
#include "engine/base/list.h"
#include "engine/base/service.h"

// The small tables behind the islands' services: the hospital, the information boards, the library of tips
// and the boxes placed about the islands.
namespace squeeze {

struct HospitalHealInfo {
  std::string _strHospitalNumber, _strHospitalIndex, _strHospitalPriceType, _strHospitalPrice;
  int _iHospitalNumber = 0;
  int _iHospitalIndex = 0;      // 1 for the first healing, 2 for the second...
  int _iHospitalPriceType = 1;  // 2 only for exactly "CP", else gold
  int _iHospitalPrice = 0;
};

struct HospitalUpgradeInfo : HospitalHealInfo {
  std::string _strHospitalHPIncreaseValue;
  int _iHospitalHPIncreaseValue = 0;  // what this upgrade adds to the HP maximum
};

class HospitalInfoManager : public Service<HospitalInfoManager> {
 public:
  // Reads "Script/hospital_heal" and then "Script/hospital_upgrade".
  HospitalInfoManager();

  // The first row of that index; past the end, the last row, so the price stays where it ended. Null only for
  // an empty table.
  const HospitalHealInfo* GetHospitalHealInfo(int iHospitalIndex) const;
  const HospitalUpgradeInfo* GetHospitalUpgradeInfo(int iHospitalIndex) const;

  const List<HospitalHealInfo>& HealRows() const { return _listHospitalHealInfo; }
  const List<HospitalUpgradeInfo>& UpgradeRows() const { return _listHospitalUpgradeInfo; }

 private:
  List<HospitalHealInfo> _listHospitalHealInfo;
  List<HospitalUpgradeInfo> _listHospitalUpgradeInfo;
};

struct InformationBoardInfo {
  std::string _strInformationBoardNumber, _strInformationBoardIndex, _strInformationBoardText,
      _strInformationBoardAlign, _strInformationBoardImageType, _strInformationBoardMapNumber,
      _strInformationBoardMapSequence, _strInformationBoardUniqueNumber;
  int _iInformationBoardNumber = 0;
  int _iInformationBoardIndex = 0;  // the board object on the island names it
  int _iInformationBoardAlign = 0;
  int _iInformationBoardImageType = 0;
  int _iInformationBoardMapNumber = 0;
  int _iInformationBoardMapSequence = 0;
  int _iInformationBoardUniqueNumber = 0;
};

class InformationBoardInfoManager : public Service<InformationBoardInfoManager> {
 public:
  // Reads "{script folder}/informationboard".
  explicit InformationBoardInfoManager(Language language);

  // The first row of that index, or null.
  const InformationBoardInfo* GetInformationBoardInfo(int iInformationBoardIndex) const;
  const List<InformationBoardInfo>& Rows() const { return _listInformationBoardInfo; }

 private:
  List<InformationBoardInfo> _listInformationBoardInfo;
};

struct LibraryInfo {
  int _iIndex = 0;      // the same number as the saved library entry
  std::string _strKey;  // the name part of a tip word: a script unlocks the book by it
  std::string _strTitle;
  std::string _strText;
  bool _bActive = false;
};

// One row of the library screen: a book and the state of its saved entry (above 0: found).
struct LibraryInfoData {
  LibraryInfo _libraryinfo;
  int _iState = 0;
};

class LibraryInfoManager : public Service<LibraryInfoManager> {
 public:
  // Reads "{script folder}/library".
  explicit LibraryInfoManager(Language language);
  // A table made in code, for tests.
  explicit LibraryInfoManager(List<LibraryInfo> rows) : _listLibraryInfo(std::move(rows)) {}

  const List<LibraryInfo>& GetLibraryInfo() const { return _listLibraryInfo; }

 private:
  List<LibraryInfo> _listLibraryInfo;
};

struct MapBoxInfo {
  static constexpr int kGold = 102, kCp = 104, kIngredient = 106, kItem = 107;

  std::string _strMapBoxNumber, _strMapBoxIndex, _strMapBoxRewardType, _strMapBoxRewardNumber,
      _strMapBoxReward, _strMapBoxImageType, _strMapBoxMapNumber, _strMapBoxMapSequence,
      _strMapBoxUniqueNumber, _strMapBoxItemName;
  int _iMapBoxNumber = 0;
  int _iMapBoxIndex = 0;
  int _iMapBoxRewardType = 0;
  int _iMapBoxRewardNumber = 0;  // 106001 to 106007 for the ingredients, or an item id
  int _iMapBoxReward = 0;        // how much
  int _iMapBoxImageType = 0;
  int _iMapBoxMapNumber = 0;
  int _iMapBoxMapSequence = 0;
  int _iMapBoxUniqueNumber = 0;
};

class MapBoxInfoManager : public Service<MapBoxInfoManager> {
 public:
  // Reads "Script/mapbox".
  MapBoxInfoManager();

  // The first row of that index, or null.
  const MapBoxInfo* GetMapBoxInfo(int iMapBoxIndex) const;
  const List<MapBoxInfo>& Rows() const { return _listMapBoxInfo; }

 private:
  List<MapBoxInfo> _listMapBoxInfo;
};

}  // namespace squeeze
