#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The picture of the days left, which counts down and reports its end.
// TODO: show the days-left picture for the day and play its clip; this shows nothing and ends at once.
class EffectDday : public Component {
 public:
  void SetDay(int iDay, Action<> actionFinish) {
    _iDay = iDay;
    if (actionFinish) actionFinish();
  }

 private:
  int _iDay = -1;
};

}  // namespace squeeze
