#include "engine/render/model.h"

#include <optional>

namespace squeeze {

Mesh Model::Flatten(bool coarse) const {
  const auto pick = [coarse](const Mesh& full, const Mesh& fewer) -> const Mesh& {
    return coarse && !fewer.indices.empty() ? fewer : full;
  };
  Mesh whole = pick(mesh, this->coarse);
  std::vector<std::optional<Mat4>> placements;  // none for a hidden part
  for (const Part& part : parts) {
    std::optional<Mat4> placement = part.parent < 0 ? Mat4(1) : placements[part.parent];
    if (part.hidden) placement.reset();
    if (placement) {
      *placement *= Compose(part.position, FromAngles(part.angles), Vec3(1));
      whole.Append(pick(part.mesh, part.coarse), *placement);
    }
    placements.push_back(placement);
  }
  return whole;
}

}  // namespace squeeze
