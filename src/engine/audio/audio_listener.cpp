/*
 * Limits the listener's volume and picks the last live listener as the one that hears.
 */
#include "engine/audio/audio_listener.h"

#include "engine/base/math.h"

namespace squeeze {

// Written so that NaN, which fails the comparison, becomes 0.
void AudioListener::SetVolume(float volume) { _volume = volume > 0 ? std::min(volume, 1.f) : 0; }

const AudioListener* AudioListener::Current() { return AllLive().empty() ? nullptr : AllLive().back(); }

}  // namespace squeeze
