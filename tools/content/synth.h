#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "content/sound_buffer.h"
#include "engine/base/math.h"

// The pieces that instruments and effects are made of. All work on mono floats at kSampleRate.
namespace squeeze::content {

inline constexpr double kTau = 2 * std::numbers::pi;

inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
inline float ToDecibels(float gain) { return 20 * std::log10(std::max(gain, 1e-10f)); }
inline int64_t ToFrames(double seconds) { return std::llround(seconds * kSampleRate); }
// Equal tempering from A4 = 440 Hz.
inline double MidiToHertz(double key) { return 440 * std::pow(2.0, (key - 69) / 12); }

enum class Wave { Sine, Triangle, Square, Saw };

// One cycle is phase 0 to 1. Square and saw are smoothed at their steps, so that high notes do not alias.
float WaveAt(Wave wave, double phase, double increment);

// A fast, repeatable white noise from -1 to 1.
class Noise {
 public:
  explicit Noise(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  float White() {
    _state ^= _state << 13;
    _state ^= _state >> 7;
    _state ^= _state << 17;
    return static_cast<float>(static_cast<double>(_state >> 11) * 0x1.0p-52 - 1);
  }
  // Softer toward the top, like rain rather than hiss.
  float Pink();
  // Mostly rumble.
  float Brown();

 private:
  uint64_t _state;
  float _pink[3] = {};
  float _brown = 0;
};

// A two-pole filter whose frequency may move from sample to sample.
class Filter {
 public:
  enum class Kind { Lowpass, Highpass, Bandpass };

  Filter(Kind kind, float q = 0.707f) : _kind(kind), _q(q) {}
  void SetFrequency(float hertz);
  float operator()(float in);

 private:
  Kind _kind;
  float _q;
  float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
  float _hertz = -1;
};

// Loudness over a note's life: a straight rise, then a fall of 60 dB over `decay` seconds (none when 0),
// and a short release after `length`.
struct Envelope {
  float At(double time) const;
  // When it has fallen silent.
  double End() const { return length + release; }

  double length = 1;
  double attack = 0.005;
  double decay = 0;
  double release = 0.02;
};

// A small room, so that the instruments sound played together rather than pasted side by side.
class Reverb {
 public:
  explicit Reverb(float seconds);
  // Adds the room's answer to `in` onto both channels of `out` (interleaved stereo).
  void Process(std::span<const float> in, std::span<float> out);

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float feedback;
    float damp = 0;
  };
  struct Pass {
    std::vector<float> line;
    size_t at = 0;
  };
  std::vector<Comb> _combs[2];
  std::vector<Pass> _passes[2];
};

// Adds a mono sound onto interleaved stereo at `frame`, placed from -1 (left) to 1 (right).
void AddPanned(std::span<const float> mono, float pan, int64_t frame, std::vector<float>& stereo);

}  // namespace squeeze::content
