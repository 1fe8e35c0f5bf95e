#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

class AnimationFunction;

// The days left on the tightest quest limit, shown after waking and after a wreck: one page and one
// background for each count from 0 to 99.
class EffectDday : public Component {
 public:
  static constexpr int kPages = 100;
  static inline Ref<EffectDday> _this;

  std::vector<Ref<Object>> _listPageNumber;
  std::vector<Ref<Object>> _listBgNumber;
  Ref<AnimationFunction> _scrAnimationFuntion;
  Action<> _actionFinishAnim;

  // Shows page n; the finish action runs when the picture's clip ends. Callers keep n within 0 to 99.
  void SetDay(int iDay, Action<> actionFinish);
  void InitList();
  void FinishAnim();

 private:
  void OnCreated() override { _this = this; }
};

// The picture, hidden, on the interface.
EffectDday& AddEffectDday(Object& interface);

}  // namespace squeeze
