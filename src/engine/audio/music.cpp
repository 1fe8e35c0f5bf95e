/*
 * Holds up to two tracks, the current one and one that is leaving, and moves their time and level
 * on by the game's steps. The static calls swap tracks and set a target and a rate; Advance does
 * the gliding, then pauses or drops a track once it is silent and meant to be.
 */
#include "engine/audio/music.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/platform/resources.h"

namespace squeeze {
std::unique_ptr<Music::Track> Music::NewTrack(const std::string& name, float fadeIn) {
  auto track = std::make_unique<Track>();
  track->clip = Resources::Load<SoundClip>(name);
  track->voice = Audio::NewVoice();
  FadeTo(*track, 1, fadeIn);
  if (fadeIn <= 0) track->level = 1;
  return track;
}

void Music::FadeTo(Track& track, float target, float seconds) {
  track.target = target;
  // Level runs from 0 to 1, so a 2 second fade has rate 0.5. The infinite rate lands on the target
  // in the next step, because Advance clamps there.
  track.rate = seconds > 0 ? 1 / seconds : INFINITY;
}

void Music::Play(const std::string& name, float fadeIn) {
  Music& music = Get();
  // Loading comes before either slot changes, so a fault in it leaves the music as it was.
  music._current = NewTrack(name, fadeIn);
  music._leaving.reset();
}

void Music::CrossFade(const std::string& name, float seconds) {
  Music& music = Get();
  if (music._current && music._current->clip->Name() == name) {
    music._current->paused = music._current->pausesAtSilence = false;
    FadeTo(*music._current, 1, seconds);
    return;
  }
  // Loaded before Stop, so that a fault leaves the current track playing. Stop then moves that
  // track to the leaving slot, dropping one that still fades there.
  std::unique_ptr<Track> next = NewTrack(name, seconds);
  Stop(seconds);
  music._current = std::move(next);
}

void Music::Stop(float fadeOut) {
  Music& music = Get();
  if (!music._current) return;
  music._leaving = std::move(music._current);
  // A Pause may still be fading. Left set, the flag would make Advance pause this track at silence
  // and keep it in the slot.
  music._leaving->pausesAtSilence = false;
  FadeTo(*music._leaving, 0, fadeOut);
  // Advance skips paused tracks, so a paused one would stay in the slot for good.
  if (fadeOut <= 0 || music._leaving->paused) music._leaving.reset();
}

void Music::Pause(float fadeOut) {
  Track* track = Get()._current.get();
  if (!track || track->paused) return;
  track->pausesAtSilence = true;
  FadeTo(*track, 0, fadeOut);
  if (fadeOut <= 0) track->level = 0, track->paused = true;
}

void Music::Resume(float fadeIn) {
  Track* track = Get()._current.get();
  if (!track) return;
  track->paused = track->pausesAtSilence = false;
  FadeTo(*track, 1, fadeIn);
  if (fadeIn <= 0) track->level = 1;
}

std::string Music::Current() {
  const Track* track = Get()._current.get();
  return track ? track->clip->Name() : "";
}

bool Music::IsPlaying() {
  const Track* track = Get()._current.get();
  return track && !track->paused && !track->pausesAtSilence;
}

double Music::Time() {
  const Track* track = Get()._current.get();
  return track ? track->time : 0;
}

float Music::Level() {
  const Track* track = Get()._current.get();
  return track ? track->level : 0;
}

void Music::SetVolume(float volume) { Get()._volume = volume > 0 ? std::min(volume, 1.f) : 0; }

void Music::Advance(double seconds) {
  for (std::unique_ptr<Track>* slot : {&_current, &_leaving}) {
    Track* track = slot->get();
    if (!track || track->paused) continue;
    const double length = track->clip->Length();
    const double loopStart = track->clip->LoopStart();
    track->time += seconds;
    // A loop start at the very end leaves nothing to repeat, and fmod would divide by 0.
    // Otherwise, with loop start 5 and length 65, a time of 65.2 becomes 5.2.
    if (track->time >= length && length > loopStart) {
      track->time = loopStart + std::fmod(track->time - length, length - loopStart);
    }
    const float step = track->rate * static_cast<float>(seconds);
    track->level = track->level < track->target ? std::min(track->target, track->level + step)
                                                : std::max(track->target, track->level - step);
    // The target counts too: a track that is about to fade in is also at level 0 and must stay.
    if (track->level > 0 || track->target > 0) continue;
    if (track->pausesAtSilence) {
      track->paused = true;
    } else {
      slot->reset();
    }
  }
}

}  // namespace squeeze
