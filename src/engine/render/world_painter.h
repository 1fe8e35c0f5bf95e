#pragma once

#include <memory>

#include "engine/render/camera.h"

namespace squeeze {

// Draws the world through a camera: the sea, the islands' ground, the models, their shadows. The scenery's
// shadows are drawn into a map once and kept until the scenery changes; what moves casts a soft blob.
class WorldPainter {
 public:
  WorldPainter();
  ~WorldPainter();

  void Draw(const Camera& camera);

 private:
  struct Parts;
  void DrawScene(const Camera& camera);

  std::unique_ptr<Parts> _parts;
};

}  // namespace squeeze
