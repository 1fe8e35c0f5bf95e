#pragma once

#include <optional>

#include "engine/base/math.h"

namespace squeeze {

// What the island's touch control, the sea's and the helicopter's read alike from a finger: a press that
// stays near where it began is a tap, acted on at its release; one that goes farther is a drag that pans the
// camera, and no tap; two fingers are a pinch. And the pause after a tap's mark before the next may show.
struct TouchGesture {
  static constexpr float kWaypointInterval = 0.5f;

  Vec2 _mousePositionPrv{};
  Vec2 _mousePositionCrt{};
  bool _bTouchSingle = false;
  bool _bDragged = false;
  bool _bTouchMulti = false;
  float _fDistanceMulti = 0;
  float _fTimerWaypoint = 0;
  bool _bWaypoint = true;
  bool _bTouchUp = false;

  // The mark's pause runs on by the frame's time.
  void WaypointTimer();
  // A mark may show now: then the pause starts again.
  bool TakeWaypoint();
  // The finger is down at the pointer: a press begins there, unless it is over the interface or a press or
  // a pinch is already followed. True when it began.
  bool Press(bool bOverInterface);
  // Nothing is held: true when the press was a tap. The press and the pinch are over.
  bool Release();
  // One finger is held and followed: once it is `fDragPixels` or more from where it began, the way back to
  // there, by which the camera pans; until it has been a drag, the press still counts as a tap.
  std::optional<Vec2> Drag(float fDragPixels);
};

}  // namespace squeeze
