#pragma once

#include <string>

#include "content/sound_buffer.h"
#include "engine/platform/files.h"

namespace squeeze::content {

// The sound as the game ships it: Ogg Vorbis, with the loop point as a LOOPSTART tag in frames.
std::string EncodeOgg(const SoundBuffer& sound);
SoundBuffer DecodeOgg(const Path& file);

// Plain 16-bit WAV, for listening and for other tools.
std::string EncodeWav(const SoundBuffer& sound);

}  // namespace squeeze::content
