#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/base/service.h"

namespace squeeze {

// The one music track: `Music::CrossFade("Sound/BGM_voyage", 1.5f)`. It plays on across scene loads, loops
// from its clip's loop point, and keeps to the game's steps like every sound. Fades are in seconds; 0 is at
// once.
class Music : public Service<Music> {
 public:
  // From the track's start, also when it is the current one; the track before stops at once.
  static void Play(const std::string& name, float fadeIn = 0);
  // The track before fades out while this one fades in. The current one is brought back if it is paused or
  // fading out, and otherwise left as it is.
  static void CrossFade(const std::string& name, float seconds);
  // Fades out, then forgets the track.
  static void Stop(float fadeOut = 0);
  // Pause fades out and holds the place; Resume fades in from there.
  static void Pause(float fadeOut = 0);
  static void Resume(float fadeIn = 0);

  // The track that plays or is paused, or "" when none.
  static std::string Current();
  // True from Play to Stop or Pause, while fading too.
  static bool IsPlaying();
  // Seconds into the current track.
  static double Time();
  // The current track's loudness now, with its fade: 0 to 1.
  static float Level();

  // Of music alone, whatever the fades do: 0 to 1, clamped.
  static float Volume() { return Get()._volume; }
  static void SetVolume(float volume);

 private:
  friend class Audio;
  struct Track {
    std::shared_ptr<const SoundClip> clip;
    double time = 0;
    float level = 0;
    float target = 1;
    float rate = 0;  // of level a second, toward the target
    bool paused = false;
    // Otherwise it is forgotten at silence.
    bool pausesAtSilence = false;
    uint64_t voice = 0;
  };

  static std::unique_ptr<Track> NewTrack(const std::string& name, float fadeIn);
  // The music moves on by one step of sound.
  void Advance(double seconds);
  static void FadeTo(Track& track, float target, float seconds);

  std::unique_ptr<Track> _current;
  std::unique_ptr<Track> _leaving;
  float _volume = 1;
};

}  // namespace squeeze
