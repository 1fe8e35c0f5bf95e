/*
 * Follows sound from its source text to the finished Ogg: songs and effects are parsed, rendered
 * into a SoundBuffer, then measured, judged or encoded. Tables of broken sources expect a
 * SourceError with file and line, while the other tests compare notes, lengths and measured levels
 * with values that can be worked out by hand. Most tests carry their source in the test, and the
 * small text helpers parse it under the file name "a" and use its first entry. The last test reads
 * the game's Sound folder instead, so the content has to be built before it runs.
 */
#include <complex>

#include "content/build.h"
#include "content/effect_recipe.h"
#include "content/instruments.h"
#include "content/song_score.h"
#include "content/sound_compiler.h"
#include "content/sound_facts.h"
#include "content/sound_file.h"
#include "content/sound_font.h"
#include "content/synth.h"
#include "support/engine_test.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A song of 32 s: one bar lasts 4 s at 240 beats a minute in 16.
constexpr const char* kSongStart = R"(song test tempo=240 beats=16 key=F
  part lead steeldrum
  part drum shaker
)";

// Parsing and reading happen in one call, so a mistake found by either step reaches the caller as
// the same kind of error. The name "a" is what the expected messages begin with.
Song ReadSongText(const std::string& text) { return ReadSong(ParseSource(text, "a").at(0)); }

std::string ShortSong(const std::string& lead, const std::string& form = "loop a a a a a a a a") {
  return std::string(kSongStart) + "  section a\n    lead " + lead + "\n  form " + form + "\n";
}

