#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The full-screen pictures between scenes: the rest, the vendors' entrances and the time over.
// TODO: show the cut-in of a slot over the scene and take it away again; this shows nothing yet.
class CutInManager : public Component {
 public:
  static inline Ref<CutInManager> _this;

  void Enable(int iIndex) { _iIndex = iIndex; }
  void Disable() { _iIndex = -1; }

 private:
  void OnCreated() override { _this = this; }
  int _iIndex = -1;
};

}  // namespace squeeze
