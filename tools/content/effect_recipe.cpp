/*
 * Renders one recipe line and its child lines into a buffer of samples. Each child is a layer: a
 * tone or noise source, run through the layer's filters, shaped by its envelope and added into the
 * same growing vector at its start frame. The echo then runs over the whole mix, and level,
 * trimming, length and loop follow in that order, as each works on what the one before left.
 * Options are checked as they are read, so a mistake is reported at its own place in the recipe.
 */
#include "content/effect_recipe.h"

#include "content/sound_facts.h"
#include "content/synth.h"

namespace squeeze::content {
namespace {

constexpr double kLongest = 10;
// The filters follow their sweep this often, which is far finer than an ear can tell.
constexpr int kSweepFrames = 16;
// An echo is followed until it is this quiet.
constexpr float kEchoFloor = -60;
constexpr float kInaudible = 0.0005f;

const std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};
enum class Color { White, Pink, Brown };
const std::pair<std::string_view, Color> kColors[] = {
    {"white", Color::White}, {"pink", Color::Pink}, {"brown", Color::Brown}};

const std::vector<std::string_view> kLayerOptions = {"at",     "length",  "attack",   "decay",    "release",
                                                     "volume", "lowpass", "highpass", "bandpass", "q"};
const std::vector<std::string_view> kToneOptions = {"at",     "length",  "attack",   "decay",    "release",
                                                    "volume", "lowpass", "highpass", "bandpass", "q",
                                                    "to",     "vibrato", "fm"};

// A value that starts with A to G is a note; anything else is read as hertz. Letters count
// semitones above C, and the octave places them among the MIDI keys: F#4 is 12 * (4 + 1) + 5 + 1 =
// 66. A minus sign is not a digit, so octaves start at 0, and the lowest notes still fail the 20
// Hz limit.
double ReadPitch(const Value& value) {
  constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};
  const std::string& text = value.text;
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'G') {
    size_t at = 1;
    int key = kLetters[text[0] - 'A'];
    if (at < text.size() && (text[at] == '#' || text[at] == 'b')) key += text[at++] == '#' ? 1 : -1;
    if (at == text.size() || text.find_first_not_of("0123456789", at) != std::string::npos) {
      value.Fail("\"{}\" is not a note: write a letter, a # or b, and an octave, as in C5 or F#4", text);
    }
    const double hertz = MidiToHertz(12 * (std::stoi(text.substr(at)) + 1) + key);
    if (hertz < 20 || hertz > 20000) value.Fail("a pitch is from 20 to 20000 Hz");
    return hertz;
  }
  const float hertz = value.Float();
  if (hertz < 20 || hertz > 20000) value.Fail("a pitch is from 20 to 20000 Hz");
  return hertz;
}

// A value that may sweep: "2000" stays, "2000,400" moves from the one to the other.
struct Sweep {
  // Moves by equal ratios, not equal steps, so a glide covers the same musical interval in the
  // same time: from 2000 to 500, halfway is 1000, not 1250. Both ends have to be above 0, which
  // the 20 Hz floor ensures.
  float At(double share) const { return from * std::pow(to / from, static_cast<float>(share)); }

  float from;
  float to;
};

std::optional<Sweep> ReadSweep(const Line& layer, const std::string& option) {
  const Value* value = layer.Find(option);
  if (!value) return {};
  const std::vector<float> numbers = value->Floats();
  if (numbers.size() > 2)
    value->Fail("{} takes one number, or two to sweep from the first to the second", option);
  for (const float hertz : numbers) {
    if (hertz < 20 || hertz > 20000) value->Fail("{} is from 20 to 20000 Hz", option);
  }
  return Sweep{numbers.front(), numbers.back()};
}

// A missing option comes back as 0, 0, which the callers take as switched off.
std::pair<float, float> ReadPair(const Line& layer, const std::string& option, const char* meaning) {
  const Value* value = layer.Find(option);
  if (!value) return {0, 0};
  const std::vector<float> numbers = value->Floats();
  if (numbers.size() != 2) value->Fail("{} takes two numbers: {}", option, meaning);
  return {numbers[0], numbers[1]};
}

