#pragma once

namespace squeeze {

// The first time a stand runs short of an ingredient, once a save: the ready panel's count stops, the stand
// pauses and the hint tells where ingredients come from; its end gives the stand back. True when the hint
// played; after that the equipment only blinks the short ingredient on the HUD.
bool IngredientShortageHint();

}  // namespace squeeze
