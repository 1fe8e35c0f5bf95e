#pragma once

#include "engine/scene/object.h"

namespace squeeze {

inline constexpr const char* kBaseballScenePath = "Scenes/Minigame_BaseBall";

// The fruit derby on the islet's ball field, seen from behind the bat: the monkey on the mound, the fence
// and the fruit tree beyond it, the sea round the islet, the managers and the screen.
void BuildBaseballScene(Object& root);

}  // namespace squeeze
