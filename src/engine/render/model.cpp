#include "engine/render/model.h"

#include <optional>

namespace squeeze {

Mesh Model::Flatten() const {
  Mesh whole = mesh;
  std::vector<std::optional<Mat4>> placements;  // none for a hidden part
  for (const Part& part : parts) {
    std::optional<Mat4> placement = part.parent < 0 ? Mat4(1) : placements[part.parent];
    if (part.hidden) placement.reset();
    if (placement) {
      *placement *= Compose(part.position, FromAngles(part.angles), Vec3(1));
      whole.Append(part.mesh, *placement);
    }
    placements.push_back(placement);
  }
  return whole;
}

}  // namespace squeeze
