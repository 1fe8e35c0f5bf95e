#include "content/sound_facts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/synth.h"

namespace squeeze::content {
namespace {

constexpr double kWindowSeconds = 0.1;
// Quieter than this is silence.
constexpr float kSilence = 0.001f;
constexpr int64_t kSeamFrames = 1024;

// Both leave room for the codec, which can overshoot a little.
constexpr float kMusicPeak = -1.5f;
constexpr float kEffectPeak = -3;

float Peak(const SoundBuffer& sound) {
  float peak = 0;
  for (const float value : sound.values) peak = std::max(peak, std::abs(value));
  return peak;
}

float Rms(const SoundBuffer& sound, int64_t from, int64_t to) {
  double sum = 0;
  for (int64_t i = from * sound.channels; i < to * sound.channels; ++i)
    sum += sound.values[i] * sound.values[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>((to - from) * sound.channels)))
                   : 0;
}

float Loudest(const SoundBuffer& sound) {
  const int64_t window = std::min(ToFrames(kWindowSeconds), sound.Frames());
  if (window == 0) return 0;
  // Windows that overlap by half: enough to find the loudest moment.
  float loudest = 0;
  for (int64_t from = 0; from + window <= sound.Frames(); from += std::max<int64_t>(window / 2, 1)) {
    loudest = std::max(loudest, Rms(sound, from, from + window));
  }
  return loudest;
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
    // Nothing lies before the loop point: the step from the last frame to the first must be small.
    for (int c = 0; c < sound.channels; ++c) {
      worst = std::max(worst, std::abs(sound.values[c] - sound.values[(end - 1) * sound.channels + c]));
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
  facts.peak = ToDecibels(Peak(sound));
  facts.rms = ToDecibels(Rms(sound, 0, sound.Frames()));
  facts.loudest = ToDecibels(Loudest(sound));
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
  return fmt::format("{:<28} {:>8} {:>8} {:>6} {:>6} {:>7} {:>6} {:>6} {:>6}", "sound", "length", "loop at",
                     "peak", "rms", "loudest", "lead", "trail", "seam");
}

std::string SoundFacts::Row(const std::string& name) const {
  const std::string loop = loopStart < 0 ? "-" : fmt::format("{:.2f} s", loopStart);
  const std::string joint = loopStart < 0 ? "-" : fmt::format("{:.0f}", seam);
  return fmt::format("{:<28} {:>6.2f} s {:>8} {:>6.1f} {:>6.1f} {:>7.1f} {:>3.0f} ms {:>3.0f} ms {:>6}", name,
                     seconds, loop, peak, rms, loudest, leadingSilence * 1000, trailingSilence * 1000, joint);
}

void SetMusicLevel(SoundBuffer& sound) {
  const float rms = Rms(sound, std::max<int64_t>(sound.loopStart, 0), sound.Frames());
  const float peak = Peak(sound);
  if (peak == 0) return;
  Scale(sound,
        std::min(FromDecibels(kMusicLoudness) / std::max(rms, 1e-6f), FromDecibels(kMusicPeak) / peak));
}

void SetEffectLevel(SoundBuffer& sound, float level) {
  const float loudest = Loudest(sound);
  const float peak = Peak(sound);
  if (peak == 0) return;
  Scale(sound, std::min(FromDecibels(kEffectLoudness + level) / loudest, FromDecibels(kEffectPeak) / peak));
}

}  // namespace squeeze::content
