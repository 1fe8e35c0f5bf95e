#pragma once

#include <cstdint>
#include <vector>

namespace squeeze::content {

// Every sound is made, and shipped, at this rate.
inline constexpr int kSampleRate = 44100;

// Sound as numbers from -1 to 1: one channel, or two interleaved.
struct SoundBuffer {
  int64_t Frames() const { return static_cast<int64_t>(values.size()) / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  bool Loops() const { return loopStart >= 0; }

  int channels = 1;
  std::vector<float> values;
  // The frame that a looping play goes back to, or -1 for a sound that does not loop.
  int64_t loopStart = -1;
};

}  // namespace squeeze::content
