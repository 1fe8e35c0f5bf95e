#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace squeeze {

// A decoded clip in the mixer's own format: interleaved stereo floats at Mixer::kRate.
struct SoundSamples {
  size_t Frames() const { return values.size() / 2; }

  std::vector<float> values;
};

// What one sound should be doing, as the game's clock has it.
struct VoiceState {
  uint64_t id = 0;
  std::shared_ptr<const SoundSamples> samples;
  double time = 0;
  double loopStart = 0;
  bool loop = false;
  bool paused = false;
  float gain = 1;
};

// Mixes the sounds for the device. The game tells it each step what should sound, and it follows, gliding
// between gains so that no change clicks. The device plays in real time and the game in steps: a voice keeps
// its own place unless told to take the game's again.
class Mixer {
 public:
  static constexpr int kRate = 44100;

  // The sound device, driven by a new mixer; null when there is none.
  static std::unique_ptr<Mixer> Open();
  Mixer() = default;
  ~Mixer();

  // A voice that is new starts at its time; `retake` moves the others to theirs too.
  void Follow(const std::vector<VoiceState>& voices, bool retake);
  // Holds the device while the application is hidden.
  void Suspend(bool suspended);

  // Fills interleaved stereo frames. The device calls it on its own thread; tests call it directly.
  void Mix(float* out, int frames);

 private:
  struct Voice {
    VoiceState state;
    int64_t cursor = 0;  // in frames
    float gain = 0;      // heard now, gliding toward the state's
    bool leaving = false;
  };

  static void MixVoice(Voice& voice, float* out, int frames);

  std::mutex _mutex;
  std::vector<Voice> _voices;
  bool _device = false;
  bool _suspended = false;
};

}  // namespace squeeze
