#pragma once

#include "engine/scene/object.h"

namespace squeeze {

// The stage of the island's events, on the interface root: the talk window with its portrait, the talk log,
// the input dialogs and the screen effects, each on a canvas of its own.
void AddEventStage(Object& interface);

// The window and the log alone, for scenes that talk but do not fade.
void AddEventTalk(Object& interface);

}  // namespace squeeze
