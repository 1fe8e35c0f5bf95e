/*
 * Keeps a source's place in its clip by adding up the steps given to Advance, without asking the
 * sound device. Play sets the place to 0 and takes a new voice; Advance moves it on while playing,
 * then loops or stops.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/platform/resources.h"

namespace squeeze {
namespace {

// Steps add up to a clip's length with a rounding error, which must not cost a step.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void AudioSource::SetClip(const std::string& name) { SetClip(Resources::Load<SoundClip>(name)); }

void AudioSource::SetClip(std::shared_ptr<const SoundClip> clip) {
  // Playing must imply a clip, since Advance uses it unchecked: Play needs one to start, and a
  // change of clip stops first.
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Play() {
  if (!_clip || !IsLive()) return;
  _state = State::Playing;
  _time = 0;
  _voice = Audio::NewVoice();
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _time = 0;
}

void AudioSource::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::Unpause() {
  if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::SetVolume(float volume) { _volume = volume > 0 ? std::min(volume, 1.f) : 0; }

void AudioSource::OnEnabled() {
  Rostered::OnEnabled();
  if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
  Stop();
  Rostered::OnDisabled();
}

void AudioSource::Advance(double seconds) {
  if (_state != State::Playing) return;
  _time += seconds;
  const double length = _clip->Length();
  if (_time < length - kTimeTolerance) return;
  const double loopLength = length - _clip->LoopStart();
  if (loop && loopLength > kTimeTolerance) {
    // Loop start 4, length 10: a time of 10.5 becomes 4.5. The tolerance can bring us here just
    // before the end, where a negative overshoot would land ahead of the loop start.
    _time = _clip->LoopStart() + std::fmod(std::max(_time - length, 0.0), loopLength);
  } else {
    Stop();
  }
}

}  // namespace squeeze
