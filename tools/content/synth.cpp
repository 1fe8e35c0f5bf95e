/*
 * Makes and shapes sound one sample at a time: waves, noise, a filter, an envelope, a reverb and
 * panning. WaveAt and Envelope::At keep no state, while Noise, Filter and Reverb carry theirs from
 * sample to sample and must be fed in order. Reverb::Process and AddPanned add to what the output
 * already holds.
 */
#include "content/synth.h"

namespace squeeze::content {
namespace {

// Rounds off a step of a square or saw within one sample of it.
double Smoothing(double phase, double increment) {
  // Just after a step the correction runs from -1 to 0, as -(1 - t) squared: halfway through the
  // sample it is -0.25. Just before a step it rises from 0 to 1.
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1;
  }
  if (phase > 1 - increment) {
    const double t = (phase - 1) / increment;
    return t * t + t + t + 1;
  }
  return 0;
}

// Delays in seconds, long enough apart that their echoes do not ring together.
constexpr float kCombDelays[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0479f, 0.0533f};
constexpr float kPassDelays[] = {0.0050f, 0.0017f};
// The right ear hears slightly other paths, which makes the room wide.
constexpr float kRightSpread = 0.0007f;
constexpr float kCombDamping = 0.3f;
// Must stay below 1, or the echoes in the pass lines would not die away.
constexpr float kPassGain = 0.5f;

}  // namespace

// Any phase is wrapped into one cycle, so -0.25 reads as 0.75. `increment` is the phase gained per
// sample.
float WaveAt(Wave wave, double phase, double increment) {
  phase -= std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTau * phase));
    case Wave::Triangle:
      return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Wave::Square: {
      // Moves the falling step at 0.5 to 0, where Smoothing expects a step; it is subtracted
      // because this step goes down.
      double shifted = phase + 0.5;
      shifted -= std::floor(shifted);
      return static_cast<float>((phase < 0.5 ? 1 : -1) + Smoothing(phase, increment) -
                                Smoothing(shifted, increment));
    }
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1 - Smoothing(phase, increment));
  }
  return 0;
}

// Three running averages of the same white noise, with shorter and shorter memory, summed with a
// little of the noise itself.
float Noise::Pink() {
  const float white = White();
  _pink[0] = 0.99765f * _pink[0] + white * 0.0990460f;
  _pink[1] = 0.96300f * _pink[1] + white * 0.2965164f;
  _pink[2] = 0.57000f * _pink[2] + white * 1.0526913f;
  return (_pink[0] + _pink[1] + _pink[2] + white * 0.1848f) * 0.25f;
}

float Noise::Brown() {
  // Dividing by 1.02 keeps the sum within -1 to 1, as (1 + 0.02) / 1.02 is 1.
  _brown = (_brown + 0.02f * White()) / 1.02f;
  return _brown * 3.5f;
}

void Filter::SetFrequency(float hertz) {
  hertz = std::clamp(hertz, 10.f, 0.45f * kSampleRate);
  // Saves the sine and cosine when nothing moved. The starting value of -1 never matches a clamped
  // frequency.
  if (hertz == _hertz) return;
  _hertz = hertz;
  const float w = static_cast<float>(kTau) * hertz / kSampleRate;
  const float alpha = std::sin(w) / (2 * _q);
  const float cosine = std::cos(w);
  const float a0 = 1 + alpha;
  switch (_kind) {
    case Kind::Lowpass:
      _b0 = _b2 = (1 - cosine) / 2 / a0;
      _b1 = (1 - cosine) / a0;
      break;
    case Kind::Highpass:
      _b0 = _b2 = (1 + cosine) / 2 / a0;
      _b1 = -(1 + cosine) / a0;
      break;
    case Kind::Bandpass:
      _b0 = alpha / a0;
      _b1 = 0;
      _b2 = -alpha / a0;
      break;
  }
  _a1 = -2 * cosine / a0;
  _a2 = (1 - alpha) / a0;
}

float Filter::operator()(float in) {
  const float out = _b0 * in + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  _x2 = _x1;
  _x1 = in;
  _y2 = _y1;
  _y1 = out;
  return out;
}

float Envelope::At(double time) const {
  if (time < 0 || time >= End()) return 0;
  double level = attack > 0 && time < attack ? time / attack : 1;
  // -60 dB over the decay.
  if (decay > 0) level *= std::exp(-6.9077 * time / decay);
  // With no release this is never reached past `length`, so nothing divides by zero.
  if (time > length) level *= 1 - (time - length) / release;
  return static_cast<float>(level);
}

// The feedback loses 60 dB over `seconds`: a 0.05 s line in a 1 s room keeps 10^-0.15, about 0.71,
// a round.
Reverb::Reverb(float seconds) {
  for (int ear = 0; ear < 2; ++ear) {
    for (const float delay : kCombDelays) {
      const float length = delay + ear * kRightSpread;
      _combs[ear].push_back({std::vector<float>(ToFrames(length)), 0, std::pow(10.f, -3 * length / seconds)});
    }
    for (const float delay : kPassDelays) {
      _passes[ear].push_back({std::vector<float>(ToFrames(delay + ear * kRightSpread * 0.5f))});
    }
  }
}

// The lines keep their echoes between calls, so sound may come in blocks. `out` needs two floats
// for each one of `in`.
void Reverb::Process(std::span<const float> in, std::span<float> out) {
  const float share = 1.f / std::size(kCombDelays);
  for (int ear = 0; ear < 2; ++ear) {
    for (size_t i = 0; i < in.size(); ++i) {
      float wet = 0;
      for (Comb& comb : _combs[ear]) {
        // The slot holds the oldest sample, read before the newest replaces it.
        const float delayed = comb.line[comb.at];
        comb.damp = delayed * (1 - kCombDamping) + comb.damp * kCombDamping;
        comb.line[comb.at] = in[i] + comb.damp * comb.feedback;
        comb.at = (comb.at + 1) % comb.line.size();
        wet += delayed;
      }
      wet *= share;
      for (Pass& pass : _passes[ear]) {
        const float delayed = pass.line[pass.at];
        pass.line[pass.at] = wet + delayed * kPassGain;
        pass.at = (pass.at + 1) % pass.line.size();
        wet = delayed - wet * kPassGain;
      }
      out[2 * i + ear] += wet;
    }
  }
}

// The middle gives each side a gain of 1, the far left 1.41 and 0. Samples outside the buffer are
// dropped.
void AddPanned(std::span<const float> mono, float pan, int64_t frame, std::vector<float>& stereo) {
  // Equal power, so that a sound keeps its loudness wherever it stands.
  const float angle = (std::clamp(pan, -1.f, 1.f) + 1) * kPi / 4;
  const float left = std::cos(angle) * std::numbers::sqrt2_v<float>;
  const float right = std::sin(angle) * std::numbers::sqrt2_v<float>;
  const int64_t frames = static_cast<int64_t>(stereo.size()) / 2;
  for (size_t i = 0; i < mono.size(); ++i) {
    const int64_t at = frame + static_cast<int64_t>(i);
    if (at < 0 || at >= frames) continue;
    stereo[2 * at] += mono[i] * left;
    stereo[2 * at + 1] += mono[i] * right;
  }
}

}  // namespace squeeze::content
