/*
 * Keeps the sound device in line with the game. Step passes on a change of pause, describes the
 * sounding voices to the mixer, then moves sources and music on by one fixed step. Without a mixer
 * the clocks still run, so game logic that waits for a sound behaves the same.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"

namespace squeeze {

Audio::Audio(bool live) {
  if (live) _mixer = Mixer::Open();
}

Audio::~Audio() = default;

void Audio::Step() {
  if (Application::IsPaused() != _suspended) {
    _suspended = !_suspended;
    if (_mixer) _mixer->Suspend(_suspended);
    // The game went on while hidden; what still sounds takes up the game's time again.
    _retake = !_suspended;
  }
  // Before moving on, so that a sound started in this step is heard from its first frame.
  TellDevice();
  // Walks a copy, so the live list may change while sources advance.
  for (AudioSource* source : std::vector(AudioSource::AllLive())) source->Advance(Time::kStep);
  _music.Advance(Time::kStep);
}

void Audio::TellDevice() {
  if (!_mixer) return;
  // The whole list is rebuilt at each step. Paused voices stay in it with their flag set, while
  // stopped sources are left out.
  std::vector<VoiceState> voices;
  for (const AudioSource* source : AudioSource::AllLive()) {
    if (source->_state == AudioSource::State::Stopped) continue;
    voices.push_back({.id = source->_voice,
                      .samples = source->_clip->Samples(),
                      .time = source->_time,
                      .loopStart = source->_clip->LoopStart(),
                      .loop = source->loop,
                      .paused = source->IsPaused(),
                      .gain = source->_volume});
  }
  // Two tracks can sound at once, the current and the leaving one; either may be null.
  for (const Music::Track* track : {_music._current.get(), _music._leaving.get()}) {
    if (!track) continue;
    voices.push_back({.id = track->voice,
                      .samples = track->clip->Samples(),
                      .time = track->time,
                      .loopStart = track->clip->LoopStart(),
                      .loop = true,
                      .paused = track->paused,
                      .gain = track->level * _music._volume});
  }

  const AudioListener* ears = AudioListener::Current();
  for (VoiceState& voice : voices) voice.gain *= ears ? ears->Volume() : 1;
  // The request to take up the game's time again is passed once, then cleared.
  _mixer->Follow(voices, std::exchange(_retake, false));
}

}  // namespace squeeze
