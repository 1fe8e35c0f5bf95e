#pragma once

#include "engine/scene/object.h"
#include "stands/frame/main_game.h"

namespace squeeze {

class JuiceGameStartManager;

// The root of the juice stand.
class MainGameJuice : public MainGame {
 public:
  void Tutorial(bool bTutorial) override;
  void CustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount) override;
  void AreaSellPointIndex(int iSellPointIndex) override;
  void DestroyPrefab() override;
  // The juice stand's halves of the stand's pause and play: the containers stop taking touches, the cups
  // stop filling and the ice maker waits.
  void Pause();
  void Play();

  Ref<JuiceGameStartManager> _scrJuiceGameStartManager;
};

// The juice stand, as the stand loader makes it: the fruit board on the left, the machine with its
// containers and cups on the right, the ready panel over them.
void BuildMainGameJuice(Object& stand);

}  // namespace squeeze
