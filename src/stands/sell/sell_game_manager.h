#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The island while a stand game runs: the stand's line of customers, the seller, and the HP drain.
// TODO: sell points and islanders hidden, the seller and the customers set up, the avatar hidden, and the HP
// drain while enabled; until then it only remembers what it was told.
class SellGameManager : public Component {
 public:
  static inline Ref<SellGameManager> _this;

  void Enable(bool bTutorial, int iSellPointIndex, int iGameIndex) {
    _bTutorial = bTutorial;
    _iSellPointIndex = iSellPointIndex;
    _iGameIndex = iGameIndex;
    _bEnable = true;
  }
  void Disable() {
    _bEnable = false;
    _bTutorial = false;
    _iSellPointIndex = -1;
  }

  // The HP drain runs while this is set.
  bool _bEnable = false;
  bool _bTutorial = false;
  int _iSellPointIndex = -1;
  int _iGameIndex = -1;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
