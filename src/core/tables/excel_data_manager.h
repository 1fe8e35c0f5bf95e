#pragma once

#include <map>
#include <string>

#include "core/tables/language.h"
#include "engine/base/list.h"
#include "engine/base/service.h"

namespace squeeze {

// One tier of the player's trade stats. Quest rewards raise the profile's tier of each column by one.
struct PlayerStatInfo {
  int _iJuicePrice = 0;
  int _iWafflePrice = 0;
  int _iIngredientDiscountRate = 0;  // percent
  int _iItemDiscountRate = 0;        // percent
  int _iDayCustomer = 0;             // customers each sell point regains at the change of day
  int _iPopularityBonusRate = 0;     // percent
};

// One stamp of the stamp book.
struct StampInfo {
  int _iIndex = 0;
  std::string _strStampName;
  int _iAcquireConditionType = 0;
  int _iAcquireConditionValue = 0;
  int _iEffectType = 0;
  int _iEffectValue = 0;
  std::string _strAcquireConditionText;
  std::string _strAcquireText;
  std::string _strEffectText;
};

// The texts of the interface in one language, and the player-stat tiers.
class ExcelDataManager : public Service<ExcelDataManager> {
 public:
  // Reads "{script folder}/gametext" and "Script/playerstat".
  explicit ExcelDataManager(Language language);

  // "..." for a key that is not there. A written "\n" comes back as a line break.
  std::string GetGameText(const std::string& strKey) const;
  // The game text of the tables in use, or "" while none are loaded.
  static std::string GameText(const std::string& strKey);

  // A tier past the last row reads the last row, so that a reward too many never costs the player anything.
  int GetPlayerStatJuicePrice(int iTier) const { return Tier(iTier)._iJuicePrice; }
  int GetPlayerStatWafflePrice(int iTier) const { return Tier(iTier)._iWafflePrice; }
  int GetPlayerStatIngredientDiscountRate(int iTier) const { return Tier(iTier)._iIngredientDiscountRate; }
  int GetPlayerStatItemDiscountRate(int iTier) const { return Tier(iTier)._iItemDiscountRate; }
  int GetPlayerStatDayCustomer(int iTier) const { return Tier(iTier)._iDayCustomer; }
  int GetPlayerStatPopularityBonusRate(int iTier) const { return Tier(iTier)._iPopularityBonusRate; }

  const List<PlayerStatInfo>& PlayerStats() const { return _listPlayerStatInfo; }
  int GameTextCount() const { return static_cast<int>(_dicGameText.size()); }

 private:
  void LoadPlayerStatInfo(Language language);
  const PlayerStatInfo& Tier(int iTier) const;

  std::map<std::string, std::string> _dicGameText;
  List<PlayerStatInfo> _listPlayerStatInfo;
};

// Reads a stamp table such as "{script folder}/stamp": nine fields a line.
List<StampInfo> ReadStampTable(const std::string& resource);

}  // namespace squeeze
