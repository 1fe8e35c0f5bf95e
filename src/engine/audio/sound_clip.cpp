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

// Longer clips, which is to say music, would stall the game for a fifth of a second.
constexpr double kDecodedAside = 5;

std::shared_ptr<const SoundSamples> Decode(const std::string& name, const Path& file) {
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (!chunk) throw Fault("the sound \"{}\" does not decode ({})", name, Mix_GetError());
  auto samples = std::make_shared<SoundSamples>();
  const float* values = reinterpret_cast<const float*>(chunk->abuf);
  samples->values.assign(values, values + chunk->alen / sizeof(float));
  return samples;
}

// Needs no device, so that it may run beside the game for as long as it likes. Our own tracks are at the
// device's rate already.
std::shared_ptr<const SoundSamples> DecodeAside(const Path& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) return nullptr;
  const int channels = ov_info(&ogg, -1)->channels;
  auto samples = std::make_shared<SoundSamples>();
  samples->values.reserve(2 * ov_pcm_total(&ogg, -1));
  for (;;) {
    float** decoded;
    int section;
    const long count = ov_read_float(&ogg, &decoded, 4096, &section);
    if (count <= 0) break;
    for (long i = 0; i < count; ++i) {
      samples->values.push_back(decoded[0][i]);
      samples->values.push_back(decoded[channels > 1 ? 1 : 0][i]);
    }
  }
  ov_clear(&ogg);
  return samples;
}

}  // namespace

const std::shared_ptr<const SoundSamples>& SoundClip::Samples() const {
  if (_decoding.valid() && _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    _samples = _decoding.get();
    _decoding = {};
  }
  return _samples;
}

SoundClip SoundClip::Load(const std::string& name) {
  const Path& file = Resources::File(name);
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) throw Fault("the sound \"{}\" is not Ogg Vorbis", name);
  const long rate = ov_info(&ogg, -1)->rate;
  SoundClip clip;
  clip._name = name;
  clip._length = static_cast<double>(ov_pcm_total(&ogg, -1)) / static_cast<double>(rate);
  if (const char* loopStart = vorbis_comment_query(ov_comment(&ogg, -1), kLoopStartTag, 0)) {
    clip._loopStart = std::clamp(std::atof(loopStart) / static_cast<double>(rate), 0.0, clip._length);
  }
  ov_clear(&ogg);
  if (!Audio::HasDevice()) return clip;
  if (clip._length > kDecodedAside && rate == Mixer::kRate) {
    clip._decoding = std::async(std::launch::async, DecodeAside, file);
  } else {
    clip._samples = Decode(name, file);
  }
  return clip;
}

}  // namespace squeeze
