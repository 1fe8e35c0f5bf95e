#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// Sell mode: the island while a stand game runs.
// TODO: the seller, the queue and the HP drain; until then it only keeps its two flags.
class SellGameManager : public Component {
 public:
  static inline Ref<SellGameManager> _this;

  bool _bEnable = false;
  bool _bTutorial = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
