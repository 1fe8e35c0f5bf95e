/*
 * Plays music and effects through the audio manager and checks, step by step, which clip sounds
 * and how loud. Most tests use a small folder of generated clips in which some are left out on
 * purpose, so that missing files are covered too; the last runs on the real resources. Music is
 * one current source that fades out before another track takes over, while effects are child
 * objects kept in a list until they end or are stopped. The sound switches are read from the
 * settings object that the fixture adds.
 */
#include "shell/audio/audio_manager.h"

#include "content/sound_file.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/scene/object.h"
#include "server/app_data_manager.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using content::SoundBuffer;

// A third of a second: how long a fade from full volume takes.
constexpr int kFadeSteps = Time::kStepsPerSecond / 3;

// Some tracks and effects, and some missing, and the device's settings with sound on.
class AudioManagerTest : public EngineTest {
 protected:
  // The clips are written first, then the engine is replaced by one that reads from their folder.
  // The settings object comes last because it has to belong to the new engine's scene.
  AudioManagerTest() {
    for (const char* track : {"BGM_title", "BGM_voyage", "BGM_Field_1_fruits", "BGM_ending"})
      WriteClip(track, 4);
    WriteClip("FX_menuSelect", 0.25);
    WriteClip("FX_helicopter", 0.5);
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Get(), .resourceFolder = resources.Get()});
    settings = &Root().AddChild("app").Add<AppDataManager>();
  }

  // A function of its own because ASSERT_TRUE returns from the function it is in, which a
  // constructor does not allow.
  void WriteClip(const std::string& name, double seconds) {
    SoundBuffer sound;
    sound.values.resize(std::lround(seconds * content::kSampleRate));
    // A quiet sine wave, so the clip is real sound and not silence.
    for (size_t i = 0; i < sound.values.size(); ++i) sound.values[i] = 0.3f * std::sin(0.05f * i);
    std::filesystem::create_directories(resources.Get() / "Sound");
    ASSERT_TRUE(WriteFileSafely(resources.Get() / "Sound" / (name + ".ogg"), content::EncodeOgg(sound)));
  }

  AudioManager& Audio() { return AudioManager::This(); }
  // The clip that plays as music, or "" for none.
  std::string Playing() {
    const AudioSource* music = Audio().CurrentMusic();
    return music && music->IsPlaying() ? music->Clip()->Name() : "";
  }
  // -1 lies outside the volume range, so having no music source cannot be mistaken for music faded
  // to 0.
  float Volume() { return Audio().CurrentMusic() ? Audio().CurrentMusic()->Volume() : -1; }

  TemporaryFolder resources;
  AppDataManager* settings = nullptr;
};

TEST_F(AudioManagerTest, EveryValueHasItsClipAndTheManagerIsFoundOrMadeOnce) {
  // Adding or removing a sound or track means changing these counts as well.
  EXPECT_EQ(AudioManager::_dicSoundEffect.size(), 56u);
  EXPECT_EQ(AudioManager::_dicSoundBGM.size(), 21u);
  // Clip names do not follow from the value names by a rule: HpShortage becomes FX_hpShortage,
  // while HPIncrease keeps its capitals. The table has to spell out each one.
  const std::pair<GameSound, const char*> effects[] = {{GameSound::BoxOpen, "FX_boxOpen"},
                                                       {GameSound::Serve_bad, "FX_serve_bad"},
                                                       {GameSound::BomenuSelectxOpen, "FX_bomenuSelectxOpen"},
                                                       {GameSound::HPIncrease, "FX_HPIncrease"},
                                                       {GameSound::HpShortage, "FX_hpShortage"},
                                                       {GameSound::Curtain, "FX_curtain"}};
  for (const auto& [sound, clip] : effects) EXPECT_EQ(AudioManager::_dicSoundEffect.at(sound), clip);
  // The talk beds share the talk effects' clips.
  EXPECT_EQ(AudioManager::_dicSoundBGM.at(GameMusic::BGM_TalkLight),
            AudioManager::_dicSoundEffect.at(GameSound::TalkLight));
  EXPECT_EQ(AudioManager::_dicSoundBGM.at(GameMusic::BGM_TalkVillain),
            AudioManager::_dicSoundEffect.at(GameSound::TalkVillain));

  AudioManager& made = Audio();
  EXPECT_EQ(made.Self().Name(), "AudioManager");
  EXPECT_EQ(&Audio(), &made);
  made.PlayMusic(GameMusic::BGM_Title);
  Scenes::Register("Scenes/Elsewhere", [](Object& root) { root.AddChild("ground"); });
  const SceneLoad load = Scenes::Load("Scenes/Elsewhere");
  StepUntil([&] { return load.IsDone(); });
  // Comparing addresses shows that it is the same manager, not a new one made after the load.
  EXPECT_EQ(&Audio(), &made) << "it lives across scene loads";
  EXPECT_EQ(Playing(), "Sound/BGM_title");
}

