#pragma once

#include <string>

#include "core/tables/language.h"
#include "engine/base/list.h"
#include "engine/base/service.h"

namespace squeeze {

// What every ship of the sea has, the player's or a pirate's.
struct ShipStats {
  int _iLevel = 0;  // as written; the row's place in the table is its level
  std::string _strName;
  int _iHp = 0;
  int _iAttack = 0;
  float _fMoveSpeed = 0;
  float _fAngleSpeed = 0;
  float _fCannonCooltime = 0;
  float _fCannonSpeed = 0;
  float _fCannonRange = 0;
};

// The player's ship at one upgrade level.
struct ShipInfo : ShipStats {
  int _iPriceUpgrade = 0;   // CP
  int _iPriceRepair = 0;    // gold a missing hit point
  int _iCannonPrice = 0;    // gold a shot
  int _iPriceRepairCp = 0;  // CP on top, when it sank
};

// A pirate ship of one level; level 4 is the boss.
struct PirateInfo : ShipStats {
  int _iRegenTime = 0;  // seconds
  int _iRegenLimit = 0;
  bool _bEnable = false;
  float _fSearchDistance = 0;
  int _iRewardGold = 0;
  int _iRewardCp = 0;
};

// Both ship tables. A save is read against the pirate table, so this loads before any save.
class ShipDataManager : public Service<ShipDataManager> {
 public:
  static constexpr int kBossLevel = 4;

  // Reads "Json/PlayerShipData{suffix}" and "Json/PirateShipData{suffix}".
  explicit ShipDataManager(Language language);

  // Past the end, the last row: a level beyond the table sails the best ship there is. Null for an empty
  // table.
  const ShipInfo* FindPlayerShipData(int iLevel) const;
  const PirateInfo* FindPirateShipData(int iLevel) const;
  const List<ShipInfo>& GetPlayerShipDataList() const { return _listPlayerShipData; }
  const List<PirateInfo>& GetPirateShipDataList() const { return _listPirateShipData; }

 private:
  List<ShipInfo> _listPlayerShipData;
  List<PirateInfo> _listPirateShipData;
};

}  // namespace squeeze
