#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace squeeze {

class AudioSource;
class Object;

// The background tracks. An island's track has the island's index, so `PlayMusic(GameMusic(island))` plays
// it.
enum class GameMusic {
  None = -1,
  BGM_Island_0_Fruit = 0,
  BGM_Island_1_Price = 1,
  BGM_Island_2_Waffle = 2,
  BGM_Island_3_Factory = 3,
  BGM_Island_4_Poun = 4,
  BGM_Island_5_Sphinx = 5,
  BGM_Island_6_Rich = 6,
  BGM_Island_7_Pirate = 7,
  BGM_Island_8_Zavizodo = 8,
  BGM_Ocean = 9,
  BGM_OldShip = 10,
  BGM_Title = 11,
  BGM_JuiceContest = 12,
  BGM_FruitBaseBall = 13,
  BGM_Delivery = 14,
  BGM_Poun = 15,
  BGM_Sphinx = 16,
  BGM_Trade = 17,
  BGM_Ending = 18,
  // The two talk beds loop the talk effects of the same names.
  BGM_TalkLight = 32,
  BGM_TalkVillain = 33,
};

// The effects. `MenuSelect` is the sound of every menu and popup button.
enum class GameSound {
  BoxOpen = 0,
  BreakTime = 1,
  Calculation = 2,
  CannonFire = 3,
  CannonHit = 4,
  Cheek = 5,
  CoinAppear = 6,
  CoinGet = 7,
  DeliveryTruckStart = 8,
  DoughBurnout = 9,
  DoughDiscard = 10,
  DoughFill = 11,
  FruitBurst = 12,
  FruitMove = 13,
  GameOver = 14,
  HpShortage = 15,
  ItemDevelop = 16,
  JuiceDiscard = 17,
  JuiceFillStart = 18,
  JuiceFillStop = 19,
  JuiceOverflow = 20,
  JuiceSelect = 21,
  LevelUp = 22,
  MenuMove = 23,
  MenuSelect = 24,
  BomenuSelectxOpen = 25,
  PirateShipAppear = 26,
  Serve_bad = 27,
  Serve_combo = 28,
  Serve_cool = 29,
  ShipSink = 30,
  StampGet = 31,
  TalkLight = 32,
  TalkVillain = 33,
  TradeResult = 34,
  TradeStart = 35,
  WaffleBellows = 36,
  WaffleDiscard = 37,
  WaffleTakeOut = 38,
  WaffleTopping = 39,
  BaseballHit = 40,
  CannonMiss = 41,
  QuestGet = 42,
  GateOpen = 43,
  DoorOpen = 44,
  DoorBounce = 45,
  JuiceFillStartFast = 46,
  Throw = 47,
  PaperUnroll = 48,
  DotConnect = 49,
  CustomerFill = 50,
  HPIncrease = 51,
  HPRecover = 52,
  Helicopter = 53,
  ItemBuy = 54,
  Curtain = 55,
};

// The value's own name, "BGM_Title" or "CoinGet", for the log.
std::string_view NameOf(GameMusic music);
std::string_view NameOf(GameSound sound);

// One effect that is playing.
struct SoundObj {
  Ref<Object> _goSound;
  Ref<AudioSource> _ac;
  GameSound _soundId = GameSound::BoxOpen;
};

// All the game's sound: one music track at a time, with fades between tracks, and any number of effects.
// It lives across scene loads, and the two sound switches of the device's settings silence it.
//
//   AudioManager::This().PlayMusic(GameMusic::BGM_Title);
//   AudioManager::This().PlaySound(GameSound::MenuSelect);
//
// A clip plays at three times the rate it is given, capped at full volume, so a rate of 1 is full volume.
// Fades move the volume by 3 a second, so a full fade lasts a third of a second.
class AudioManager : public Component {
 public:
  // The one manager: one already in the scenes, or a new one with the listener, kept across loads.
  static AudioManager& This();
  static inline Ref<AudioManager> _this;

  static const std::map<GameMusic, std::string> _dicSoundBGM;
  static const std::map<GameSound, std::string> _dicSoundEffect;

  // ---- Music
  // A looping track. Another track playing fades out first; the same one fades back in if it was lowered.
  // While a fade-out is on its way to a track, a later call changes where it goes: the latest one wins.
  void PlayMusic(GameMusic musicId, float volumeRate = 1);
  // At once and without a fade, from the start even when it is the same track.
  void PlaySoundCoercion(GameMusic musicId);
  // Removes the track and ends its fades, and any switch on its way.
  void StopMusic();
  // Fades a track at full volume down to silence and pauses it.
  void VolumeDown(bool bAnytime = false);
  // Unpauses a silent track and fades it up to full volume.
  void VolumeUp(bool bAnytime = false);
  GameMusic GetLastMusicId() const { return _lastMusicId; }
  GameMusic lastMusicId() const { return _lastMusicId; }
  // The next step of a running fade-out brings the track back to full volume and ends the fade.
  void SetVolumeUpCoercion(bool bCoercion) { _bVolumUpCoercion = bCoercion; }
  // Starts a track at once after the one before is removed. Nothing plays for None, or for the last track
  // unless `bLastCheck`.
  AudioSource* VolumeSmoothFinish(GameMusic musicId, float volumeRate, bool bLastCheck = false);

  // ---- Effects
  // The effect's object, or null when effects are off or the clip is missing.
  Object* PlaySound(GameSound effectId, float volumeRate = 1, bool bLoop = false);
  // Removes every playing effect, looping ones too.
  void StopSound();
  // Fade the first playing effect of that kind up from silence, or down to silence (it keeps playing).
  void SoundVolumeUp(GameSound soundId);
  void SoundVolumeDown(GameSound soundId);
  // Forgets the record of an effect's object; the object is left alone.
  void DestroySoundInList(const Object& goSound);

  // A clip by name under "Sound/" (or the bare resource name), loaded once and remembered, a missing one as
  // null. Of the music only the current track is remembered.
  std::shared_ptr<const SoundClip> LoadAudio(const std::string& source, bool assetBundle = true);

  // ---- What plays, for the screens that show it and for tests.
  AudioSource* CurrentMusic() const;
  const std::vector<SoundObj>& PlayingSounds() const { return _listObjSound; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  static bool MusicOn();
  static bool EffectsOn();

  Routine IE_VolumeSmoothDown(Ref<AudioSource> ac, float volumeRate, bool bSwitch);
  Routine IE_VolumeSmoothUp(Ref<AudioSource> ac, float volumeRate);
  Routine IE_SoundVolume(Ref<AudioSource> ac, bool up);
  // The end of a fade-out on its way to another track.
  void FinishSwitch();

  bool _bVolumUpCoercion = false;
  GameMusic _lastMusicId = GameMusic::None;
  Ref<Object> _currentMusic;
  std::map<std::string, std::shared_ptr<const SoundClip>> _audioDatas;
  RoutineHandle _coVolueSmoothDown;
  RoutineHandle _coVolueSmoothUp;
  std::vector<SoundObj> _listObjSound;
  // Where the running fade-out goes when it reaches silence.
  std::optional<GameMusic> _pendingMusic;
};

// On every effect's object: once the effect has stopped playing it forgets its record and removes itself.
class AudioSelfDestory : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<AudioSource> _ac;
};

}  // namespace squeeze
