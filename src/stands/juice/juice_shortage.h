#pragma once

namespace squeeze {

// The first time a juice stand runs short of an ingredient, in a save: the stand pauses and a hint says
// where to buy more.
void ShortageHint();

}  // namespace squeeze