TEST_F(AudioManagerTest, TheSwitchesSilenceMusicAndEffectsApart) {
  settings->_savedAppData._iBackgroundSound = 0;
  Audio().PlayMusic(GameMusic::BGM_Title);
  // Even the forced call obeys the music switch, and a refused track is not remembered as the last
  // one.
  Audio().PlaySoundCoercion(GameMusic::BGM_Title);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(Audio().GetLastMusicId(), GameMusic::None);
  EXPECT_NE(Audio().PlaySound(GameSound::MenuSelect), nullptr) << "effects play with the music off";

  settings->_savedAppData._iBackgroundSound = 1;
  settings->_savedAppData._iEffectSound = 0;
  EXPECT_EQ(Audio().PlaySound(GameSound::MenuSelect), nullptr);
  Audio().PlayMusic(GameMusic::BGM_Title);
  EXPECT_EQ(Playing(), "Sound/BGM_title");
  EXPECT_EQ(Audio().lastMusicId(), GameMusic::BGM_Title);
}

TEST_F(AudioManagerTest, AnotherTrackFadesTheOldOneOutWithinAThirdOfASecond) {
  Audio().PlayMusic(GameMusic::BGM_Title);
  EXPECT_EQ(Volume(), 1);
  Step(30);
  Audio().PlayMusic(GameMusic::BGM_Title);
  Audio().PlayMusic(GameMusic::None);
  Step();
  EXPECT_EQ(Volume(), 1) << "the same track, or none, changes nothing";
  // The 30 steps before and the one after bring the track past half a second; a restart would put
  // its time back near zero.
  EXPECT_GT(Audio().CurrentMusic()->Time(), 0.5) << "nor starts it over";

  Audio().PlayMusic(GameMusic::BGM_Ocean);
  Step();
  // During the fade the old clip is still the current one. The new track, whose clip is
  // BGM_voyage, starts at full volume only when the fade is over.
  EXPECT_EQ(Playing(), "Sound/BGM_title");
  EXPECT_LT(Volume(), 1);
  EXPECT_LE(StepUntil([&] { return Playing() == "Sound/BGM_voyage"; }), kFadeSteps);
  EXPECT_EQ(Volume(), 1);
  EXPECT_LT(Audio().CurrentMusic()->Time(), 0.02) << "from its start";
  EXPECT_EQ(Audio().GetLastMusicId(), GameMusic::BGM_Ocean);

  // A clip that is not there: nothing plays, and the last track stays the last.
  Audio().PlayMusic(GameMusic::BGM_Trade);
  Step(kFadeSteps + 1);
  EXPECT_EQ(Playing(), "");
  // The old track has still been faded out, but the last id changes only when a track really
  // starts.
  EXPECT_EQ(Audio().GetLastMusicId(), GameMusic::BGM_Ocean);
}

