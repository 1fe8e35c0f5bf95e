#pragma once

#include "engine/scene/object.h"

namespace squeeze {

inline constexpr const char* kJuicePourScene = "Scenes/Minigame_JuicePourGame";

// The contest's stage, loaded over the island for one round: the rival, three tanks and their levers, the
// belt of cups, the turbo switch, the scores and the time, and the result.
void BuildJuicePourGame(Object& root);

}  // namespace squeeze
