/*
 * Runs stored actions by index and shows or hides the parent, for calls from clips.
 */
#include "shell/scene/animation_function.h"

namespace squeeze {

void AnimationFunction::PlayActionArr(int iIndex) {
  if (iIndex < 0 || iIndex >= static_cast<int>(_actionArr.size())) return;
  // A copy, so the action may replace the list while it runs.
  const Action<> action = _actionArr[iIndex];
  action();
}

void AnimationFunction::SetParentShown(int iActive) {
  if (const Ref<Object> parent = Self().Parent()) parent->SetActive(iActive == 1);
}

}  // namespace squeeze
