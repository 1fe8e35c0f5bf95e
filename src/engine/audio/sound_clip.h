#pragma once

#include <future>
#include <memory>
#include <string>

namespace squeeze {

struct SoundSamples;

// A sound as the content compiler made it, by resource name: "Sound/FX_coinGet". Share one through
// Resources::Load<SoundClip>(name); a missing one is a fault. Its length is known with or without a sound
// device, so that whatever waits for a sound waits as long in a test as in the game.
class SoundClip {
 public:
  static SoundClip Load(const std::string& name);

  const std::string& Name() const { return _name; }
  // Seconds.
  double Length() const { return _length; }
  // Where a looping play goes back to: past a track's introduction, or 0.
  double LoopStart() const { return _loopStart; }

  // The decoded sound, only while a device is open. A long one is decoded beside the game, and is null until
  // it is ready: till then the track is silent but keeps its time.
  const std::shared_ptr<const SoundSamples>& Samples() const;

 private:
  std::string _name;
  double _length = 0;
  double _loopStart = 0;
  mutable std::shared_ptr<const SoundSamples> _samples;
  mutable std::future<std::shared_ptr<const SoundSamples>> _decoding;
};

}  // namespace squeeze
