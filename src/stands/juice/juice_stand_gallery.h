#pragma once

#include "engine/scene/object.h"

namespace squeeze {

// The juice stand alone over a plain sky, stocked and ready to play, for judging its look and feel.
void BuildJuiceStandGallery(Object& root);

}  // namespace squeeze
