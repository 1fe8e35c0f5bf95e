#pragma once

#include "engine/scene/roster.h"

namespace squeeze {

// The ears of the game, usually on a manager that lives across scenes: all that is heard passes through its
// volume. With several live, the one enabled last hears; with none, sound is heard at full volume.
class AudioListener : public Rostered<AudioListener> {
 public:
  // Of everything heard, music too: 0 to 1, clamped.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  // The one that hears, or null.
  static const AudioListener* Current();

 private:
  float _volume = 1;
};

}  // namespace squeeze