// The filters of a layer, which all follow their sweeps.
class FilterChain {
 public:
  // The stages run as lowpass, highpass, bandpass whatever order the recipe writes them in, and
  // share one q.
  explicit FilterChain(const Line& layer) {
    const float q = layer.Get("q", 0.707f);
    if (q < 0.3f || q > 30) layer.Option("q").Fail("q is from 0.3 (gentle) to 30 (ringing)");
    constexpr std::pair<const char*, Filter::Kind> kKinds[] = {{"lowpass", Filter::Kind::Lowpass},
                                                               {"highpass", Filter::Kind::Highpass},
                                                               {"bandpass", Filter::Kind::Bandpass}};
    for (const auto& [option, kind] : kKinds) {
      if (const std::optional<Sweep> sweep = ReadSweep(layer, option))
        _stages.push_back({Filter(kind, q), *sweep});
    }
  }

  float operator()(float in, int64_t frame, double share) {
    for (auto& [filter, sweep] : _stages) {
      // Frame 0 is a multiple of 16, so each filter gets its frequency before its first sample,
      // provided the caller counts a layer's frames from 0.
      if (frame % kSweepFrames == 0) filter.SetFrequency(sweep.At(share));
      in = filter(in);
    }
    return in;
  }

 private:
  std::vector<std::pair<Filter, Sweep>> _stages;
};

Envelope ReadEnvelope(const Line& layer) {
  const Envelope envelope{.length = layer.Get("length", 0.1f),
                          .attack = layer.Get("attack", 0.002f),
                          .decay = layer.Get("decay", 0.f),
                          .release = layer.Get("release", 0.01f)};
  if (envelope.length <= 0 || envelope.length > kLongest) {
    layer.Fail("a layer lasts more than 0 and at most {:.0f} seconds", kLongest);
  }
  if (envelope.attack < 0 || envelope.decay < 0 || envelope.release < 0.001) {
    layer.Fail("attack and decay cannot be negative, and release is at least 0.001 s, or the end clicks");
  }
  return envelope;
}

void AddLayer(const Line& layer, std::vector<float>& out, uint64_t seed) {
  const bool isTone = layer.keyword == "tone";
  if (isTone) {
    layer.Expect(2, 2, kToneOptions);
  } else {
    layer.Expect(1, 1, kLayerOptions);
  }
  const Envelope envelope = ReadEnvelope(layer);
  const double at = layer.Get("at", 0.f);
  if (at < 0) layer.Option("at").Fail("a layer cannot start before its effect");
  const float gain = FromDecibels(layer.Get("volume", 0.f));
  FilterChain filters(layer);

  Wave wave = Wave::Sine;
  Color color = Color::White;
  Sweep pitch{1, 1};
  if (isTone) {
    wave = layer.Word(0).OneOf(kWaves);
    const float from = static_cast<float>(ReadPitch(layer.Word(1)));
    pitch = {from, layer.Find("to") ? static_cast<float>(ReadPitch(layer.Option("to"))) : from};
  } else {
    color = layer.Word(0).OneOf(kColors);
  }
  const auto [vibratoRate, vibratoDepth] = ReadPair(layer, "vibrato", "times a second, and semitones");
  const auto [fmRatio, fmDepth] = ReadPair(layer, "fm", "the ratio to the pitch, and the depth");

  const int64_t first = ToFrames(at);
  const int64_t frames = ToFrames(envelope.End());
  if (static_cast<int64_t>(out.size()) < first + frames) out.resize(first + frames);
  Noise noise(seed);
  double phase = 0, fmPhase = 0;
  for (int64_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double share = std::min(time / envelope.length, 1.0);
    float value;
    if (isTone) {
      double hertz = pitch.At(share);
      if (vibratoDepth != 0) hertz *= std::pow(2.0, vibratoDepth / 12 * std::sin(kTau * vibratoRate * time));
      const double increment = hertz / kSampleRate;
      // The phase is summed frame by frame, in cycles; working it out as hertz * time would make
      // the wave jump whenever a glide or vibrato changes the pitch.
      phase += increment;
      fmPhase += increment * fmRatio;
      // fmDepth is in radians and the phase in cycles, hence the division: at full envelope a
      // depth of 2 bends the phase by at most 2 / 6.283, about 0.32 of a cycle. Scaling by the
      // envelope makes the ring fade with the note.
      const double bend = fmDepth * envelope.At(time) * std::sin(kTau * fmPhase) / kTau;
      value = WaveAt(wave, phase + bend, increment);
    } else {
      value = color == Color::White ? noise.White() : color == Color::Pink ? noise.Pink() : noise.Brown();
    }
    out[first + i] += gain * envelope.At(time) * filters(value, i, share);
  }
}