TEST_F(AudioManagerTest, LoweredMusicPausesAndComesBackOnlyFromTheEnds) {
  Audio().PlayMusic(GameMusic::BGM_Title);
  // At full volume there is nothing to raise, so this call must not disturb the VolumeDown that
  // follows.
  Audio().VolumeUp();
  Audio().VolumeDown();
  Step();
  Audio().VolumeDown();  // below full volume: nothing new
  EXPECT_LE(StepUntil([&] { return Volume() == 0; }), kFadeSteps);
  // The pause is checked one step after the volume has reached 0.
  Step();
  EXPECT_TRUE(Audio().CurrentMusic()->IsPaused());
  const double heldAt = Audio().CurrentMusic()->Time();

  // Playing the same track brings it back, from where it was.
  Audio().PlayMusic(GameMusic::BGM_Title);
  Step();
  Audio().VolumeUp();  // above silence: nothing new
  EXPECT_LE(StepUntil([&] { return Volume() == 1; }), kFadeSteps);
  EXPECT_TRUE(Audio().CurrentMusic()->IsPlaying());
  // A time beyond heldAt shows that the track resumed; starting over would give a smaller one.
  EXPECT_GT(Audio().CurrentMusic()->Time(), heldAt);

  // The loading screen lowers it with music off, too.
  settings->_savedAppData._iBackgroundSound = 0;
  // With the music switch off a plain VolumeDown is ignored, so the volume stays at 1. Passing
  // true lowers it regardless of the switch.
  Audio().VolumeDown();
  Step(kFadeSteps + 1);
  EXPECT_EQ(Volume(), 1);
  Audio().VolumeDown(true);
  Step(kFadeSteps + 1);
  EXPECT_EQ(Volume(), 0);
}

// A request that comes during a switch's fade-out decides where the switch goes.
TEST_F(AudioManagerTest, DuringAFadeTheLatestRequestWins) {
  const struct {
    const char* what;
    // Called halfway through the fade from BGM_Title to BGM_Ocean.
    std::function<void(AudioManager&)> meanwhile;
    // The clip that must play once everything has settled, or "" for silence. Asking for none does
    // not cancel the switch, so BGM_voyage still follows, whereas StopMusic does cancel it.
    std::string heard;
  } cases[] = {
      {"another track", [](AudioManager& audio) { audio.PlayMusic(GameMusic::BGM_Island_0_Fruit); },
       "Sound/BGM_Field_1_fruits"},
      {"the same track again", [](AudioManager& audio) { audio.PlayMusic(GameMusic::BGM_Ocean); },
       "Sound/BGM_voyage"},
      {"the old track", [](AudioManager& audio) { audio.PlayMusic(GameMusic::BGM_Title); },
       "Sound/BGM_title"},
      {"none", [](AudioManager& audio) { audio.PlayMusic(GameMusic::None); }, "Sound/BGM_voyage"},
      {"a stop", [](AudioManager& audio) { audio.StopMusic(); }, ""},
      {"a forced track", [](AudioManager& audio) { audio.PlaySoundCoercion(GameMusic::BGM_Ending); },
       "Sound/BGM_ending"},
  };
  for (const auto& [what, meanwhile, heard] : cases) {
    // The forced call puts BGM_Title on at once, whatever the case before left playing, so each
    // case starts alike.
    Audio().PlaySoundCoercion(GameMusic::BGM_Title);
    Audio().PlayMusic(GameMusic::BGM_Ocean);
    Step(kFadeSteps / 2);
    meanwhile(Audio());
    // Three fade lengths leave room for the rest of the fade-out and for a fade back in, as when
    // the old track is asked for again.
    Step(3 * kFadeSteps);
    EXPECT_EQ(Playing(), heard) << "after " << what;
    if (!heard.empty()) {
      EXPECT_EQ(Volume(), 1) << "after " << what;
    }
  }
}

TEST_F(AudioManagerTest, TheCoercionFlagEndsTheNextFadeAtFullVolume) {
  Audio().PlayMusic(GameMusic::BGM_Title);
  Audio().SetVolumeUpCoercion(true);
  // No fade is running, so the flag stays set and nothing changes.
  Step(kFadeSteps);
  EXPECT_EQ(Volume(), 1) << "it waits for a fade";

  Audio().PlayMusic(GameMusic::BGM_Ocean);
  Step(3 * kFadeSteps);
  // The flag turned this fade back to full volume, and the switch to BGM_Ocean was dropped with
  // it.
  EXPECT_EQ(Playing(), "Sound/BGM_title");
  EXPECT_EQ(Volume(), 1);

  Audio().PlayMusic(GameMusic::BGM_Ocean);
  Step(3 * kFadeSteps);
  EXPECT_EQ(Playing(), "Sound/BGM_voyage") << "the flag was used once";
}

