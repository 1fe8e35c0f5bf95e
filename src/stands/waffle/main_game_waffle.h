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

  // The stand's own halves of the HUD's pause and play: the pans' bakes and the toppings' tools.
  void Pause();
  void Play();

 private:
  // The waffle stand cleans up as it goes, not in DestroyPrefab.
  void OnDestroyed() override;
};

// The waffle stand, whole: the shared frame with the waffle stand's equipment on its board.
void BuildMainGameWaffle(Object& stand);

}  // namespace squeeze
