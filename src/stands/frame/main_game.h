#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the root of a stand game, which the stand loader drives; it stays idle until the loader exists.
class MainGame : public Component {
 public:
  virtual void Tutorial(bool /*bTutorial*/) {}
  virtual void CustomerCount(int /*iPossibleCustomerCount*/, int /*iMaxCustomerCount*/) {}
  virtual void AreaSellPointIndex(int /*iSellPointIndex*/) {}
  virtual void DestroyPrefab() {}
};

}  // namespace squeeze
