#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The root component of a stand object. The stand loader calls these on a new stand in this order: the sell
// point, its customer count, then the set-up of a normal game (false) or of the lesson (true); and
// DestroyPrefab before it destroys the stand. A stand's root overrides what it needs.
class MainGame : public Component {
 public:
  virtual void Tutorial(bool /*bTutorial*/) {}
  // The maximum is always 5 and unused.
  virtual void CustomerCount(int /*iPossibleCustomerCount*/, int /*iMaxCustomerCount*/) {}
  virtual void AreaSellPointIndex(int /*iSellPointIndex*/) {}
  virtual void DestroyPrefab() {}
};

}  // namespace squeeze
