#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

class AreaObejctBase;
class AreaObjectShip;
class AreaSellPoint;

// The registry of one island scene: its stands, its option-driven objects and its harbour ship. It announces
// itself to the area manager when it becomes active and withdraws when it goes, so that nothing reaches an
// island that has left.
class AreaObjectManager : public Component {
 public:
  Ref<AreaObjectShip> _scrAreaObjectShip;
  std::vector<Ref<AreaSellPoint>> _listSellPoint;
  std::vector<Ref<AreaObejctBase>> _listAreaObjectBase;

  // Maps island n's saved record into the island: stands first, then the popularity, whose pending level-up
  // writes the caps of the stands just bound, then the saved options, then the keepers of open stands.
  void MappingGameData(int iIsland);
  // Writes the island back into its record before a save: a record for every stand that has none, and the
  // objects' options in list order.
  void SaveGameData(int iIsland);

  AreaSellPoint* GetSellPoint(int iSellPointIndex) const;
  int SellPointCount() const { return static_cast<int>(_listSellPoint.size()); }
  // Sets every stand's object active (true) or not.
  void HideSellPoint(bool bActive);
  void SetSellPointEnable(int iSellPointIndex, bool bEnable);
  bool IsSellPointEnable(int iSellPointIndex) const;
  void SetSellPointCustomerCountMax(int iCustomerCountMax);
  void MaxSellPointCustomerCount();
  void InitSellPointCustomerCount();
  void SetSellPointCustomerCount(int iSellPointIndex, int iCustomerCount);
  int GetSellPointCustomerCount(int iSellPointIndex) const;
  void EnableAreaObjectShip();
  void DisableAreaObjectShip();
  // Applies an option to object n; an index outside the list does nothing.
  void SetMapOption(int iObject, int iMapOption);
  void TutorialSetting(int iSettingIndex);
  void TutorialScreenEffect(int iScreenEffectIndex, bool bOnOff);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace squeeze
