#include "content/sound_facts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// One stage of the ear's weighting: a two-pole filter with fixed coefficients.
struct Stage {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The ear hears the highs about 4 dB louder than the middle, and hardly the lowest lows: a high shelf from
// about 1.7 kHz, then a high-pass at about 38 Hz.
SoundBuffer Weighted(const SoundBuffer& sound) {
  SoundBuffer weighted = sound;
  for (int c = 0; c < sound.channels; ++c) {
    const double shelfK = std::tan(std::numbers::pi * 1681.97 / kSampleRate);
    const double shelfQ = 0.70718;
    const double high = std::pow(10.0, 3.99984 / 20);
    const double band = std::pow(high, 0.49967);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    Stage shelf{(high + band * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                2 * (shelfK * shelfK - high) / shelfA0,
                (high - band * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                2 * (shelfK * shelfK - 1) / shelfA0, (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double passK = std::tan(std::numbers::pi * 38.135 / kSampleRate);
    const double passQ = 0.50033;
    const double passA0 = 1 + passK / passQ + passK * passK;
    Stage pass{1, -2, 1, 2 * (passK * passK - 1) / passA0, (1 - passK / passQ + passK * passK) / passA0};
    for (size_t i = c; i < weighted.values.size(); i += sound.channels) {
      weighted.values[i] = static_cast<float>(pass(shelf(sound.values[i])));
    }
  }
  return weighted;
}

// The mean power of all channels together: channels add, as two speakers do.
double Power(const SoundBuffer& sound, int64_t from, int64_t to) {
  const float rms = Rms(sound, from, to);
  return static_cast<double>(rms) * rms * sound.channels;
}

float PowerToDecibels(double power) { return power > 0 ? static_cast<float>(10 * std::log10(power)) : -200; }

// Of a weighted sound.
float Loudest(const SoundBuffer& sound) {
  const int64_t window = std::min(ToFrames(kWindowSeconds), sound.Frames());
  if (window == 0) return -200;
  // Windows that overlap by half: enough to find the loudest moment.
  double loudest = 0;
  for (int64_t from = 0; from + window <= sound.Frames(); from += std::max<int64_t>(window / 2, 1)) {
    loudest = std::max(loudest, Power(sound, from, from + window));
  }
  return PowerToDecibels(loudest);
}

// Of a weighted sound, from `from` to its end: the mean of blocks of 0.4 s that overlap by three quarters,
// leaving out what is more than 10 dB below that mean, so that a rest does not make a tune seem quieter.
float Loudness(const SoundBuffer& sound, int64_t from) {
  const int64_t block = std::min(ToFrames(0.4), sound.Frames() - from);
  if (block <= 0) return -200;
  std::vector<double> powers;
  for (int64_t at = from; at + block <= sound.Frames(); at += std::max<int64_t>(block / 4, 1)) {
    const double power = Power(sound, at, at + block);
    if (PowerToDecibels(power) > -70) powers.push_back(power);
  }
  const auto mean = [&](double floor) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
      if (power >= floor) sum += power, ++count;
    }
    return count ? sum / count : 0;
  };
  return PowerToDecibels(mean(mean(0) / 10));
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
  facts.peak = ToDecibels(Peak(sound));
  facts.rms = ToDecibels(Rms(sound, 0, sound.Frames()));
  const SoundBuffer weighted = Weighted(sound);
  facts.loudest = Loudest(weighted);
  facts.loudness = Loudness(weighted, std::clamp<int64_t>(sound.loopStart, 0, sound.Frames()));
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
  const float loudness = Loudness(Weighted(sound), std::max<int64_t>(sound.loopStart, 0));
  const float peak = Peak(sound);
  if (peak == 0) return;
  Scale(sound, std::min(FromDecibels(kMusicLoudness - loudness), FromDecibels(kMusicPeak) / peak));
}

void SetEffectLevel(SoundBuffer& sound, float level) {
  const float loudest = Loudest(Weighted(sound));
  const float peak = Peak(sound);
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
