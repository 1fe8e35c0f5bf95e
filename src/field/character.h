#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// One character of the island: an islander, a keeper, the avatar or the parrot.
// TODO: the kit body, clips, walking, name tag and touch; this holds only the enabled switch.
class Character : public Component {
 public:
  int _iIndex = 0;

  // Enabled characters take part in the island's life; placing, showing and hiding switch this with the
  // object's active flag.
  void Enable(bool bEnable) { _bEnable = bEnable; }
  bool IsEnabled() const { return _bEnable; }

 private:
  bool _bEnable = true;
};

}  // namespace squeeze
