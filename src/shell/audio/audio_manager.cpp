/*
 * Plays music and effects as child objects of one manager, each with its own source. A music
 * request starts its track directly when nothing plays; otherwise it is noted as pending and a
 * fade-out starts it at silence. That fade and later requests share the pending track, the last
 * track and the fade handles. Effects are kept in a list, and a watcher on the effect's object
 * takes its record out when the sound ends. Both kinds fetch their clips through one cache, which
 * remembers failures too.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "server/app_data_manager.h"

namespace squeeze {
namespace {

// Rates turn into volumes at three times their size, and fades move by three a second.
constexpr float kRateToVolume = 3;
constexpr float kFadePerSecond = 3;

// A rate of 0.2 gives a volume of 0.6; from a third upwards the result is 1. Only the upper end is
// capped here.
float VolumeOf(float volumeRate) { return std::min(kRateToVolume * volumeRate, 1.f); }

// Fades keep to the game's steps, as all sound does, so a paused game still fades its music.
constexpr float kFadeStep = kFadePerSecond * Time::kStep;

// Pairs rather than a plain list, because the values have gaps: None is -1 and the talk beds jump
// from 18 to 32.
constexpr std::pair<GameMusic, std::string_view> kMusic[] = {
    {GameMusic::None, "None"},
    {GameMusic::BGM_Island_0_Fruit, "BGM_Island_0_Fruit"},
    {GameMusic::BGM_Island_1_Price, "BGM_Island_1_Price"},
    {GameMusic::BGM_Island_2_Waffle, "BGM_Island_2_Waffle"},
    {GameMusic::BGM_Island_3_Factory, "BGM_Island_3_Factory"},
    {GameMusic::BGM_Island_4_Poun, "BGM_Island_4_Poun"},
    {GameMusic::BGM_Island_5_Sphinx, "BGM_Island_5_Sphinx"},
    {GameMusic::BGM_Island_6_Rich, "BGM_Island_6_Rich"},
    {GameMusic::BGM_Island_7_Pirate, "BGM_Island_7_Pirate"},
    {GameMusic::BGM_Island_8_Zavizodo, "BGM_Island_8_Zavizodo"},
    {GameMusic::BGM_Ocean, "BGM_Ocean"},
    {GameMusic::BGM_OldShip, "BGM_OldShip"},
    {GameMusic::BGM_Title, "BGM_Title"},
    {GameMusic::BGM_JuiceContest, "BGM_JuiceContest"},
    {GameMusic::BGM_FruitBaseBall, "BGM_FruitBaseBall"},
    {GameMusic::BGM_Delivery, "BGM_Delivery"},
    {GameMusic::BGM_Poun, "BGM_Poun"},
    {GameMusic::BGM_Sphinx, "BGM_Sphinx"},
    {GameMusic::BGM_Trade, "BGM_Trade"},
    {GameMusic::BGM_Ending, "BGM_Ending"},
    {GameMusic::BGM_TalkLight, "BGM_TalkLight"},
    {GameMusic::BGM_TalkVillain, "BGM_TalkVillain"},
};

// In the order of their values, 0 up.
constexpr std::string_view kSounds[] = {
    "BoxOpen",
    "BreakTime",
    "Calculation",
    "CannonFire",
    "CannonHit",
    "Cheek",
    "CoinAppear",
    "CoinGet",
    "DeliveryTruckStart",
    "DoughBurnout",
    "DoughDiscard",
    "DoughFill",
    "FruitBurst",
    "FruitMove",
    "GameOver",
    "HpShortage",
    "ItemDevelop",
    "JuiceDiscard",
    "JuiceFillStart",
    "JuiceFillStop",
    "JuiceOverflow",
    "JuiceSelect",
    "LevelUp",
    "MenuMove",
    "MenuSelect",
    "BomenuSelectxOpen",
    "PirateShipAppear",
    "Serve_bad",
    "Serve_combo",
    "Serve_cool",
    "ShipSink",
    "StampGet",
    "TalkLight",
    "TalkVillain",
    "TradeResult",
    "TradeStart",
    "WaffleBellows",
    "WaffleDiscard",
    "WaffleTakeOut",
    "WaffleTopping",
    "BaseballHit",
    "CannonMiss",
    "QuestGet",
    "GateOpen",
    "DoorOpen",
    "DoorBounce",
    "JuiceFillStartFast",
    "Throw",
    "PaperUnroll",
    "DotConnect",
    "CustomerFill",
    "HPIncrease",
    "HPRecover",
    "Helicopter",
    "ItemBuy",
    "Curtain",
};

// Builds the clip names from the value names by lowering the first letter: 7, "CoinGet", becomes
// "FX_coinGet", while "HPRecover" becomes "FX_HPRecover". The test is for two capitals, so
// "HpShortage" does turn into "FX_hpShortage". The position in the table is the enum value, so a
// new effect has to be added at the same place in both.
std::map<GameSound, std::string> EffectClips() {
  std::map<GameSound, std::string> clips;
  for (int value = 0; value < static_cast<int>(std::size(kSounds)); ++value) {
    std::string clip(kSounds[value]);
    // Two names keep their capitals.
    if (!clip.starts_with("HP"))
      clip[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(clip[0])));
    clips.emplace(GameSound(value), "FX_" + clip);
  }
  return clips;
}

}  // namespace

// A value without a row gives "?", so a log line can be written for a number cast to the enum.
std::string_view NameOf(GameMusic music) {
  for (const auto& [value, name] : kMusic) {
    if (value == music) return name;
  }
  return "?";
}

std::string_view NameOf(GameSound sound) {
  // A negative value becomes a huge index here, so the one comparison below covers both ends of
  // the range.
  const auto index = static_cast<size_t>(sound);
  return index < std::size(kSounds) ? kSounds[index] : "?";
}

// None has no entry, and `at` throws for a missing key, so VolumeSmoothFinish turns None away
// before it looks here.
const std::map<GameMusic, std::string> AudioManager::_dicSoundBGM = {
    {GameMusic::BGM_Island_0_Fruit, "BGM_Field_1_fruits"},
    {GameMusic::BGM_Island_1_Price, "BGM_Field_2_price"},
    {GameMusic::BGM_Island_2_Waffle, "BGM_Field_3_wafflewaffle"},
    {GameMusic::BGM_Island_3_Factory, "BGM_Field_4_factory"},
    {GameMusic::BGM_Island_4_Poun, "BGM_Field_5_poun"},
    {GameMusic::BGM_Island_5_Sphinx, "BGM_Field_6_sphinx"},
    {GameMusic::BGM_Island_6_Rich, "BGM_Field_7_rich"},
    {GameMusic::BGM_Island_7_Pirate, "BGM_Field_8_pirate"},
    {GameMusic::BGM_Island_8_Zavizodo, "BGM_Field_9_zavizodo"},
    {GameMusic::BGM_Ocean, "BGM_voyage"},
    {GameMusic::BGM_OldShip, "BGM_oldShip"},
    {GameMusic::BGM_Title, "BGM_title"},
    {GameMusic::BGM_JuiceContest, "BGM_juiceContest"},
    {GameMusic::BGM_FruitBaseBall, "BGM_fruitBaseball"},
    {GameMusic::BGM_Delivery, "BGM_delivery"},
    {GameMusic::BGM_Poun, "BGM_pounTemple"},
    {GameMusic::BGM_Sphinx, "BGM_sphinxQuiz"},
    {GameMusic::BGM_Trade, "BGM_trade"},
    {GameMusic::BGM_Ending, "BGM_ending"},
    {GameMusic::BGM_TalkLight, "FX_talkLight"},
    {GameMusic::BGM_TalkVillain, "FX_talkVillain"},
};

const std::map<GameSound, std::string> AudioManager::_dicSoundEffect = EffectClips();

// The lookup runs only while no manager is registered. A manager found in the scenes is preferred
// to a new one, so that a second one is not made beside it.
AudioManager& AudioManager::This() {
  if (!_this) {
    const List<Ref<AudioManager>> found = Scenes::FindAll<AudioManager>();
    if (!found.empty()) {
      _this = found.front();
    } else {
      Object& object = Scenes::Kept().AddChild("AudioManager");
      object.Add<AudioListener>();
      _this = &object.Add<AudioManager>();
    }
  }
  return *_this;
}

// The first manager keeps the place; a later one does not push it out.
void AudioManager::OnCreated() {
  if (!_this) _this = this;
}

// Only the registered manager clears the reference, so the end of another one leaves it standing.
void AudioManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

// Without the device's settings, as in a test of a single screen, sound is on.
bool AudioManager::MusicOn() {
  return !AppDataManager::_this || AppDataManager::_this->_savedAppData._iBackgroundSound != 0;
}

bool AudioManager::EffectsOn() {
  return !AppDataManager::_this || AppDataManager::_this->_savedAppData._iEffectSound != 0;
}

// Null when no track is present, which callers take as silence. A paused track still counts as
// current.
AudioSource* AudioManager::CurrentMusic() const {
  return _currentMusic ? _currentMusic->Find<AudioSource>().Get() : nullptr;
}

// ---- Music

void AudioManager::PlayMusic(GameMusic musicId, float volumeRate) {
  if (!MusicOn()) return;
  if (musicId == GameMusic::None) return;
  // A fade-out on its way to another track: the latest request decides where it goes.
  if (_coVolueSmoothDown && _pendingMusic) {
    // Only the target changes. The running fade goes on from where it is, and FinishSwitch starts
    // the new track at rate 1.
    _pendingMusic = musicId;
    return;
  }
  AudioSource* current = CurrentMusic();
  // The track asked for is already there. VolumeUp acts on a silent one only, so a track that is
  // sounding goes on undisturbed.
  if (current && musicId == _lastMusicId) {
    VolumeUp(false);
    return;
  }
  if (current) {
    // A rise still running would set the volume of the same source against the fall.
    _coVolueSmoothUp.Stop();
    _pendingMusic = musicId;
    _coVolueSmoothDown = Run(IE_VolumeSmoothDown(current, volumeRate, true));
    return;
  }
  // Nothing is playing, so the track starts at once. The last argument lifts the repeat check when
  // this was also the last track; without it, music stopped by StopMusic could not be started
  // again by the same request.
  VolumeSmoothFinish(musicId, volumeRate, musicId == _lastMusicId);
}

void AudioManager::PlaySoundCoercion(GameMusic musicId) {
  if (!MusicOn()) return;
  VolumeSmoothFinish(musicId, 1, true);
}

// The last track's id is kept, so GetLastMusicId still answers after a stop.
void AudioManager::StopMusic() {
  _pendingMusic.reset();
  _coVolueSmoothDown.Stop();
  _coVolueSmoothUp.Stop();
  if (!_currentMusic) return;
  _currentMusic->Destroy();
  _currentMusic = {};
}

void AudioManager::VolumeDown(bool bAnytime) {
  if (!MusicOn() && !bAnytime) return;
  AudioSource* current = CurrentMusic();
  // Only a track at exactly full volume falls: one started at a rate of 0.2 stands at 0.6 and is
  // left alone, as is one in the middle of a fade. No handle is kept for this fall; it ends by
  // itself when its source is gone.
  if (!current || current->Volume() != 1) return;
  Run(IE_VolumeSmoothDown(current, 1, false));
}

void AudioManager::VolumeUp(bool bAnytime) {
  if (!MusicOn() && !bAnytime) return;
  AudioSource* current = CurrentMusic();
  // Anything above silence is left as it is, so a rise under way is not started over from 0.
  if (!current || current->Volume() != 0) return;
  _coVolueSmoothUp.Stop();
  _coVolueSmoothUp = Run(IE_VolumeSmoothUp(current, 0));
}

// The old track is removed before any check, so a null result means silence, not that the former
// music goes on.
AudioSource* AudioManager::VolumeSmoothFinish(GameMusic musicId, float volumeRate, bool bLastCheck) {
  StopMusic();
  if (musicId == GameMusic::None || (!bLastCheck && musicId == _lastMusicId)) return nullptr;
  Object& object = Self().AddChild("MusicEffect");
  _currentMusic = object;
  AudioSource& source = object.Add<AudioSource>();
  const std::string& name = _dicSoundBGM.at(musicId);
  // A decoded track is some twenty megabytes, so only the one that plays is kept; effects and missing clips
  // stay remembered.
  std::erase_if(_audioDatas, [&](const auto& entry) {
    // Null entries are skipped, so a missing track is not looked up again. The talk beds use "FX_"
    // clips shared with the effects and so stay too. Clearing before the load keeps the cache from
    // holding two tracks at once.
    return entry.second && entry.first != name && entry.first.starts_with("BGM_");
  });
  const auto clip = LoadAudio(name);
  if (!clip) {
    LogError("Music id {}is null", NameOf(musicId));
    object.Destroy();
    _currentMusic = {};
    return nullptr;
  }
  // Set only once the clip is there: a track that could not be loaded does not count as the last
  // one.
  _lastMusicId = musicId;
  source.SetClip(clip);
  source.SetVolume(VolumeOf(volumeRate));
  source.loop = true;
  source.Play();
  return &source;
}

void AudioManager::FinishSwitch() {
  // The target is taken out first, because VolumeSmoothFinish calls StopMusic, which clears it.
  // With no target left there is nothing to start.
  const std::optional<GameMusic> next = std::exchange(_pendingMusic, std::nullopt);
  if (!next) return;
  // The track that was fading out was asked for again: it starts over rather than falling silent.
  VolumeSmoothFinish(*next, 1, *next == _lastMusicId);
}

// Also the fall of VolumeDown, which only pauses; a switch goes on to the pending track at silence.
Routine AudioManager::IE_VolumeSmoothDown(Ref<AudioSource> ac, float volumeRate, bool bSwitch) {
  if (!ac) co_return;
  co_await NextStep();
  for (;;) {
    volumeRate -= kFadeStep;
    // The source can vanish between two steps. A switch still goes on to its target then, or the
    // request would be lost.
    if (!ac) {
      if (bSwitch) FinishSwitch();
      co_return;
    }
    ac->SetVolume(volumeRate);
    if (volumeRate <= 0) {
      ac->Pause();
      if (bSwitch) FinishSwitch();
    }
    // The flag is used up by the fall that reads it. Set while no fall runs, it waits for the next
    // one and ends that at its first step.
    if (_bVolumUpCoercion) {
      _bVolumUpCoercion = false;
      // FinishSwitch may have removed the source just above, so it is checked again.
      if (ac) ac->SetVolume(1);
      // The track stays, so nothing is on its way any more.
      if (bSwitch) _pendingMusic.reset();
      co_return;
    }
    if (volumeRate <= 0) co_return;
    co_await NextStep();
  }
}

Routine AudioManager::IE_VolumeSmoothUp(Ref<AudioSource> ac, float volumeRate) {
  if (!ac) co_return;
  // The fall ends in a pause, so the source has to run again before its volume rises.
  ac->Unpause();
  co_await NextStep();
  // Checked again after every wait, since the track may have been removed meanwhile.
  while (ac) {
    volumeRate += kFadeStep;
    ac->SetVolume(volumeRate);
    if (volumeRate >= 1) co_return;
    co_await NextStep();
  }
}

// ---- Effects

Object* AudioManager::PlaySound(GameSound effectId, float volumeRate, bool bLoop) {
  if (!EffectsOn()) return nullptr;
  Object& object = Self().AddChild("SoundEffect");
  AudioSource& source = object.Add<AudioSource>();
  // The table has an entry for each value of the enum, 0 to 55; a number outside that range would
  // make `at` throw.
  const auto clip = LoadAudio(_dicSoundEffect.at(effectId));
  if (!clip) {
    LogError("Effect id {}is null", NameOf(effectId));
    object.Destroy();
    return nullptr;
  }
  source.SetClip(clip);
  source.SetVolume(VolumeOf(volumeRate));
  source.loop = bLoop;
  source.Play();
  // Added after Play, because the watcher takes a source that is not playing for a finished one
  // and removes the object.
  object.Add<AudioSelfDestory>();
  _listObjSound.push_back({object, source, effectId});
  return &object;
}

void AudioManager::StopSound() {
  for (SoundObj& sound : _listObjSound) {
    if (sound._goSound) sound._goSound->Destroy();
  }
  // Destroying an object does not touch its record, so the list is emptied here.
  _listObjSound.clear();
}

void AudioManager::SoundVolumeUp(GameSound soundId) {
  // Records are added at the end, so with several of one kind the oldest is found. No match means
  // nothing happens.
  const auto sound = std::ranges::find(_listObjSound, soundId, &SoundObj::_soundId);
  if (sound != _listObjSound.end()) Run(IE_SoundVolume(sound->_ac, true));
}

void AudioManager::SoundVolumeDown(GameSound soundId) {
  const auto sound = std::ranges::find(_listObjSound, soundId, &SoundObj::_soundId);
  if (sound != _listObjSound.end()) Run(IE_SoundVolume(sound->_ac, false));
}

Routine AudioManager::IE_SoundVolume(Ref<AudioSource> ac, bool up) {
  if (!ac) co_return;
  ac->Unpause();
  co_await NextStep();
  // The fade starts from 0 or 1 whatever the source's volume was, so a quiet effect jumps to
  // nearly full before it falls.
  float volumeRate = up ? 0 : 1;
  while (ac) {
    volumeRate += up ? kFadeStep : -kFadeStep;
    ac->SetVolume(volumeRate);
    if (volumeRate >= 1 || volumeRate <= 0) co_return;
    co_await NextStep();
  }
}

void AudioManager::DestroySoundInList(const Object& goSound) {
  // Matched by the object's address, so the right record goes even when the same effect plays
  // several times.
  const auto sound = std::ranges::find_if(
      _listObjSound, [&](const SoundObj& each) { return each._goSound.Get() == &goSound; });
  if (sound != _listObjSound.end()) _listObjSound.erase(sound);
}

std::shared_ptr<const SoundClip> AudioManager::LoadAudio(const std::string& source, bool assetBundle) {
  // The key is the name as given, without the "Sound/" prefix, so a known name is answered alike
  // whatever `assetBundle` says.
  if (const auto known = _audioDatas.find(source); known != _audioDatas.end()) return known->second;
  const std::string name = assetBundle ? "Sound/" + source : source;
  std::shared_ptr<const SoundClip> clip;
  try {
    if (Resources::Exists(name)) clip = Resources::Load<SoundClip>(name);
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
  }
  // A failed or missing load is stored as null as well. Later calls get that null back without
  // trying again.
  _audioDatas.emplace(source, clip);
  return clip;
}

// ---- AudioSelfDestory

void AudioSelfDestory::OnStart() { _ac = Self().Find<AudioSource>(); }

void AudioSelfDestory::OnUpdate() {
  // An effect without a source is left alone, as there is nothing to wait for.
  if (!_ac || _ac->IsPlaying()) return;
  // The record goes first, since it is looked up by the address of the object destroyed next.
  if (AudioManager::_this) AudioManager::_this->DestroySoundInList(Self());
  Self().Destroy();
}

}  // namespace squeeze
