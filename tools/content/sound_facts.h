#pragma once

#include <string>

#include "content/sound_buffer.h"

namespace squeeze::content {

// What a listener would notice of a sound, measured. Levels are in dB of full scale.
struct SoundFacts {
  // Written only when they are, to hear what matters: peak near 0 is clipping; a seam above about -40 dB
  // is a click at the loop.
  static std::string Header();
  std::string Row(const std::string& name) const;

  double seconds = 0;
  double loopStart = -1;  // seconds, or -1
  float peak = -200;      // the true peak, between the samples too, as a converter plays them
  float rms = -200;       // over all of it
  // Both in LUFS, weighted as the ear hears and measured as broadcasters do: the loudest tenth of a second,
  // and the gated loudness of the part that repeats (all of a sound that does not), without its quiet
  // moments; -200 for one too short to have a loudness.
  float loudest = -200;
  float loudness = -200;
  double leadingSilence = 0;
  double trailingSilence = 0;
  // How far the sound just before the end differs from that just before the loop point, as a level: what
  // follows the end is the loop point, so where the two agree the repeat cannot be heard.
  float seam = -200;
};

SoundFacts Measure(const SoundBuffer& sound);

// Music sits under the effects, so that a tap is heard over any tune: the loudness of a track's loop, and
// the loudest tenth of a second of an effect. Everything plays at full volume, so this is the whole mix.
inline constexpr float kMusicLoudness = -23;
inline constexpr float kEffectLoudness = -15;

// What the ear would not forgive, in dB: a peak this near full scale clips in the codec or the device; a
// sound whose loudest moment is below kSilent is not heard; a loudness this far from where it is meant to be
// stands out; a seam above kSeamClick is heard as a click at the loop.
inline constexpr float kClippingPeak = -1;
inline constexpr float kSilent = -50;
inline constexpr float kMusicTolerance = 1.5f;
inline constexpr float kEffectTolerance = 3;
inline constexpr float kSeamClick = -40;
inline constexpr double kLateStart = 0.02;

// What is wrong with a sound, or "" when nothing is. `intended` is the loudness it is meant to have: a
// track's loudness, or an effect's loudest moment.
enum class SoundUse { Music, Effect };
std::string Judge(const SoundFacts& facts, SoundUse use, float intended);

// Scales music to the loudness that all tracks share, and effects to theirs raised or lowered by `level` dB;
// neither comes near clipping.
void SetMusicLevel(SoundBuffer& sound);
void SetEffectLevel(SoundBuffer& sound, float level);

}  // namespace squeeze::content
