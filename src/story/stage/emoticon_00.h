#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Tween;

// The emoticon bubble over a character's head: one picture an emoticon number, each with an optional pop.
class emoticon_00 : public Component {
 public:
  // Cold, surprised, exclamation, question, laughing, laughing in a sweat.
  static constexpr int kEmoticonCount = 6;

  void Enable(int iEmoticonIndex);
  void Disable();
  // The emoticon shown, or -1.
  int GetEmoticonIndex() const;

  Ref<Object> _goEmoticon;
  std::vector<Ref<Object>> _listEmoticon;
  // May be shorter than the pictures or hold empty entries.
  std::vector<Ref<Tween>> _listEmoticonTween;
};

// Builds the bubble with its pictures under `parent`, hidden.
emoticon_00& AddEmoticonBubble(Object& parent);

}  // namespace squeeze
