#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the stand's trash can, which opens while a waffle or a cup is dragged over it.
class MainGameTrashCan : public Component {
 public:
  void EnableTranshcan(bool /*bEnable*/) {}
  void ResetTranshcan() {}
};

}  // namespace squeeze
