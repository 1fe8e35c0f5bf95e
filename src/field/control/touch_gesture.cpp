/*
 * Carries one press from frame to frame: Press fixes where it began, Drag judges it on each call
 * while it is held, and Release gives the verdict once and clears it.
 */
#include "field/control/touch_gesture.h"

#include <utility>

#include "engine/platform/input.h"
#include "engine/scene/time.h"

namespace squeeze {

void TouchGesture::WaypointTimer() {
  if (_bWaypoint) return;
  _fTimerWaypoint += Time::Delta();
  if (_fTimerWaypoint >= kWaypointInterval) _bWaypoint = true;
}

bool TouchGesture::TakeWaypoint() {
  if (!_bWaypoint) return false;
  _bWaypoint = false;
  _fTimerWaypoint = 0;
  return true;
}

bool TouchGesture::Press(bool bOverInterface) {
  if (bOverInterface || _bTouchSingle || _bTouchMulti) return false;
  _bTouchSingle = true;
  _bDragged = false;
  _mousePositionPrv = _mousePositionCrt = Input::Pointer();
  return true;
}

bool TouchGesture::Release() {
  const bool tap = std::exchange(_bTouchUp, false);
  _bTouchSingle = false;
  _bDragged = false;
  _bTouchMulti = false;
  return tap;
}

std::optional<Vec2> TouchGesture::Drag(float fDragPixels) {
  _mousePositionCrt = Input::Pointer();
  const Vec2 back = _mousePositionPrv - _mousePositionCrt;
  if (glm::length(back) >= fDragPixels) {
    _bDragged = true;
    _bTouchUp = false;
    return back;
  }
  // A drag stays a drag: with a limit of 10 pixels, a finger that went 12 out and came back to 3
  // still has _bDragged set and ends as no tap.
  if (!_bDragged) _bTouchUp = true;
  return std::nullopt;
}

}  // namespace squeeze
