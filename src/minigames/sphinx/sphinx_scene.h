#pragma once

#include "engine/scene/object.h"

namespace squeeze {

inline constexpr const char* kSphinxScene = "Scenes/Minigame_Sphinx";

// The Sphinx's hall of riddles: a sandstone hall by candlelight, with the scroll, the candles, the goal marks
// and the pause. Loaded over the game scene in place of the island; alone, it plays with the records'
// defaults.
void BuildSphinxScene(Object& root);

}  // namespace squeeze
