#pragma once

#include <memory>

#include "engine/render/camera.h"

namespace squeeze {

// Draws the world through a camera: the sea, the islands' ground, the models, their shadows. Scenery (models
// that cast no blob) is merged into one mesh for each chunk of ground and culled chunk by chunk; its shadows
// are drawn into a map once. Both are made anew when the scenery changes. What moves casts a soft blob. The
// graphics level chooses shadows, and at its top four shadow taps and a pass that smooths edges.
class WorldPainter {
 public:
  WorldPainter();
  ~WorldPainter();

  // Around all the cameras of one picture, so that what they share is gathered once: the world's models, and
  // the scenery's batches and shadow map brought up to date. Without them each draw gathers its own.
  void BeginPicture();
  void EndPicture();

  void Draw(const Camera& camera);
  // Into the viewport as it is set, over what is there, without the smoothing pass: for an inset.
  void DrawPart(const Camera& camera);

 private:
  struct Parts;
  void DrawScene(const Camera& camera);

  std::unique_ptr<Parts> _parts;
};

}  // namespace squeeze