TEST_F(AudioManagerTest, EffectsLeaveTheirListWhenDoneAndLoopsLastUntilStopped) {
  // Pairs of rate and expected volume. A low rate also makes the effect quieter, but not in
  // proportion: 0.2 gives 0.6. A rate above 1 does not raise the volume past 1.
  const std::pair<float, float> rates[] = {{1, 1}, {0.2f, 0.6f}, {1.5f, 1}};
  for (const auto& [rate, volume] : rates) {
    Object* tap = Audio().PlaySound(GameSound::MenuSelect, rate);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->Name(), "SoundEffect");
    EXPECT_EQ(tap->Get<AudioSource>().Volume(), volume) << "at rate " << rate;
  }
  Object* rotor = Audio().PlaySound(GameSound::Helicopter, 1.5f, true);
  // Three taps and the rotor.
  EXPECT_EQ(Audio().PlayingSounds().size(), 4u);
  // Two seconds outlast the quarter-second taps. The rotor's clip is only half a second long, so
  // it is still there because it loops.
  Wait(2);
  ASSERT_EQ(Audio().PlayingSounds().size(), 1u) << "the taps are done";
  EXPECT_EQ(Audio().PlayingSounds()[0]._goSound.Get(), rotor);
  EXPECT_EQ(Audio().Self().Children().size(), 1u) << "and their objects gone";

  // The rotor fades out, keeping its place, and in again.
  Audio().SoundVolumeDown(GameSound::Helicopter);
  EXPECT_LE(StepUntil([&] { return rotor->Get<AudioSource>().Volume() == 0; }), kFadeSteps + 1);
  // Unlike music, an effect faded to 0 is not paused but plays on unheard.
  EXPECT_TRUE(rotor->Get<AudioSource>().IsPlaying());
  Audio().SoundVolumeUp(GameSound::Helicopter);
  EXPECT_LE(StepUntil([&] { return rotor->Get<AudioSource>().Volume() == 1; }), kFadeSteps + 1);

  Audio().StopSound();
  Step();
  EXPECT_THAT(Audio().PlayingSounds(), testing::IsEmpty());
  EXPECT_THAT(Audio().Self().Children(), testing::IsEmpty());

  // A missing clip plays nothing, now or later.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(Audio().PlaySound(GameSound::CoinGet), nullptr);
  // A bare name is looked up in the Sound folder; with false, the name is already the path within
  // the resources, as in the next call.
  EXPECT_EQ(Audio().LoadAudio("FX_coinGet"), nullptr);
  EXPECT_NE(Audio().LoadAudio("Sound/FX_menuSelect", false), nullptr);
  EXPECT_THAT(Audio().PlayingSounds(), testing::IsEmpty());
}

// The game's own resources: every value of both kinds has its clip, and plays.
using ShippedClips = EngineTest;

// Built on the plain engine fixture, so the generated clips play no part. A value added to either
// table without its file fails here under its own name.
TEST_F(ShippedClips, EveryTrackAndEffectIsThere) {
  AudioManager& audio = AudioManager::This();
  for (const auto& [music, clip] : AudioManager::_dicSoundBGM) {
    EXPECT_NE(audio.LoadAudio(clip), nullptr) << NameOf(music);
  }
  for (const auto& [sound, clip] : AudioManager::_dicSoundEffect) {
    EXPECT_NE(audio.PlaySound(sound), nullptr) << NameOf(sound);
  }
  // The numbers in track and clip names differ by one here, 8 against 9, so a clip cannot be
  // worked out from the track's number.
  audio.PlayMusic(GameMusic::BGM_Island_8_Zavizodo);
  EXPECT_EQ(audio.CurrentMusic()->Clip()->Name(), "Sound/BGM_Field_9_zavizodo");
}

}  // namespace
}  // namespace squeeze
