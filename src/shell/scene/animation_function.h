#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// Lets a clip's events call back into the game: the clip names the operation, the screen sets the actions.
class AnimationFunction : public Component {
 public:
  void SetAction(std::vector<Action<>> actions) { _actionArr = std::move(actions); }
  // The action at that index, if there is one.
  void PlayActionArr(int iIndex);
  void SetActionFinish(Action<> action) { _actionAnimationFinish = std::move(action); }
  void ActionFinish() { _actionAnimationFinish(); }
  void HideSelf() { Self().SetActive(false); }
  void HideObject(Object& object) { object.SetActive(false); }
  // 1 shows the carrier's parent; anything else hides it.
  void SetParentShown(int iActive);

  Action<> _actionAnimationFinish;
  std::vector<Action<>> _actionArr;
};

}  // namespace squeeze
