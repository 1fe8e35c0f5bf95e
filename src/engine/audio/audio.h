#pragma once

#include <memory>

#include "engine/audio/music.h"
#include "engine/base/service.h"

namespace squeeze {

class Mixer;

// The sound of a running engine. A live engine opens the device, if there is one; any other is silent but
// keeps every sound's time all the same.
class Audio : public Service<Audio> {
 public:
  explicit Audio(bool live);
  ~Audio();

  // Whether clips are decoded and heard.
  static bool HasDevice() { return Get()._mixer != nullptr; }
  // Each Play gets one, so that the device knows a restart from a sound that goes on.
  static uint64_t NewVoice() { return ++Get()._voices; }

  // One step of sound, after the game's update: every source and the music move on, and the device follows.
  void Step();

 private:
  void TellDevice();

  std::unique_ptr<Mixer> _mixer;
  Music _music;
  uint64_t _voices = 0;
  bool _suspended = false;
  bool _retake = false;
};

}  // namespace squeeze
