#pragma once

#include "stands/frame/main_game.h"

namespace squeeze {

class WaffleGameStartManager;

// The root of the waffle stand, which the stand loader drives.
class MainGameWaffle : public MainGame {
 public:
  Ref<WaffleGameStartManager> _scrStartManager;

  void Tutorial(bool bTutorial) override;
  void CustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount) override;
  void AreaSellPointIndex(int iSellPointIndex) override;

 private:
  // The waffle stand cleans up as it goes, not in DestroyPrefab.
  void OnDestroyed() override;
};

// The waffle stand, whole: equipment, managers and root.
void BuildWaffleStand(Object& stand);

}  // namespace squeeze
