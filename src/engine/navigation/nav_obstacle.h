#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/roster.h"

namespace squeeze {

// An upright box, turned with its object's heading, that is cut out of the navigation surface while it is
// live. Paths go round it from the next step on. Moving its object moves the cut.
class NavObstacle final : public Rostered<NavObstacle> {
 public:
  explicit NavObstacle(Vec3 size = Vec3(1, 2, 1), Vec3 centre = {0, 1, 0}) : _size(size), _centre(centre) {}

  const Vec3& Size() const { return _size; }
  void SetSize(const Vec3& size);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Navigation;

  Vec3 _size;
  Vec3 _centre;
  // Where the cut is now, to notice when the object moves.
  Vec3 _cutPosition;
  float _cutHeading = 0;
  Vec3 _cutSize;
  uint32_t _cut = 0;
};

}  // namespace squeeze
