/*
 * Checks sounds and music by counting game steps, sixty to the second, and checks the mixer frame
 * by frame. The fixture encodes generated clips into a temporary folder and starts an engine on
 * it, so lengths and loop points are known exactly. Tests then step the engine and ask a source or
 * the music for its state. The mixer tests need no engine: they hand a list of voices to Follow
 * and read what Mix writes, each Mix moving the voices on by the frames it was asked for.
 */
#include "engine/audio/audio.h"

#include <thread>

#include "content/sound_file.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/music.h"
#include "engine/platform/application.h"
#include "engine/platform/resources.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using content::SoundBuffer;

// An engine whose only resources are two clips: "Sound/half" of 0.5 s, and "Sound/loop" of 1 s that loops
// from 0.25 s.
class AudioTest : public EngineTest {
 protected:
  // The clips are written before the engine that uses the folder starts, and the engine the base
  // fixture made is dropped first.
  AudioTest() {
    WriteClip("half", 0.5, -1);
    WriteClip("loop", 1, 0.25);
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Get(), .resourceFolder = resources.Get()});
  }

  // A negative loopStart means that the clip has no loop point. The assertion ends just this
  // helper when writing fails, so the caller carries on with the failure recorded.
  void WriteClip(const std::string& name, double seconds, double loopStart) {
    SoundBuffer sound;
    sound.values.resize(std::lround(seconds * content::kSampleRate));
    for (size_t i = 0; i < sound.values.size(); ++i) sound.values[i] = 0.3f * std::sin(0.05f * i);
    // Seconds become a frame index, and -1 stands for no loop point because 0 is a valid one: the
    // very first frame.
    sound.loopStart = loopStart < 0 ? -1 : std::lround(loopStart * content::kSampleRate);
    std::filesystem::create_directories(resources.Get() / "Sound");
    ASSERT_TRUE(WriteFileSafely(resources.Get() / "Sound" / (name + ".ogg"), content::EncodeOgg(sound)));
  }

  AudioSource& Source(const std::string& clip = "Sound/half") {
    return Root().AddChild("speaker").Add<AudioSource>(clip);
  }

  TemporaryFolder resources;
};

TEST_F(AudioTest, ASoundPlaysForItsLengthInStepsWhateverTheTimeScale) {
  // Sound runs on steps and not on scaled time, so even at scale 0 the 0.5 s clip ends after 0.5 *
  // 60 = 30 steps. The music's fade is as long as the clip, so it must be complete in the same
  // step.
  for (const float scale : {1.f, 0.f, 2.5f}) {
    Time::SetScale(scale);
    Step();
    AudioSource& source = Source();
    EXPECT_DOUBLE_EQ(source.Clip()->Length(), 0.5);
    source.Play();
    Music::Play("Sound/loop", 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(StepUntil([&] { return !source.IsPlaying(); }), 30) << "at time scale " << scale;
    EXPECT_EQ(source.Time(), 0);
    EXPECT_EQ(Music::Level(), 1) << "a fade keeps to the steps too";
  }
}

TEST_F(AudioTest, PauseHoldsThePlaceAndPlayStartsAgain) {
  AudioSource& source = Source();
  source.Unpause();
  source.Pause();
  EXPECT_FALSE(source.IsPlaying() || source.IsPaused()) << "neither does anything to a stopped source";

  source.Play();
  Step(10);
  source.Pause();
  Step(100);
  EXPECT_TRUE(source.IsPaused());
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 10.0 / 60, 1e-6);
  source.Unpause();
  // 10 of the 30 steps were played before the pause and the 100 paused ones do not count, which
  // leaves 20.
  EXPECT_EQ(StepUntil([&] { return !source.IsPlaying(); }), 20);

  source.Play();
  Step(10);
  // Play on a source that is already playing starts it over, so all 30 steps lie ahead again.
  source.Play();
  EXPECT_EQ(source.Time(), 0);
  EXPECT_EQ(StepUntil([&] { return !source.IsPlaying(); }), 30);
}

TEST_F(AudioTest, ALoopGoesBackToItsLoopPointUntilStopped) {
  AudioSource& source = Source("Sound/loop");
  EXPECT_DOUBLE_EQ(source.Clip()->LoopStart(), 0.25);
  source.loop = true;
  source.Play();
  Wait(1.5f);
  EXPECT_TRUE(source.IsPlaying());
  // After 1 s the clip jumps back to 0.25, and the remaining 0.5 s bring it to 0.75.
  EXPECT_NEAR(source.Time(), 0.75, 1e-6);
  Wait(10);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  source.loop = false;
  source.Play();
  EXPECT_EQ(StepUntil([&] { return !source.IsPlaying(); }), 60)
      << "without loop it plays once, intro and all";
}

