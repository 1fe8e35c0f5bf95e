#include "ocean/ocean_scene.h"

namespace squeeze {

// TODO: the minimap (HUD helper fills this file).
void BuildOceanMinimap(Object&, Object&) {}

}  // namespace squeeze
