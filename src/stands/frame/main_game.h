#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The root of a stand game, which the stand loader drives.
// TODO: the loader's four calls; the base answers none of them.
class MainGame : public Component {
 public:
  virtual void Tutorial(bool /*bTutorial*/) {}
  virtual void CustomerCount(int /*iPossibleCustomerCount*/, int /*iMaxCustomerCount*/) {}
  virtual void AreaSellPointIndex(int /*iSellPointIndex*/) {}
  virtual void DestroyPrefab() {}
};

}  // namespace squeeze
