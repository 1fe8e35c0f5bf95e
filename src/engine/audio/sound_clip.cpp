#include "engine/audio/sound_clip.h"

#include <cstdlib>

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/fault.h"
#include "engine/platform/resources.h"

namespace squeeze {
namespace {

// The tag that tells where a track's loop begins, in frames from its start.
constexpr const char* kLoopStartTag = "LOOPSTART";

std::shared_ptr<const SoundSamples> Decode(const std::string& name, const Path& file) {
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (!chunk) throw Fault("the sound \"{}\" does not decode ({})", name, Mix_GetError());
  auto samples = std::make_shared<SoundSamples>();
  const float* values = reinterpret_cast<const float*>(chunk->abuf);
  samples->values.assign(values, values + chunk->alen / sizeof(float));
  return samples;
}

}  // namespace

SoundClip SoundClip::Load(const std::string& name) {
  const Path& file = Resources::File(name);
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) throw Fault("the sound \"{}\" is not Ogg Vorbis", name);
  const double rate = ov_info(&ogg, -1)->rate;
  SoundClip clip;
  clip._name = name;
  clip._length = static_cast<double>(ov_pcm_total(&ogg, -1)) / rate;
  if (const char* loopStart = vorbis_comment_query(ov_comment(&ogg, -1), kLoopStartTag, 0)) {
    clip._loopStart = std::clamp(std::atof(loopStart) / rate, 0.0, clip._length);
  }
  ov_clear(&ogg);
  if (Audio::HasDevice()) clip._samples = Decode(name, file);
  return clip;
}

}  // namespace squeeze