TEST_F(AudioTest, VolumeIsClampedAndReadsBackExactly) {
  AudioSource& source = Source();
  // NAN needs a case of its own, since it compares false with both limits and would slip through a
  // plain clamp.
  const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1},
                                           {1.05f, 1}, {3, 1}, {NAN, 0}};
  for (const auto& [written, read] : cases) {
    source.SetVolume(written);
    EXPECT_EQ(source.Volume(), read) << "after writing " << written;
    Music::SetVolume(written);
    EXPECT_EQ(Music::Volume(), read) << "music, after writing " << written;
  }
}

TEST_F(AudioTest, TheObjectsLifeStartsAndStopsTheSound) {
  AudioSource& source = Source();
  source.Play();
  source.Self().SetActive(false);
  EXPECT_FALSE(source.IsPlaying()) << "deactivating stops it";
  // Play on an inactive source is ignored without a fault.
  source.Play();
  EXPECT_FALSE(source.IsPlaying()) << "an inactive source cannot play";

  source.playOnEnable = true;
  source.Self().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsAFault) {
  // The fault comes from adding the source, before anything is played, while Exists answers the
  // same question without throwing.
  EXPECT_THROW(Source("Sound/nothing"), Fault);
  EXPECT_FALSE(Resources::Exists("Sound/nothing"));
}

TEST_F(AudioTest, ALiveEngineDecodesEachClipForTheDevice) {
  engine.reset();
  WriteClip("track", 6, 1);
  // SDL reads this variable when its audio starts, so it must be set before the engine is made.
  // The dummy driver needs no sound hardware. It is unset again to keep it from later tests in
  // this process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine.emplace(
      EngineOptions{.dataFolder = dataFolder.Get(), .resourceFolder = resources.Get(), .live = true});
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(Audio::HasDevice());
  Root().AddChild("ears").Add<AudioListener>();
  AudioSource& source = Source("Sound/loop");
  ASSERT_TRUE(source.Clip()->Samples());
  EXPECT_EQ(source.Clip()->Samples()->Frames(), 44100u);
  source.Play();
  EXPECT_EQ(StepUntil([&] { return !source.IsPlaying(); }), 60) << "the device changes nothing of the timing";

  // A track is decoded beside the game; it keeps its time meanwhile.
  Music::Play("Sound/track");
  const std::shared_ptr<const SoundClip> track = Resources::Load<SoundClip>("Sound/track");
  // Real time passes here but no game step does, so the music's clock stands still. The limit on
  // tries turns a decoder that never finishes into a failed assertion instead of a hang.
  for (int tries = 0; !track->Samples() && tries < 5000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(track->Samples());
  EXPECT_EQ(track->Samples()->Frames(), 6u * 44100);
  Step(6);
  // Just the six steps count, 6 / 60 = 0.1 s, however long the decoding took.
  EXPECT_NEAR(Music::Time(), 0.1, 1e-6);
}

TEST_F(AudioTest, SoundGoesOnWhileTheApplicationIsHidden) {
  AudioSource& source = Source();
  source.Play();
  Application::Get().SetPaused(true);
  EXPECT_EQ(StepUntil([&] { return !source.IsPlaying(); }), 30) << "a rule that waits for it must not hang";
  Application::Get().SetPaused(false);
}

TEST_F(AudioTest, MusicFadesInOutAndAcross) {
  Music::Play("Sound/loop", 1);
  EXPECT_EQ(Music::Current(), "Sound/loop");
  EXPECT_EQ(Music::Level(), 0);
  Wait(0.5f);
  EXPECT_NEAR(Music::Level(), 0.5f, 1e-4);
  Wait(1);
  EXPECT_EQ(Music::Level(), 1) << "a fade ends exactly";

  Music::CrossFade("Sound/half", 0.5f);
  EXPECT_EQ(Music::Current(), "Sound/half");
  EXPECT_EQ(Music::Time(), 0);
  Wait(0.25f);
  EXPECT_NEAR(Music::Level(), 0.5f, 1e-4);
  Wait(1);
  EXPECT_EQ(Music::Level(), 1);
  // The clip is 0.5 s long and has no loop point, yet 1.25 s after the cross-fade began it still
  // plays.
  EXPECT_TRUE(Music::IsPlaying()) << "music always loops";
  const double time = Music::Time();
  Music::CrossFade("Sound/half", 0.5f);
  EXPECT_EQ(Music::Time(), time) << "the track that plays is left as it is";

  // IsPlaying turns false at once, while the level takes 0.5 s to sink. The place is therefore
  // read after a wait of 1 s, when the fade is over.
  Music::Pause(0.5f);
  EXPECT_FALSE(Music::IsPlaying());
  Wait(1);
  EXPECT_EQ(Music::Level(), 0);
  const double held = Music::Time();
  Wait(1);
  EXPECT_EQ(Music::Time(), held);
  Music::Resume();
  EXPECT_EQ(Music::Level(), 1);
  EXPECT_TRUE(Music::IsPlaying());

  // Current and Level speak of the chosen track, so they are cleared at once even though a fade of
  // 2 s was asked for.
  Music::Stop(2);
  EXPECT_EQ(Music::Current(), "");
  EXPECT_FALSE(Music::IsPlaying());
  EXPECT_EQ(Music::Level(), 0);
}

