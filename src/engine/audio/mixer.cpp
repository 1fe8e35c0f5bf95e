#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"

namespace squeeze {
namespace {

// About 23 ms of sound a buffer: a tap is heard at once, and a busy frame does not make it stutter.
constexpr int kBufferFrames = 1024;
// A gain takes this long to swing from silence to full, which is too short to hear as a fade and long enough
// not to click.
constexpr float kGlidePerFrame = 1.f / (0.008f * Mixer::kRate);

void SDLCALL FillDeviceBuffer(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / (2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogInfo("The game is silent: there is no sound ({}).", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  // Allowing no changes makes SDL convert to whatever the device wants, so clips decode to our format.
  if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    LogInfo("The game is silent: the sound device does not open ({}).", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // We mix every voice ourselves, so that music can loop from its loop point and cross-fade.
  Mix_AllocateChannels(0);
  auto mixer = std::make_unique<Mixer>();
  mixer->_device = true;
  Mix_HookMusic(FillDeviceBuffer, mixer.get());
  return mixer;
}

Mixer::~Mixer() {
  if (!_device) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Follow(const std::vector<VoiceState>& voices, bool retake) {
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) voice.leaving = true;
  for (const VoiceState& state : voices) {
    if (!state.samples || state.samples->Frames() == 0) continue;
    auto found = std::ranges::find(_voices, state.id, [](const Voice& voice) { return voice.state.id; });
    const bool isNew = found == _voices.end();
    if (isNew) {
      found = _voices.insert(_voices.end(), Voice{.gain = state.paused ? 0 : state.gain});
    }
    found->state = state;
    found->leaving = false;
    if (isNew || retake) found->cursor = std::llround(state.time * kRate);
  }
}

void Mixer::Suspend(bool suspended) {
  const std::lock_guard lock(_mutex);
  _suspended = suspended;
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.f);
  const std::lock_guard lock(_mutex);
  if (_suspended) return;
  for (Voice& voice : _voices) MixVoice(voice, out, frames);
  std::erase_if(_voices, [](const Voice& voice) { return voice.leaving && voice.gain == 0; });
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

void Mixer::MixVoice(Voice& voice, float* out, int frames) {
  const std::vector<float>& values = voice.state.samples->values;
  const int64_t count = static_cast<int64_t>(voice.state.samples->Frames());
  const int64_t loopStart = std::clamp<int64_t>(std::llround(voice.state.loopStart * kRate), 0, count - 1);
  const bool silencing = voice.leaving || voice.state.paused;
  const float target = silencing ? 0 : voice.state.gain;
  for (int i = 0; i < frames; ++i) {
    voice.gain = voice.gain < target ? std::min(target, voice.gain + kGlidePerFrame)
                                     : std::max(target, voice.gain - kGlidePerFrame);
    // A paused voice keeps its place once it is silent.
    if (silencing && voice.gain == 0) return;
    if (voice.cursor >= count) {
      // A sound that is done stays silent until the game, which keeps its own time, lets it go.
      if (!voice.state.loop) return;
      voice.cursor = loopStart + (voice.cursor - count) % (count - loopStart);
    }
    out[2 * i] += values[2 * voice.cursor] * voice.gain;
    out[2 * i + 1] += values[2 * voice.cursor + 1] * voice.gain;
    ++voice.cursor;
  }
}

}  // namespace squeeze
