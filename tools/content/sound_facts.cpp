#include "content/sound_facts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <ebur128.h>
#include <fmt/format.h>

#include "content/synth.h"

namespace squeeze::content {
namespace {

constexpr double kWindowSeconds = 0.1;
// Quieter than this is silence.
constexpr float kSilence = 0.001f;
constexpr int64_t kSeamFrames = 1024;

// True peaks, with a little room left for the codec, which can overshoot.
constexpr float kMusicPeak = -1.5f;
constexpr float kEffectPeak = -2;

float Rms(const SoundBuffer& sound, int64_t from, int64_t to) {
  double sum = 0;
  for (int64_t i = from * sound.channels; i < to * sound.channels; ++i)
    sum += sound.values[i] * sound.values[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>((to - from) * sound.channels)))
                   : 0;
}

// The loudness meter that broadcasters use: the ear's weighting (highs up about 4 dB, the lowest lows
// down), gating that leaves out the quiet moments, and the peaks between the samples that a player's
// converter makes.
class Meter {
 public:
  Meter(const SoundBuffer& sound, int mode)
      : _state(ebur128_init(static_cast<unsigned>(sound.channels), kSampleRate, mode)),
        _channels(sound.channels) {}
  ~Meter() { ebur128_destroy(&_state); }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;

  void Add(const SoundBuffer& sound, int64_t from, int64_t to) {
    if (to > from)
      ebur128_add_frames_float(_state, sound.values.data() + from * sound.channels,
                               static_cast<size_t>(to - from));
  }
  // In LUFS, which are dB of full scale as the ear hears them; -200 before anything is heard.
  float Window(unsigned milliseconds) const { return Checked(ebur128_loudness_window, milliseconds); }
  float Gated() const { return Checked(ebur128_loudness_global); }
  // As a gain: 1 is full scale.
  float TruePeak() const {
    double peak = 0;
    for (int c = 0; c < _channels; ++c) {
      double channel = 0;
      ebur128_true_peak(_state, static_cast<unsigned>(c), &channel);
      peak = std::max(peak, channel);
    }
    return static_cast<float>(peak);
  }

 private:
  template <class Read, class... Args>
  float Checked(Read read, Args... args) const {
    double loudness = 0;
    if (read(_state, args..., &loudness) != EBUR128_SUCCESS || !std::isfinite(loudness)) return -200;
    return static_cast<float>(std::max(loudness, -200.0));
  }

  ebur128_state* _state;
  int _channels;
};

float TruePeak(const SoundBuffer& sound) {
  Meter meter(sound, EBUR128_MODE_TRUE_PEAK);
  meter.Add(sound, 0, sound.Frames());
  return meter.TruePeak();
}

// The loudest tenth of a second, in windows that overlap by half: enough to find the loudest moment.
float Loudest(const SoundBuffer& sound) {
  const int64_t window = std::min(ToFrames(kWindowSeconds), sound.Frames());
  if (window == 0) return -200;
  const unsigned milliseconds = static_cast<unsigned>(std::max<int64_t>(1, window * 1000 / kSampleRate));
  Meter meter(sound, EBUR128_MODE_M);
  meter.Add(sound, 0, window);
  float loudest = meter.Window(milliseconds);
  const int64_t hop = std::max<int64_t>(window / 2, 1);
  for (int64_t to = window + hop; to <= sound.Frames(); to += hop) {
    meter.Add(sound, to - hop, to);
    loudest = std::max(loudest, meter.Window(milliseconds));
  }
  return loudest;
}

// From `from` to the end, gated as the meter gates, so that a rest does not make a tune seem quieter.
float Loudness(const SoundBuffer& sound, int64_t from) {
  Meter meter(sound, EBUR128_MODE_I);
  meter.Add(sound, from, sound.Frames());
  return meter.Gated();
}

bool IsSilent(const SoundBuffer& sound, int64_t frame) {
  for (int c = 0; c < sound.channels; ++c) {
    if (std::abs(sound.values[frame * sound.channels + c]) > kSilence) return false;
  }
  return true;
}

float Seam(const SoundBuffer& sound) {
  const int64_t end = sound.Frames();
  const int64_t start = sound.loopStart;
  float worst = 0;
  if (start == 0) {
    // Nothing lies before the loop point. Each frame is foretold from the two before it, as a smooth sound
    // goes on; the first frame after the end must be foretold no worse than the frames before the end are,
    // and what it misses by beyond that is the click.
    const auto at = [&](int64_t frame, int c) { return sound.values[(frame % end) * sound.channels + c]; };
    const auto miss = [&](int64_t frame, int c) {
      return at(frame, c) - (2 * at(frame - 1, c) - at(frame - 2, c));
    };
    const int64_t frames = std::min(kSeamFrames, end - 2);
    for (int c = 0; c < sound.channels && frames > 0; ++c) {
      double sum = 0;
      for (int64_t k = 1; k <= frames; ++k) sum += miss(end - k, c) * miss(end - k, c);
      const double usual = std::sqrt(sum / static_cast<double>(frames));
      for (const int64_t joint : {end, end + 1}) {
        worst = std::max(worst, static_cast<float>(std::abs(miss(joint, c)) - 3 * usual));
      }
    }
    return worst;
  }
  // As a level rather than the largest difference, since a codec's own noise differs a little everywhere.
  double sum = 0;
  const int64_t frames = std::min(kSeamFrames, start);
  for (int64_t k = 1; k <= frames; ++k) {
    for (int c = 0; c < sound.channels; ++c) {
      const float difference =
          sound.values[(end - k) * sound.channels + c] - sound.values[(start - k) * sound.channels + c];
      sum += difference * difference;
    }
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(frames * sound.channels)));
}