// ---- The mixer, as the device thread drives it

// Each frame tells where it is: frame i is i * step, and its negative on the right.
std::shared_ptr<SoundSamples> Ramp(int frames, float step) {
  // Samples are interleaved, left then right, so the vector holds twice as many values as frames.
  auto samples = std::make_shared<SoundSamples>();
  for (int i = 0; i < frames; ++i) samples->values.insert(samples->values.end(), {i * step, -i * step});
  return samples;
}

// Mixes the next frames and keeps the left channel. Successive calls continue where the last one
// ended.
std::vector<float> Left(Mixer& mixer, int frames) {
  std::vector<float> stereo(2 * frames);
  mixer.Mix(stereo.data(), frames);
  std::vector<float> left;
  for (int i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
  return left;
}

TEST(Mixer, LoopsFromTheLoopPointWithoutAGap) {
  Mixer mixer;
  const double loopStart = 100.0 / Mixer::kRate;
  mixer.Follow({{.id = 1, .samples = Ramp(400, 0.001f), .loopStart = loopStart, .loop = true}}, false);
  const std::vector<float> left = Left(mixer, 700);
  EXPECT_FLOAT_EQ(left[399], 0.399f);
  EXPECT_FLOAT_EQ(left[400], 0.1f) << "the frame after the last is the loop point";
  // The loop is 300 frames long, 100 to 399, so output frame 699 is 699 - 300 = 399 again.
  EXPECT_FLOAT_EQ(left[699], 0.399f);
}

TEST(Mixer, ChangesGlideAndVoicesThatLeaveFadeOut) {
  Mixer mixer;
  std::shared_ptr<SoundSamples> steady = std::make_shared<SoundSamples>();
  // A constant signal, so that a change in the output can come from the gain alone.
  steady->values.assign(2 * Mixer::kRate, 0.5f);
  mixer.Follow({{.id = 7, .samples = steady, .loop = true, .gain = 1}}, false);
  EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 0.5f) << "a new voice starts at its gain, not from silence";

  mixer.Follow({{.id = 7, .samples = steady, .loop = true, .gain = 0.2f}}, false);
  const std::vector<float> gliding = Left(mixer, 1000);
  // Going from 0.5 to 0.1 in steps of at most 0.002 takes 200 frames or more, and a sudden jump,
  // heard as a click, would fail here. The 1000 frames leave room to settle on the new gain.
  for (size_t i = 1; i < gliding.size(); ++i) EXPECT_LE(std::abs(gliding[i] - gliding[i - 1]), 0.002f);
  EXPECT_FLOAT_EQ(gliding.back(), 0.1f);

  // A voice missing from the list is faded out, not cut: the first frame still sounds and the last
  // is exactly 0.
  mixer.Follow({}, false);
  const std::vector<float> leaving = Left(mixer, 1000);
  EXPECT_GT(leaving.front(), 0);
  EXPECT_EQ(leaving.back(), 0);
}

TEST(Mixer, APausedVoiceKeepsItsPlaceAndAVoiceCanTakeTheGamesTime) {
  Mixer mixer;
  // With a ramp the output value gives away the position: at full gain, frame n reads n * 1e-5.
  VoiceState voice{.id = 3, .samples = Ramp(44100, 1e-5f)};
  mixer.Follow({voice}, false);
  Left(mixer, 200);
  voice.paused = true;
  mixer.Follow({voice}, false);
  Left(mixer, 2000);
  voice.paused = false;
  mixer.Follow({voice}, false);
  // 200 frames before the pause, 353 while fading out and 1000 after resuming make 1553. Had the
  // voice run on through the pause, it would be near 3200.
  const float resumed = Left(mixer, 1000).back();
  // It glides to silence and back over 353 frames each, moving on meanwhile.
  EXPECT_NEAR(resumed, 1553e-5f, 5e-5f) << "it went on from where it paused";

  voice.time = 0.5;
  // The second argument makes the mixer take the position from voice.time: 0.5 s is frame 22050,
  // which reads 0.2205. With false, as above, a known voice keeps the mixer's own position.
  mixer.Follow({voice}, true);
  EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 0.2205f) << "retaking the game's time moves it";
}

}  // namespace
}  // namespace squeeze
