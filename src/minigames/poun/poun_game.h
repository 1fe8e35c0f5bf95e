#pragma once

#include "engine/scene/object.h"

namespace squeeze {

// The whole Poun game as one object over the island: the temple paper with its grid of lights and the
// managers that open it, take the stroke, judge it and close it. The game scene gives it to the mini-game
// manager as its template; "Scenes/Minigame_Poun" shows it alone, for looking at.
void BuildPounGame(Object& root);

inline constexpr const char* kPounScene = "Scenes/Minigame_Poun";
void BuildPounScene(Object& root);

}  // namespace squeeze