void Scale(SoundBuffer& sound, float gain) {
  for (float& value : sound.values) value *= gain;
}

}  // namespace

SoundFacts Measure(const SoundBuffer& sound) {
  SoundFacts facts;
  facts.seconds = sound.Seconds();
  if (sound.Frames() == 0) return facts;
  facts.peak = ToDecibels(TruePeak(sound));
  facts.rms = ToDecibels(Rms(sound, 0, sound.Frames()));
  facts.loudest = Loudest(sound);
  facts.loudness = Loudness(sound, std::clamp<int64_t>(sound.loopStart, 0, sound.Frames()));
  int64_t first = 0, last = sound.Frames() - 1;
  while (first < sound.Frames() && IsSilent(sound, first)) ++first;
  while (last > first && IsSilent(sound, last)) --last;
  facts.leadingSilence = static_cast<double>(first) / kSampleRate;
  facts.trailingSilence = static_cast<double>(sound.Frames() - 1 - last) / kSampleRate;
  if (sound.Loops() && sound.loopStart < sound.Frames()) {
    facts.loopStart = static_cast<double>(sound.loopStart) / kSampleRate;
    facts.seam = ToDecibels(Seam(sound));
  }
  return facts;
}

std::string SoundFacts::Header() {
  return fmt::format("{:<28} {:>8} {:>8} {:>6} {:>6} {:>7} {:>8} {:>6} {:>6} {:>6}", "sound", "length",
                     "loop at", "peak", "rms", "loudest", "loudness", "lead", "trail", "seam");
}

std::string SoundFacts::Row(const std::string& name) const {
  const std::string loop = loopStart < 0 ? "-" : fmt::format("{:.2f} s", loopStart);
  const std::string joint = loopStart < 0 ? "-" : fmt::format("{:.0f}", seam);
  return fmt::format(
      "{:<28} {:>6.2f} s {:>8} {:>6.1f} {:>6.1f} {:>7.1f} {:>8.1f} {:>3.0f} ms {:>3.0f} ms {:>6}", name,
      seconds, loop, peak, rms, loudest, loudness, leadingSilence * 1000, trailingSilence * 1000, joint);
}

void SetMusicLevel(SoundBuffer& sound) {
  const float loudness = Loudness(sound, std::max<int64_t>(sound.loopStart, 0));
  const float peak = TruePeak(sound);
  if (peak == 0) return;
  Scale(sound, std::min(FromDecibels(kMusicLoudness - loudness), FromDecibels(kMusicPeak) / peak));
}

void SetEffectLevel(SoundBuffer& sound, float level) {
  const float loudest = Loudest(sound);
  const float peak = TruePeak(sound);
  if (peak == 0) return;
  Scale(sound, std::min(FromDecibels(kEffectLoudness + level - loudest), FromDecibels(kEffectPeak) / peak));
}

std::string Judge(const SoundFacts& facts, SoundUse use, float intended) {
  if (facts.loudest < kSilent)
    return fmt::format("is silent: its loudest moment is at {:.1f} dB", facts.loudest);
  if (facts.peak > kClippingPeak) return fmt::format("clips: it peaks at {:.1f} dB", facts.peak);
  const float loudness = use == SoundUse::Music ? facts.loudness : facts.loudest;
  const float tolerance = use == SoundUse::Music ? kMusicTolerance : kEffectTolerance;
  if (std::abs(loudness - intended) > tolerance) {
    return fmt::format("is {:.1f} dB {} than meant, at {:.1f} dB", std::abs(loudness - intended),
                       loudness < intended ? "quieter" : "louder", loudness);
  }
  if (facts.leadingSilence > kLateStart)
    return fmt::format("starts late, after {:.0f} ms of silence", facts.leadingSilence * 1000);
  if (facts.loopStart >= 0 && facts.seam > kSeamClick)
    return fmt::format("clicks at its loop: the seam is at {:.1f} dB", facts.seam);
  return "";
}

}  // namespace squeeze::content
