/*
 * Bakes a model's tree of parts into a single mesh in the model's own space, for measuring or
 * merging it at rest.
 */
#include "engine/render/model.h"

#include <optional>

namespace squeeze {

Mesh Model::Flatten(Detail detail) const {
  const auto pick = [detail](const Mesh& full, const Mesh& fewer, const Mesh& fewest) -> const Mesh& {
    if (detail == Detail::Far && !fewest.indices.empty()) return fewest;
    return detail != Detail::Full && !fewer.indices.empty() ? fewer : full;
  };
  Mesh whole = pick(mesh, coarse, far);
  std::vector<std::optional<Mat4>> placements;  // none for a hidden part
  for (const Part& part : parts) {
    // A parent comes before its children, so its placement is already known; a hidden one has
    // none, which hides all below it.
    std::optional<Mat4> placement = part.parent < 0 ? Mat4(1) : placements[part.parent];
    if (part.hidden) placement.reset();
    if (placement) {
      *placement *= Compose(part.position, FromAngles(part.angles), Vec3(1));
      whole.Append(pick(part.mesh, part.coarse, part.far), *placement);
    }
    placements.push_back(placement);
  }
  return whole;
}

}  // namespace squeeze
