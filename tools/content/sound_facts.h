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
  float peak = -200;
  float rms = -200;      // over all of it
  float loudest = -200;  // the loudest tenth of a second
  double leadingSilence = 0;
  double trailingSilence = 0;
  // How far the sound just before the end differs from that just before the loop point, as a level: what
  // follows the end is the loop point, so where the two agree the repeat cannot be heard.
  float seam = -200;
};

SoundFacts Measure(const SoundBuffer& sound);

// Music sits under the effects, so that a tap is heard over any tune: the rms of a track's loop, and the
// loudest tenth of a second of an effect.
inline constexpr float kMusicLoudness = -22;
inline constexpr float kEffectLoudness = -16;

// Scales music to the loudness that all tracks share, and effects to theirs raised or lowered by `level` dB;
// neither comes near clipping.
void SetMusicLevel(SoundBuffer& sound);
void SetEffectLevel(SoundBuffer& sound, float level);

}  // namespace squeeze::content
