#pragma once

#include "engine/scene/roster.h"

namespace squeeze {

// The ears of the game, usually on a manager that lives across scenes. Sound is heard only while one is live;
// with several, the one enabled last hears.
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
