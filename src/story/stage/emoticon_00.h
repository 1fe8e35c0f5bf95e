#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The emoticon bubble over a character's head.
// TODO: pop the bubble up with the emoticon's picture and take it down again; this shows nothing yet.
class emoticon_00 : public Component {
 public:
  void Enable(int iEmoticonIndex) { _iEmoticonIndex = iEmoticonIndex; }
  void Disable() { _iEmoticonIndex = -1; }
  int GetEmoticonIndex() const { return _iEmoticonIndex; }

 private:
  int _iEmoticonIndex = -1;
};

}  // namespace squeeze
