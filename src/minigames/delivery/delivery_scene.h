#pragma once

#include "engine/scene/object.h"

namespace squeeze {

inline constexpr const char* kDeliveryScene = "Scenes/Minigame_DeliveryGame";

// Rita's delivery run: a toy town seen from above, its trucks, houses and gates, and the screen over it.
void BuildDeliveryScene(Object& root);

}  // namespace squeeze
