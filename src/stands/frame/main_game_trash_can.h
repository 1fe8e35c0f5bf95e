#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The stand's trash can, shown while something is dragged.
// TODO: shown and opened while a cup or waffle is dragged, and its lid lifting over the bin.
class MainGameTrashCan : public Component {
 public:
  void EnableTranshcan(bool /*bEnable*/) {}
  void ResetTranshcan() {}
};

}  // namespace squeeze
