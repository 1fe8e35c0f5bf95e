#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The music tracks, by the island index first.
enum class GameMusic { None = -1, BGM_Title = 11 };

enum class GameSound { ItemDevelop = 16, MenuSelect = 24, ItemBuy = 54 };

// TODO: plays the music with fades between tracks and the effects, silenced by the player's settings. Until
// then it plays nothing.
class AudioManager : public Component {
 public:
  // The live one; made, and kept across scenes, the first time it is asked for.
  static AudioManager& This();

  void PlayMusic(GameMusic musicId, float volumeRate = 1) {
    (void)volumeRate;
    _lastMusicId = musicId;
  }
  void StopMusic() {}
  void VolumeDown(bool bAnytime = false) { (void)bAnytime; }
  void VolumeUp(bool bAnytime = false) { (void)bAnytime; }
  Object* PlaySound(GameSound effectId, float volumeRate = 1, bool bLoop = false) {
    (void)effectId, (void)volumeRate, (void)bLoop;
    return nullptr;
  }
  GameMusic GetLastMusicId() const { return _lastMusicId; }

 private:
  static inline Ref<AudioManager> __this;
  GameMusic _lastMusicId = GameMusic::None;
};

}  // namespace squeeze
