#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// A thing of the island whose look follows one number, its map option, which the island's save keeps in the
// registry's order. The base takes no option at all: kinds that keep one store it themselves.
class AreaObejctBase : public Component {
 public:
  int _iMapOption = 0;

  virtual void SetMapOption(int /*iMapOption*/) {}
  int GetMapOption() const { return _iMapOption; }
};

}  // namespace squeeze