TEST(SongScore, NamesTheFileAndLineOfAMistake) {
  const std::pair<std::string, const char*> cases[] = {
      {ShortSong("| 1 9 |"), "a:5: \"9\" is not a step"},
      {ShortSong("| 1 x |"), "a:5: lead plays notes, not hits like \"x\""},
      {ShortSong("| [Hm] |"), "a:5: \"[Hm]\" is not a step"},
      {ShortSong("| - 1 |"), "a:5: - holds the step before it, and there is none to hold here"},
      {ShortSong("| 1 |2 |"), "a:5: put blanks around each |"},
      {ShortSong("| |"), "a:5: lead has no steps here"},
      {std::string(kSongStart) + "  section a\n  form a", "a:4: section a has no lines"},
      {ShortSong("| 1 |", "loop a a"), "a:6: the loop lasts 8.0 s; music plays at least 30 s"},
      {ShortSong("| 1 |", "loop a b"), "a:6: there is no section b"},
      {ShortSong("| 1 |", "a loop"), "a:6: nothing follows loop"},
      {ShortSong("| 1 |", "loop a*x"), "a:6: \"x\" is not a whole number"},
      {ShortSong("| 1 |", "loop a*0"), "a:6: a section plays at least once"},
      {std::string(kSongStart) + "  section a\n    drum | 5 |\n  form a", "a:5: drum plays hits (x, X or o)"},
      {std::string(kSongStart) + "  section a\n    bass | 1 |\n  form a", "a:5: there is no part bass"},
      {std::string(kSongStart) + "  section a\n    lead | 1 | 1 |\n    drum | x | x | x |\n  form a",
       "a:5: lead has 2 bars, which do not fill the 3 of section a evenly"},
      {std::string(kSongStart) + "  part keys piano\n", "a:4: \"piano\" is not an instrument"},
      {std::string(kSongStart) +
           [] {
             std::string parts;
             for (int i = 0; i < 15; ++i) parts += fmt::format("  part p{} bass\n", i);
             return parts;
           }(),
       "a:18: a song has at most 16 parts"},
      {std::string(kSongStart) + "  part lead marimba\n", "a:4: there are two parts lead"},
      {std::string(kSongStart) + "  chorus\n", "a:4: a song holds part, section and form lines"},
      {"song test key=H\n  form a", "a:1: \"H\" is not a key"},
      {"song test tempo=500\n  form a", "a:1: the tempo is in beats a minute"},
      {"song test\n  part a bass", "a:1: test has no form"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { ReadSongText(text); }, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
}

TEST(SongScore, StepsBecomeTheirPitchesAndTimes) {
  struct Case {
    const char* step;
    // MIDI key numbers. In F major from 77, the fourth degree is 82; `4#'` sharpens it to 83 and
    // lifts it an octave to 95. `3,,` goes from 81 down two octaves to 57. Note names such as C#4
    // ignore the key of the song, and the chord [F] gets its root again on top.
    std::vector<int> keys;
  };
  // In F major, the lead's first degree is F5: key 77.
  const Case cases[] = {
      {"1", {77}},
      {"5", {84}},
      {"7b", {87}},
      {"4#'", {72 + 12 + 11}},
      {"3,,", {81 - 24}},
      {"1+3+5", {77, 81, 84}},
      {"C#4", {61}},
      {"Bb3", {58}},
      {"[Am7]", {81, 84, 88, 91}},
      {"[F]", {77, 81, 84, 89}},
      {"1!", {77}},
  };
  for (const Case& c : cases) {
    const Song song = ReadSongText(ShortSong(fmt::format("| . {} - . |", c.step)));
    // A rest and a hold make no event of their own, so the bar has one, and the eight sections of
    // the form have eight. Stopping here also keeps events[0] from being read in an empty list.
    ASSERT_EQ(song.events.size(), 8u) << c.step;
    const Song::Event& event = song.events[0];
    EXPECT_EQ(event.keys, c.keys) << c.step;
    EXPECT_DOUBLE_EQ(event.time, 1) << "the second of four steps in a 4 s bar";
    EXPECT_DOUBLE_EQ(event.length, 2) << "held for a second step";
    EXPECT_FLOAT_EQ(event.velocity, std::string_view(c.step).ends_with('!') ? 1 : 0.8f);
  }
}

TEST(SongScore, SwingDelaysTheOffBeatsAndShortLinesRepeat) {
  // The lead has two bars and the drum one, so the drum's bar is repeated to fill the section.
  // `a*2 a a` plays four sections of two bars: 8 bars of 4 s make the 32 s, with one drum hit in
  // each.
  const Song song = ReadSongText(std::string(kSongStart) + R"(  section a
    lead | 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 | 1 |
    drum | x |
  form loop a*2 a a
)");
  // The form begins with `loop`, so nothing comes before it.
  EXPECT_EQ(song.introSeconds, 0);
  EXPECT_EQ(song.loopSeconds, 32);
  // Parts are numbered from 0 in the order they are declared: lead is 0 and drum is 1.
  EXPECT_EQ(std::ranges::count(song.events, 1, &Song::Event::part), 8) << "a bar of drum in each of 8 bars";
  // ShortSong begins with kSongStart, so a position found in the one is valid in the other.
  // Replacing 0 characters there inserts the option into the first line.
  const Song swung = ReadSongText(
      std::string(ShortSong("| 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 |"))
          .replace(std::string(kSongStart).find(" key"), 0, " swing=0.5"));
  // An eighth of a beat is 1/32 of the 4 s bar; swing 0.5 moves the second from half a beat to three
  // quarters.
  EXPECT_DOUBLE_EQ(swung.events[1].time - swung.events[0].time, 0.1875);
  // The third step falls on the next beat and keeps its place at 0.25 s, so swing stretches the
  // first half of a beat and shortens the second without changing the tempo.
  EXPECT_DOUBLE_EQ(swung.events[2].time - swung.events[0].time, 0.25);
}

TEST(SongScore, TheLoopRepeatsSeamlesslyAndNothingClips) {
  // Long notes ring across the loop's end, and an introduction rings into its start.
  const Song song = ReadSongText(std::string(kSongStart) + R"(  part bass bass
  section intro
    lead | 1+3+5 - - - - - - - |
  section a
    lead | 5 3 1 3 5 - - 1' |
    bass | 1 - - - 5, - - - |
    drum | x o X o |
  form intro loop a a a a a a a a
)");
  const SoundBuffer sound = RenderSong(song);
  const SoundFacts facts = Measure(sound);
  EXPECT_EQ(sound.channels, 2);
  EXPECT_DOUBLE_EQ(sound.Seconds() - facts.loopStart, 32) << "the loop lasts its sections";
  // The comparison allows the loop to start later than the 4 s of the introduction, provided that
  // it still lasts exactly the 32 s of its sections.
  EXPECT_GE(facts.loopStart, 4) << "past the introduction";
  EXPECT_LT(facts.seam, -90) << "the end runs on into the loop point";
  // As loud as every track, unless that would bring it near clipping.
  EXPECT_LE(facts.peak, -1.5f + 1e-3f);
  // An upper limit alone would accept a song that is far too quiet. The check that follows
  // therefore wants one of the two limits to be reached: the shared loudness, or the peak of -1.5
  // dB that stops the song from getting there.
  EXPECT_LE(facts.loudness, kMusicLoudness + 1e-3f);
  EXPECT_TRUE(std::abs(facts.loudness - kMusicLoudness) < 0.01f || std::abs(facts.peak + 1.5f) < 0.01f)
      << facts.loudness << " " << facts.peak;

  // DecodeOgg reads from a path, so the encoded bytes pass through a file in a temporary folder.
  const SoundBuffer decoded = [&] {
    const TemporaryFolder folder;
    EXPECT_TRUE(WriteFileSafely(folder.Get() / "a.ogg", EncodeOgg(sound)));
    return DecodeOgg(folder.Get() / "a.ogg");
  }();
  // The codec is lossy and may change the values, but the number of frames and the loop point have
  // to survive exactly, or the loop would drift from its sections. The limit for the seam is
  // looser for the same reason, -40 after decoding against -90 before.
  EXPECT_EQ(decoded.Frames(), sound.Frames());
  EXPECT_EQ(decoded.loopStart, sound.loopStart);
  EXPECT_LT(Measure(decoded).seam, -40) << "the codec keeps it seamless to the ear";
}

// A mono tone of `seconds`, between silences of `before` and `after`.
SoundBuffer Tone(double hertz, float amplitude, double seconds, double before = 0, double after = 0) {
  SoundBuffer sound;
  // The new values start at zero, so the silences before and after need no writing. The sine
  // starts at phase 0, which lets the tests choose by the length alone where in its cycle it ends.
  sound.values.resize(ToFrames(before + seconds + after));
  for (int64_t i = 0; i < ToFrames(seconds); ++i)
    sound.values[ToFrames(before) + i] =
        amplitude * static_cast<float>(std::sin(kTau * hertz * i / kSampleRate));
  return sound;
}

TEST(SoundFacts, MeasureWhatTheEarNotices) {
  // A sine of amplitude 0.5 peaks at about -6 dB, and its mean level is lower by the square root
  // of 2, about -9 dB.
  const SoundFacts middle = Measure(Tone(1000, 0.5f, 1));
  EXPECT_NEAR(middle.peak, ToDecibels(0.5f), 0.01);
  EXPECT_NEAR(middle.rms, ToDecibels(0.5f / std::numbers::sqrt2_v<float>), 0.01);
  EXPECT_NEAR(middle.loudness, middle.rms, 1) << "the middle is heard as it is";
  EXPECT_NEAR(middle.loudest, middle.loudness, 0.1) << "a steady tone is as loud throughout";
  // Equal tones, heard differently.
  EXPECT_GT(Measure(Tone(6000, 0.5f, 1)).loudness, middle.loudness + 3) << "highs stand out";
  EXPECT_LT(Measure(Tone(25, 0.5f, 1)).loudness, middle.loudness - 6) << "the lowest lows hardly count";

  // The tone fills 4 of 8.25 s, so the mean power falls to 0.485 of the steady tone's. That is
  // about 3.1 dB, just past the 3 dB tested for, while loudness may move by no more than 0.5 dB.
  const SoundFacts gapped = Measure(Tone(1000, 0.5f, 4, 0.25, 4));
  EXPECT_NEAR(gapped.leadingSilence, 0.25, 0.001);
  EXPECT_NEAR(gapped.trailingSilence, 4, 0.001);
  EXPECT_LT(gapped.rms, middle.rms - 3);
  EXPECT_NEAR(gapped.loudness, middle.loudness, 0.5) << "a rest does not make a tune quieter";

  // A loop of whole cycles runs on into itself; half a cycle short of that, it jumps.
  SoundBuffer smooth = Tone(441, 0.5f, 1);
  smooth.loopStart = 0;
  // This length holds 440.5 cycles. The wave ends falling through zero and starts again rising, so
  // its direction breaks at the loop point; the 441 whole cycles above have no such break.
  SoundBuffer jumping = Tone(441, 0.5f, 1 - 0.5 / 441);
  jumping.loopStart = 0;
  EXPECT_LT(Measure(smooth).seam, kSeamClick);
  EXPECT_GT(Measure(jumping).seam, kSeamClick);
  // A start of 0 already means that the whole sound loops, so a sound without a loop has to be
  // told apart by -1.
  EXPECT_EQ(Measure(Tone(441, 0.5f, 1)).loopStart, -1) << "and one that does not loop has no seam";
}

TEST(SoundFacts, JudgeWhatTheEarWouldNotForgive) {
  // Turns a wanted level into the amplitude of a sine. The mean level of a sine is its amplitude
  // divided by the square root of 2, so the factor makes up for that, and near 1000 Hz the
  // loudness is close to the mean level.
  const auto at = [](float decibels) { return FromDecibels(decibels) * std::numbers::sqrt2_v<float>; };
  // Right in loudness and wrong only at its loop: the half cycle taken off its end breaks the wave
  // there.
  SoundBuffer clicking = Tone(441, at(kMusicLoudness), 2 - 0.5 / 441);
  clicking.loopStart = 0;
  const struct {
    SoundBuffer sound;
    SoundUse use;
    float intended;
    // A part of the expected judgement; empty stands for a sound that is accepted. The cases that
    // are too quiet or too loud miss by twice the tolerance, which puts them clearly outside it.
    const char* verdict;
  } cases[] = {
      {Tone(1000, at(kMusicLoudness), 2), SoundUse::Music, kMusicLoudness, ""},
      {Tone(1000, at(kEffectLoudness), 0.3), SoundUse::Effect, kEffectLoudness, ""},
      {Tone(1000, 1, 0.3), SoundUse::Effect, 0, "clips"},
      {Tone(1000, 1e-4f, 0.3), SoundUse::Effect, kEffectLoudness, "is silent"},
      {Tone(1000, at(kMusicLoudness - 2 * kMusicTolerance), 2), SoundUse::Music, kMusicLoudness,
       "quieter than"},
      {Tone(1000, at(kEffectLoudness + 2 * kEffectTolerance), 0.3), SoundUse::Effect, kEffectLoudness,
       "louder than"},
      {Tone(1000, at(kEffectLoudness), 0.3, 2 * kLateStart), SoundUse::Effect, kEffectLoudness,
       "starts late"},
      {clicking, SoundUse::Music, kMusicLoudness, "clicks at its loop"},
  };
  for (const auto& [sound, use, intended, verdict] : cases) {
    const std::string judged = Judge(Measure(sound), use, intended);
    // Empty text needs its own branch, because HasSubstr("") matches any answer and would let a
    // complaint pass.
    if (*verdict) {
      EXPECT_THAT(judged, HasSubstr(verdict));
    } else {
      EXPECT_EQ(judged, "");
    }
  }
}

// Goes all the way to the rendered sound, so a mistake counts whether it is found while parsing,
// while reading the options or when the layers are put together.
SoundBuffer RenderEffectText(const std::string& text) { return RenderEffect(ParseSource(text, "a").at(0)); }

TEST(EffectRecipe, NamesTheFileAndLineOfAMistake) {
  // Two cases fail on the same pitch range from opposite ends: `5` is read as 5 Hz, while `C12` is
  // a proper note name that lies near 67 kHz.
  const std::pair<const char*, const char*> cases[] = {
      {"effect a", "a:1: a has no layers"},
      {"effect a\n  hum 3", "a:2: an effect is made of tone and noise layers, not \"hum\""},
      {"effect a\n  tone sine", "a:2: tone needs 2 value"},
      {"effect a\n  tone buzz 440", "a:2: \"buzz\" is not one of: sine, triangle, square, saw"},
      {"effect a\n  tone sine H4", "a:2: \"H4\" is not a number"},
      {"effect a\n  tone sine C#x", "a:2: \"C#x\" is not a note"},
      {"effect a\n  tone sine 5", "a:2: a pitch is from 20 to 20000 Hz"},
      {"effect a\n  tone sine C12", "a:2: a pitch is from 20 to 20000 Hz"},
      {"effect a\n  noise grey", "a:2: \"grey\" is not one of: white, pink, brown"},
      {"effect a\n  noise white to=440", "a:2: noise has no option to"},
      {"effect a\n  noise white length=0", "a:2: a layer lasts more than 0"},
      {"effect a\n  noise white release=0", "a:2: attack and decay cannot be negative"},
      {"effect a\n  noise white lowpass=1,2,3", "a:2: lowpass takes one number, or two"},
      {"effect a\n  noise white bandpass=5", "a:2: bandpass is from 20 to 20000 Hz"},
      {"effect a\n  noise white q=0", "a:2: q is from 0.3"},
      {"effect a\n  tone sine 440 fm=2", "a:2: fm takes two numbers"},
      {"effect a echo=0.1,3\n  noise white", "a:1: an echo comes 0.01 to 1 seconds after"},
      {"effect a length=0.1\n  noise white length=0.2", "a:1: the layers last 0.210 s, longer than this"},
      {"effect a loop=0.3\n  noise white length=0.2", "a:1: the loop starts from 0 s to before the end"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { RenderEffectText(text); }, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
}

TEST(EffectRecipe, LayersLastTheirLengthAndEffectsShareALoudness) {
  struct Case {
    const char* recipe;
    // A layer ends at its start plus its length plus its release, which is 0.01 s unless given.
    // `length=0.2` therefore lasts 0.21 s, and the noise at 0.3 with length 0.1 and release 0.05
    // ends at 0.45 s. A longer `length` on the effect itself pads it, as in the second case.
    double seconds;
    float level;  // beside the shared loudness
  };
  const Case cases[] = {
      {"effect a\n  tone sine 440 length=0.2", 0.21, 0},
      {"effect a length=0.5\n  tone sine 440 length=0.2", 0.5, 0},
      {"effect a level=-6\n  tone sine 440 length=0.2\n  noise pink at=0.3 length=0.1 release=0.05", 0.45,
       -6},
      {"effect a\n  tone saw C3 to=C5 length=0.5 lowpass=300,6000 vibrato=6,0.5 fm=2,3", 0.51, 0},
      // A click is too short to reach the shared loudness before it would come near clipping.
      {"effect a\n  noise white length=0.002 release=0.001", 0.003, NAN},
  };
  for (const Case& c : cases) {
    const SoundFacts facts = Measure(RenderEffectText(c.recipe));
    EXPECT_NEAR(facts.seconds, c.seconds, 0.002) << c.recipe;
    EXPECT_LE(facts.peak, -3 + 1e-3) << c.recipe;
    // NAN marks the case whose loudness is not compared. It is unequal even to itself, so it has
    // to be found with isnan.
    if (!std::isnan(c.level)) {
      EXPECT_NEAR(facts.loudest, kEffectLoudness + c.level, 0.1) << c.recipe;
    }
    EXPECT_LT(facts.leadingSilence, 0.001) << c.recipe;
  }
  // The tone lasts 0.09 s plus 0.01 s of release. Its repeats start at 0.1 s and 0.2 s, at -20 and
  // -40 dB, and the one at -60 dB is left out, so the sound ends at 0.3 s.
  const SoundFacts echoed = Measure(RenderEffectText("effect a echo=0.1,-20\n  tone sine 440 length=0.09"));
  // Each repeat is 20 dB down, and the third is too quiet to hear.
  EXPECT_NEAR(echoed.seconds, 0.1 + 2 * 0.1, 0.01);
}

// The strength of one frequency in the sound.
double Strength(const std::vector<float>& sound, double hertz) {
  // Turns the sound against a wave of the given frequency and adds it up: what matches adds in one
  // direction, and the rest cancels out. The size of the sum does not depend on phase, but it
  // grows with the length, so compare results for sounds of equal length.
  std::complex<double> sum;
  for (size_t i = 0; i < sound.size(); ++i)
    sum += double(sound[i]) * std::polar(1.0, -kTau * hertz * i / kSampleRate);
  return std::abs(sum);
}

TEST(Instruments, EachSoundsOnTheSoundFontAndPitchedOnesPlayInTune) {
  std::vector<const InstrumentKind*> kinds;
  const std::string all = InstrumentNames();
  for (std::string_view rest = all; !rest.empty();) {
    // After the last name no comma is found, and the huge position returned is cut down to the
    // size of the rest. The same limit on the step past the comma keeps remove_prefix within the
    // text and leaves it empty, which ends the loop.
    const size_t comma = std::min(rest.find(", "), rest.size());
    kinds.push_back(FindInstrument(rest.substr(0, comma)));
    rest.remove_prefix(std::min(comma + 2, rest.size()));
  }
  // Without this, a list that was empty or split wrongly would let the loops below pass with
  // hardly anything tested.
  ASSERT_GE(kinds.size(), 10u);
  // Each on a channel of its own, as a song's parts are: sixteen at a time.
  for (size_t first = 0; first < kinds.size(); first += PartSynth::kMostParts) {
    const std::vector<const InstrumentKind*> group(
        kinds.begin() + first, kinds.begin() + std::min(kinds.size(), first + PartSynth::kMostParts));
    PartSynth synth(group);
    for (size_t part = 0; part < group.size(); ++part) {
      // Key 69 is the A of 440 Hz that the pitch check listens for. Drum kit instruments are given
      // 0, which leaves the choice of key to the instrument.
      const bool melodic = !group[part]->OnDrumKit();
      synth.NoteOn(static_cast<int>(part), group[part]->KeyFor(melodic ? 69 : 0), 100);
    }
    std::vector<std::vector<float>> heard;
    // Half a second of all the notes at once. Each part is rendered into its own list, so one
    // instrument cannot hide the silence of another.
    synth.Render(kSampleRate / 2, heard);
    for (size_t part = 0; part < group.size(); ++part) {
      const std::string name(group[part]->name);
      const std::vector<float>& sound = heard[part];
      EXPECT_GT(*std::ranges::max_element(sound), 0.01f) << name << " is silent";
      if (group[part]->OnDrumKit()) continue;
      // Past the strike, stronger at its note than a quarter of a semitone to either side.
      const std::vector<float> held(sound.begin() + kSampleRate / 20, sound.end());
      // A quarter of a semitone is a factor of about 1.0145, so the neighbours lie near 446.4 and
      // 433.7 Hz. The 0.45 s kept tell apart frequencies some 2 Hz from each other, enough to
      // separate these.
      const double off = std::pow(2.0, 0.25 / 12);
      EXPECT_GT(Strength(held, 440), Strength(held, 440 * off)) << name;
      EXPECT_GT(Strength(held, 440), Strength(held, 440 / off)) << name;
    }
  }
  // A drum that takes notes strikes its high drum for high notes and its low one below.
  const InstrumentKind& conga = *FindInstrument("conga");
  // 0 is not taken for a very low note: it stands for no pitch at all and gets the main key. From
  // there on, the split itself still belongs to the high drum, and one key below it to the low
  // one.
  EXPECT_EQ(conga.KeyFor(0), conga.key);
  EXPECT_EQ(conga.KeyFor(conga.split), conga.key);
  EXPECT_EQ(conga.KeyFor(conga.split - 1), conga.lowKey);
}

TEST(SongScore, ASongRendersToTheSameBytesEachTime) {
  const Song song = ReadSongText(std::string(kSongStart) + R"(  part bass bass
  part strum guitar
  section a
    lead  | 5 3 1 3 5 - - 1' |
    bass  | 1 - - - 5, - - - |
    strum | [F] . . [F] . [C7] [C7] . |
    drum  | x o X o |
  form loop a a a a a a a a
)");
  // Song and effects are rendered from scratch both times, so state left over from the first
  // render would show. Ogg streams also carry a serial number, which has to be the same each time
  // for the bytes to agree.
  EXPECT_EQ(EncodeOgg(RenderSong(song)), EncodeOgg(RenderSong(song)));
}

TEST(SoundCompiler, RemakesASoundWhenItsSourceChangesAndNamesEachOnce) {
  // Both folders outlive the three compiles, so the second build finds the Ogg of the first in
  // place and has to notice that its source has changed.
  const TemporaryFolder content, resources;
  const Path effects = content.Get() / "sound" / "effects";
  std::filesystem::create_directories(effects);
  // Overwrites the one source file and runs a new Build over the same folders. It answers the
  // bytes of the Ogg, or the first mistake as text, or nothing if the file was not made; the
  // checks below can tell these apart.
  const auto compile = [&](const std::string& text) {
    EXPECT_TRUE(WriteFileSafely(effects / "a.sfx", text));
    Build build(content.Get(), resources.Get());
    build.Try([&] { AddSoundJobs(build); });
    const std::vector<std::string> mistakes = build.Run();
    return mistakes.empty() ? ReadFile(resources.Get() / "Sound" / "FX_a.ogg").value_or("") : mistakes[0];
  };
  const std::string loud = compile("effect FX_a\n  tone sine 440 length=0.1\n");
  const std::string soft = compile("effect FX_a level=-9\n  tone sine 440 length=0.1\n");
  EXPECT_THAT(loud, testing::StartsWith("OggS"));
  EXPECT_NE(loud, soft);
  EXPECT_THAT(compile("effect FX_a\n  noise white\neffect FX_a\n  noise pink\n"),
              HasSubstr("a.sfx:3: FX_a is made already, at "));
}

// What the game ships: every sound that the content makes. The build has judged each already; this holds
// what the codec made of them, and that the sounds that loop in the game do loop.
TEST(ShippedSounds, NoneClipsAndEachLoopRepeatsSeamlessly) {
  const Path folder = EngineOptions().resourceFolder / "Sound";
  int tracks = 0;
  int effects = 0;
  // Every entry is decoded as Ogg, so anything else put into this folder would disturb the test.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().stem().string();
    const SoundFacts facts = Measure(DecodeOgg(entry.path()));
    // Lossy coding can lift a peak a little above what was rendered, so half a decibel is allowed
    // on top of the limit.
    EXPECT_LT(facts.peak, kClippingPeak + 0.5f) << name;
    EXPECT_LT(facts.leadingSilence, kLateStart) << name << " starts late";
    if (facts.loopStart >= 0) {
      EXPECT_LT(facts.seam, kSeamClick) << name;
    }
    if (name.starts_with("BGM_")) {
      ++tracks;
      // What precedes the loop point is heard once, so it is taken off before the length is
      // compared.
      EXPECT_GE(facts.seconds - facts.loopStart, kShortestLoop) << name;
    } else {
      ++effects;
      EXPECT_LT(facts.seconds, 3) << name << " is not short";
    }
  }
  // Every track but the two talk loops, which are effects too.
  EXPECT_EQ(tracks, 19);
  // The tracks are counted exactly, so adding or removing one means changing the number above;
  // effects may grow in number freely but not fall below this.
  EXPECT_GE(effects, 56);
  // These play on and on.
  for (const char* looping : {"FX_talkLight", "FX_talkVillain", "FX_helicopter"}) {
    // 0 means that the sound repeats from its very first frame, with no introduction; -1 would
    // mean that the loop was lost.
    EXPECT_EQ(DecodeOgg(folder / (std::string(looping) + ".ogg")).loopStart, 0) << looping;
  }
}

}  // namespace
}  // namespace squeeze::content
