#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/scene/roster.h"

namespace squeeze {

// Plays one clip on its object: `Self().Add<AudioSource>("Sound/FX_coinGet").Play()`. Sound keeps to the
// game's steps and not to its time scale, so a paused game still hears its menus; and a clip stops playing
// when its length has passed, with a sound device or without one.
class AudioSource : public Rostered<AudioSource> {
 public:
  AudioSource() = default;
  explicit AudioSource(const std::string& clip) { SetClip(clip); }

  // ---- The clip. Setting one stops what is playing; a missing one is a fault.
  void SetClip(const std::string& name);
  void SetClip(std::shared_ptr<const SoundClip> clip);
  const std::shared_ptr<const SoundClip>& Clip() const { return _clip; }

  // ---- Playing. Disabling the source, or deactivating its object, stops it.
  // From the start, also when it is playing already. Without a clip, or while the source is not live (on an
  // inactive object, or in a template that is still being built), it does nothing.
  void Play();
  void Stop();
  // Pause keeps the place and Unpause goes on from it. Each does nothing in the other's state.
  void Pause();
  void Unpause();
  // False while paused, stopped or done.
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }
  // Seconds into the clip.
  double Time() const { return _time; }

  // At the clip's end it goes back to the clip's loop point, until stopped.
  bool loop = false;
  // Plays whenever the source becomes live.
  bool playOnEnable = false;

  // 0 to 1: anything outside is clamped, so it reads back exactly 0 or 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };

  void OnEnabled() override;
  void OnDisabled() override;
  // One step of sound.
  void Advance(double seconds);

  std::shared_ptr<const SoundClip> _clip;
  State _state = State::Stopped;
  double _time = 0;
  float _volume = 1;
  // A new one for each Play, so that the device starts the sound again.
  uint64_t _voice = 0;
};

}  // namespace squeeze
