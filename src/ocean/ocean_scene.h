#pragma once

#include "engine/scene/object.h"

namespace squeeze {

inline constexpr const char* kOceanScene = "Scenes/Scene_Ocean";

// The sea: the islands small on it, the player's ship, the camera, the managers and the HUD.
void BuildOceanScene(Object& root);

// Its parts, each built beside the code that drives it.
// The pirates' manager and what it makes ships from.
void BuildPirateFleet(Object& root);
// The HUD at sea, with its menu, quest list and screens, on the scene's canvas.
void BuildVoyageHud(Object& canvas);
// The minimap's inset and its overview camera.
void BuildOceanMinimap(Object& root, Object& canvas);

}  // namespace squeeze