void AddEcho(const Line& effect, std::vector<float>& out) {
  const auto [seconds, decibels] = ReadPair(effect, "echo", "seconds between repeats, and dB for each");
  if (seconds == 0) return;
  if (seconds < 0.01f || seconds > 1 || decibels >= -1) {
    effect.Option("echo").Fail(
        "an echo comes 0.01 to 1 seconds after, and each repeat is at least 1 dB quieter");
  }
  const int64_t delay = ToFrames(seconds);
  // For echo=0.08,-12 this gives 60 / 12 = 5 repeats, so the sound grows by 5 * 0.08 = 0.4 s. The
  // limit above keeps the division away from 0 and the repeats to at most 60.
  const auto repeats = static_cast<int64_t>(std::ceil(kEchoFloor / decibels));
  out.resize(out.size() + delay * repeats);
  const float feedback = FromDecibels(decibels);
  // Has to run forwards: out[i - delay] already holds its own echo, so a single pass gives repeats
  // at -12, -24, -36 dB and so on.
  for (size_t i = delay; i < out.size(); ++i) out[i] += out[i - delay] * feedback;
}

}  // namespace

SoundBuffer RenderEffect(const Line& effect) {
  effect.Expect(1, 1, {"level", "echo", "length", "loop"});
  if (effect.children.empty())
    effect.Fail("{} has no layers: add tone or noise lines below it", effect.Word(0).text);
  SoundBuffer sound;
  // Each layer takes the next seed, tones included, so two noise layers differ while every render
  // of a recipe starts from the same seeds. Inserting a layer above a noise one therefore changes
  // that noise.
  uint64_t seed = 1;
  for (const Line& layer : effect.children) {
    if (layer.keyword != "tone" && layer.keyword != "noise") {
      layer.Fail("an effect is made of tone and noise layers, not \"{}\"", layer.keyword);
    }
    AddLayer(layer, sound.values, seed++);
  }
  AddEcho(effect, sound.values);
  // The level is set before the tail is trimmed, so kInaudible is measured against the final
  // loudness.
  SetEffectLevel(sound, effect.Get("level", 0.f));
  // The last of an echo is too quiet to hear, but would keep the effect playing.
  while (!sound.values.empty() && std::abs(sound.values.back()) < kInaudible) sound.values.pop_back();
  if (const Value* length = effect.Find("length")) {
    if (length->Float() < sound.Seconds())
      length->Fail("the layers last {:.3f} s, longer than this", sound.Seconds());
    // Fills up with silence and never cuts: 0.5 s of layers with length=0.8 end in 0.3 s of it.
    sound.values.resize(ToFrames(length->Float()));
  }
  if (const Value* loop = effect.Find("loop")) {
    if (loop->Float() < 0 || loop->Float() >= sound.Seconds())
      loop->Fail("the loop starts from 0 s to before the end, at {:.3f} s", sound.Seconds());
    sound.loopStart = ToFrames(loop->Float());
  }
  return sound;
}

}  // namespace squeeze::content
