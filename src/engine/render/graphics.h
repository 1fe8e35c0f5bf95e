#pragma once

#include "engine/base/service.h"

namespace squeeze {

// What the player has chosen to spend on drawing. The three graphics levels are: neither, shadows, both.
class Graphics : public Service<Graphics> {
 public:
  bool shadows = true;
  bool postProcessing = false;
};

}  // namespace squeeze
