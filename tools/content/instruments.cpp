#include "content/instruments.h"

#include <string>

#include "content/synth.h"

namespace squeeze::content {
namespace {

// A partial of a struck instrument: a sine at a multiple of the note, with its own strength and ring.
struct Partial {
  double ratio;
  float amplitude;
  double decay;  // seconds to fall by 60 dB, at middle C
};

std::vector<float> Silence(double seconds) { return std::vector<float>(ToFrames(seconds)); }

// Higher notes of a struck instrument ring shorter.
double RingScale(double hertz) { return std::pow(261.6 / hertz, 0.35); }

// Sums decaying partials; `ping` bends the pitch up at the strike, falling back within milliseconds.
std::vector<float> Struck(const Note& note, std::initializer_list<Partial> partials, double longest,
                          double ping = 0) {
  constexpr double kAttack = 0.0015;
  constexpr double kPingSeconds = 0.012;
  const double ring = RingScale(note.hertz);
  std::vector<float> out = Silence(longest * ring);
  // While the pitch bends, each sample is worked out; after that a recurrence carries the sine more cheaply.
  const size_t bent =
      std::min(out.size(), static_cast<size_t>(ToFrames(ping > 0 ? 8 * kPingSeconds : kAttack)));
  for (const Partial& partial : partials) {
    const double hertz = note.hertz * partial.ratio;
    if (hertz > 0.45 * kSampleRate) continue;
    const double fall = std::exp(-6.9077 / (partial.decay * ring * kSampleRate));
    double level = partial.amplitude;
    double phase = 0;
    double previous = 0, current = 0;
    for (size_t i = 0; i < bent; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      phase += hertz * (1 + ping * std::exp(-time / kPingSeconds)) / kSampleRate;
      previous = current;
      current = std::sin(kTau * phase);
      out[i] += static_cast<float>(level * std::min(time / kAttack, 1.0) * current);
      level *= fall;
    }
    const double twiceCosine = 2 * std::cos(kTau * hertz / kSampleRate);
    for (size_t i = bent; i < out.size(); ++i) {
      const double next = twiceCosine * current - previous;
      previous = current;
      current = next;
      out[i] += static_cast<float>(level * current);
      level *= fall;
    }
  }
  // The very end fades, so that a cut tail does not click.
  const size_t fade = std::min<size_t>(out.size(), ToFrames(0.02));
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
  for (float& value : out) value *= note.velocity;
  return out;
}

// A short knock of filtered noise: the mallet or the stick itself.
void AddKnock(std::vector<float>& out, const Note& note, float hertz, double seconds, float amplitude) {
  Noise noise(note.seed);
  Filter band(Filter::Kind::Bandpass, 1.2f);
  band.SetFrequency(hertz);
  const Envelope envelope{.length = 1e9, .attack = 0.0005, .decay = seconds};
  const size_t frames = std::min<size_t>(out.size(), ToFrames(seconds));
  for (size_t i = 0; i < frames; ++i) {
    out[i] +=
        amplitude * note.velocity * envelope.At(static_cast<double>(i) / kSampleRate) * band(noise.White());
  }
}

std::vector<float> SteelDrumStrike(const Note& note, double longest) {
  // The pan is tuned to its note, the octave and the twelfth; the near-octave beats against the octave.
  std::vector<float> out = Struck(
      note,
      {{1, 1, 2.2}, {2, 0.55, 1.3}, {2.006, 0.2, 1.5}, {3, 0.22, 0.7}, {4.03, 0.07, 0.35}, {5.2, 0.03, 0.2}},
      longest, 0.012);
  AddKnock(out, note, static_cast<float>(note.hertz * 3), 0.015, 0.12f);
  return out;
}

std::vector<float> SteelDrum(const Note& note) {
  constexpr double kRollFrom = 0.4;
  constexpr double kRollEvery = 0.07;
  std::vector<float> out = SteelDrumStrike(note, 2.2);
  if (note.length < kRollFrom) return out;
  // A player holds a long note by rolling it: quick, lighter strikes until the note ends.
  Note roll = note;
  for (double at = kRollEvery; at < note.length - kRollEvery / 2; at += kRollEvery) {
    roll.velocity = note.velocity * 0.42f;
    ++roll.seed;
    const std::vector<float> strike = SteelDrumStrike(roll, 0.5);
    const auto start = static_cast<size_t>(ToFrames(at));
    if (out.size() < start + strike.size()) out.resize(start + strike.size());
    for (size_t i = 0; i < strike.size(); ++i) out[start + i] += strike[i];
  }
  return out;
}

std::vector<float> Marimba(const Note& note) {
  // The bars are cut so that their overtones fall near 4 and 10 times the note.
  std::vector<float> out = Struck(note, {{1, 1, 1.1}, {3.93, 0.22, 0.16}, {9.3, 0.05, 0.05}}, 1.1);
  AddKnock(out, note, 2500, 0.006, 0.05f);
  return out;
}

std::vector<float> Glockenspiel(const Note& note) {
  return Struck(note, {{1, 1, 1.8}, {2.76, 0.3, 0.6}, {5.4, 0.12, 0.3}, {8.93, 0.05, 0.12}}, 1.8);
}

// What sets one plucked string apart from another.
struct String {
  double ring;       // seconds to fall by 60 dB, at 110 Hz
  float grit;        // noise in the pluck, beside its shape
  float brightness;  // Hz of the pluck's noise, at full strength
  float body;        // Hz above which the body gives little back
  double release;    // how quickly lifting the finger stops it
};

// A plucked string: a loop that loses its highs on each pass, which is how a string rings.
std::vector<float> Plucked(const Note& note, const String& string) {
  const double period = static_cast<double>(kSampleRate) / note.hertz;
  // Averaging a sample with the next one in the loop takes half a sample off its length; an all-pass adds
  // what the period needs beyond that, between 0 and 1 sample.
  const auto length = static_cast<size_t>(period + 0.5);
  const double fraction = period - static_cast<double>(length) + 0.5;
  const float tune = static_cast<float>((1 - fraction) / (1 + fraction));
  const double ringSeconds = string.ring * std::pow(110 / note.hertz, 0.5);
  const float loss = std::pow(10.f, static_cast<float>(-3 / (ringSeconds * note.hertz)));

  // A fingertip pulls the string into a soft triangle a fifth of the way along, with a little filtered grit.
  std::vector<float> line(std::max<size_t>(length, 2));
  Noise noise(note.seed);
  Filter soft(Filter::Kind::Lowpass);
  soft.SetFrequency(string.brightness * (0.3f + 0.7f * note.velocity));
  const double pluck = 0.2 * static_cast<double>(line.size());
  float mean = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const double x = static_cast<double>(i);
    const double shape =
        x < pluck ? x / pluck : (static_cast<double>(line.size()) - x) / (line.size() - pluck);
    line[i] = static_cast<float>(shape) + string.grit * soft(noise.White());
    mean += line[i];
  }
  mean /= static_cast<float>(line.size());
  for (float& value : line) value -= mean;

  std::vector<float> out = Silence(std::min(note.length + string.release, ringSeconds));
  Filter body(Filter::Kind::Lowpass, 0.9f);
  body.SetFrequency(string.body);
  float passIn = 0, passOut = 0;
  const auto damped = ToFrames(note.length);
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t at = i % line.size();
    const float current = line[at];
    const float averaged = 0.5f * (current + line[(at + 1) % line.size()]) * loss;
    const float tuned = tune * averaged + passIn - tune * passOut;
    passIn = averaged;
    passOut = tuned;
    line[at] = tuned;
    // Lifting the finger stops the string quickly but not at once.
    const float mute = static_cast<int64_t>(i) < damped
                           ? 1
                           : std::max(0.f, 1 - static_cast<float>(i - damped) / ToFrames(string.release));
    // The finger leaves the string over a moment, not at once.
    const float lift = std::min(1.f, static_cast<float>(i) / ToFrames(0.0015));
    out[i] = body(current) * mute * lift * note.velocity;
  }
  return out;
}

std::vector<float> NylonGuitar(const Note& note) { return Plucked(note, {4, 0.35f, 2000, 3800, 0.09}); }

std::vector<float> Ukulele(const Note& note) { return Plucked(note, {2.2, 0.5f, 3500, 5500, 0.06}); }

// Strings plucked with the bow held away: short and round.
std::vector<float> Pizzicato(const Note& note) { return Plucked(note, {0.9, 0.2f, 1500, 3000, 0.05}); }

std::vector<float> SoftBass(const Note& note) {
  // A round fundamental, and a little growl at the pluck that soon fades.
  const Envelope envelope{.length = note.length, .attack = 0.008, .decay = 5, .release = 0.07};
  const Envelope pluck{.length = 1e9, .attack = 0.004, .decay = 0.35};
  std::vector<float> out = Silence(envelope.End());
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    phase += note.hertz / kSampleRate;
    const double wave = std::sin(kTau * phase) + pluck.At(time) * (0.35 * std::sin(2 * kTau * phase) +
                                                                   0.12 * std::sin(3 * kTau * phase));
    out[i] = envelope.At(time) * note.velocity * std::tanh(1.2f * static_cast<float>(wave)) * 0.9f;
  }
  return out;
}

std::vector<float> Pad(const Note& note) {
  const Envelope envelope{.length = note.length, .attack = 0.25, .release = 0.6};
  std::vector<float> out = Silence(envelope.End());
  Filter warm(Filter::Kind::Lowpass);
  warm.SetFrequency(1600);
  double phases[3] = {0, 0.31, 0.67};
  const double detune[3] = {1, 1.0035, 0.9965};
  for (size_t i = 0; i < out.size(); ++i) {
    float wave = 0;
    for (int v = 0; v < 3; ++v) {
      phases[v] += note.hertz * detune[v] / kSampleRate;
      wave += WaveAt(Wave::Triangle, phases[v], 0);
    }
    out[i] = warm(wave / 3) * envelope.At(static_cast<double>(i) / kSampleRate) * note.velocity;
  }
  return out;
}

std::vector<float> Kick(const Note& note) {
  // Soft, with no click: a thump that drops in pitch.
  const Envelope envelope{.length = 1e9, .attack = 0.002, .decay = 0.38};
  std::vector<float> out = Silence(0.38);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    phase += (50 + 75 * std::exp(-time / 0.028)) / kSampleRate;
    out[i] = envelope.At(time) * static_cast<float>(std::sin(kTau * phase)) * note.velocity;
  }
  return out;
}

std::vector<float> Shaker(const Note& note) {
  const double decay = 0.07 + 0.06 * note.velocity;
  const Envelope envelope{.length = 1e9, .attack = 0.008, .decay = decay};
  std::vector<float> out = Silence(decay);
  Noise noise(note.seed);
  Filter high(Filter::Kind::Highpass);
  high.SetFrequency(5500);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = envelope.At(static_cast<double>(i) / kSampleRate) * high(noise.White()) * note.velocity;
  }
  return out;
}

std::vector<float> Clave(const Note& note) {
  // Two hard woods: one bright ringing tone, very short.
  Note wood = note;
  wood.hertz = 2350;
  wood.length = 0;
  std::vector<float> out = Struck(wood, {{1, 1, 0.09 / RingScale(2350)}}, 0.09 / RingScale(2350));
  AddKnock(out, note, 4000, 0.01, 0.2f);
  return out;
}

std::vector<float> Conga(const Note& note) {
  // The skin's pitch sags as the strike's tension leaves it.
  const Envelope envelope{.length = 1e9, .attack = 0.001, .decay = 0.32};
  std::vector<float> out = Silence(0.32);
  // An open tone, unless a note is given.
  const double hertz = note.hertz > 0 ? note.hertz : 330;
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    phase += hertz * (1 + 0.05 * std::exp(-time / 0.015)) / kSampleRate;
    out[i] =
        envelope.At(time) * static_cast<float>(std::sin(kTau * phase) + 0.15 * std::sin(2.3 * kTau * phase));
    out[i] *= note.velocity;
  }
  AddKnock(out, note, 900, 0.02, 0.25f);
  return out;
}

// Breath through a pipe: mostly the note and its octave, a breathy edge, and vibrato that comes in late.
std::vector<float> Flute(const Note& note) {
  const Envelope envelope{.length = note.length, .attack = 0.05, .release = 0.08};
  std::vector<float> out = Silence(envelope.End());
  Noise noise(note.seed);
  Filter breath(Filter::Kind::Bandpass, 2);
  breath.SetFrequency(static_cast<float>(note.hertz * 2));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double vibrato = 1 + 0.004 * std::min(time / 0.4, 1.0) * std::sin(kTau * 5 * time);
    phase += note.hertz * vibrato / kSampleRate;
    const double tone =
        std::sin(kTau * phase) + 0.2 * std::sin(2 * kTau * phase) + 0.06 * std::sin(3 * kTau * phase);
    out[i] =
        envelope.At(time) * note.velocity * (static_cast<float>(tone) * 0.8f + 0.3f * breath(noise.White()));
  }
  return out;
}

// Two reeds a little apart in pitch, which is the wavering of a squeezebox.
std::vector<float> Accordion(const Note& note) {
  const Envelope envelope{.length = note.length, .attack = 0.03, .release = 0.07};
  std::vector<float> out = Silence(envelope.End());
  Filter reed(Filter::Kind::Lowpass, 1.1f);
  reed.SetFrequency(static_cast<float>(std::min(note.hertz * 6, 5000.0)));
  double phases[2] = {0, 0.4};
  const double detune[2] = {1, 1.004};
  for (size_t i = 0; i < out.size(); ++i) {
    float wave = 0;
    for (int r = 0; r < 2; ++r) {
      const double increment = note.hertz * detune[r] / kSampleRate;
      phases[r] += increment;
      wave +=
          0.6f * WaveAt(Wave::Saw, phases[r], increment) + 0.4f * WaveAt(Wave::Square, phases[r], increment);
    }
    out[i] = reed(wave * 0.4f) * envelope.At(static_cast<double>(i) / kSampleRate) * note.velocity;
  }
  return out;
}

// A light snare: the skin's tone under a burst of the wires.
std::vector<float> Snare(const Note& note) {
  const Envelope skin{.length = 1e9, .attack = 0.001, .decay = 0.12};
  const Envelope wires{.length = 1e9, .attack = 0.001, .decay = 0.2};
  std::vector<float> out = Silence(0.2);
  Noise noise(note.seed);
  Filter bright(Filter::Kind::Highpass);
  bright.SetFrequency(1800);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    phase += (185 + 40 * std::exp(-time / 0.01)) / kSampleRate;
    out[i] = note.velocity * (0.6f * skin.At(time) * static_cast<float>(std::sin(kTau * phase)) +
                              0.5f * wires.At(time) * bright(noise.White()));
  }
  return out;
}

std::vector<float> HiHat(const Note& note) {
  // Accents open the hat a little.
  const double decay = 0.04 + 0.1 * std::max(0.f, note.velocity - 0.8f) / 0.2;
  const Envelope envelope{.length = 1e9, .attack = 0.0005, .decay = decay};
  std::vector<float> out = Silence(decay);
  Noise noise(note.seed);
  Filter high(Filter::Kind::Highpass, 0.9f);
  high.SetFrequency(7500);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = envelope.At(static_cast<double>(i) / kSampleRate) * high(noise.White()) * note.velocity;
  }
  return out;
}

std::vector<float> WoodBlock(const Note& note) {
  Note wood = note;
  wood.hertz = note.hertz > 0 ? note.hertz : 950;
  wood.length = 0;
  const double scale = 0.12 / RingScale(wood.hertz);
  std::vector<float> out = Struck(wood, {{1, 1, scale}, {2.7, 0.3, scale / 3}}, scale);
  AddKnock(out, note, 2500, 0.006, 0.15f);
  return out;
}

// A harp's string rings long and bright, plucked by a bare fingertip.
std::vector<float> Harp(const Note& note) { return Plucked(note, {7, 0.15f, 3000, 6000, 0.4}); }

// The steel comb of a music box: tines with high, quickly fading overtones, and the pin's tick.
std::vector<float> MusicBox(const Note& note) {
  std::vector<float> out =
      Struck(note, {{1, 1, 1.6}, {3.01, 0.18, 0.35}, {5.97, 0.1, 0.15}, {8.5, 0.04, 0.06}}, 1.6);
  AddKnock(out, note, 6000, 0.004, 0.04f);
  return out;
}

// A section of soft horns: a buzzing reed whose tone opens as it is blown, and closes again.
std::vector<float> Brass(const Note& note) {
  const Envelope envelope{.length = note.length, .attack = 0.04, .release = 0.09};
  std::vector<float> out = Silence(envelope.End());
  Filter lips(Filter::Kind::Lowpass, 1.3f);
  double phases[2] = {0, 0.5};
  const double detune[2] = {1, 1.003};
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Brighter while blown hard, at the start and for loud notes.
    const double open = 0.35 + 0.45 * note.velocity + 0.8 * std::exp(-time / 0.08);
    lips.SetFrequency(static_cast<float>(std::min(note.hertz * (2 + 4 * open), 7000.0)));
    float wave = 0;
    for (int v = 0; v < 2; ++v) {
      const double increment = note.hertz * detune[v] / kSampleRate;
      phases[v] += increment;
      wave += 0.5f * WaveAt(Wave::Saw, phases[v], increment);
    }
    out[i] = lips(wave) * envelope.At(time) * note.velocity;
  }
  return out;
}

// A small pipe organ: the note with its octaves and twelfth, held as long as the key is, with a slow wobble
// of the wind.
std::vector<float> Organ(const Note& note) {
  const Envelope envelope{.length = note.length, .attack = 0.03, .release = 0.12};
  std::vector<float> out = Silence(envelope.End());
  constexpr std::pair<double, float> kPipes[] = {{0.5, 0.35f}, {1, 1}, {2, 0.45f}, {3, 0.2f}, {4, 0.12f}};
  double phases[std::size(kPipes)] = {};
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double wind = 1 + 0.002 * std::sin(kTau * 4.5 * time);
    double wave = 0;
    for (size_t p = 0; p < std::size(kPipes); ++p) {
      phases[p] += note.hertz * kPipes[p].first * wind / kSampleRate;
      wave += kPipes[p].second * std::sin(kTau * phases[p]);
    }
    out[i] = static_cast<float>(wave * 0.45) * envelope.At(time) * note.velocity;
  }
  return out;
}

constexpr InstrumentKind kInstruments[] = {
    {"steeldrum", SteelDrum, true, false, 5, 0},
    {"marimba", Marimba, true, false, 4, 0},
    {"glockenspiel", Glockenspiel, true, false, 6, 0},
    {"guitar", NylonGuitar, true, false, 3, 0.014f},
    {"bass", SoftBass, true, false, 2, 0},
    {"pad", Pad, true, false, 4, 0},
    {"kick", Kick, false, true, 0, 0},
    {"shaker", Shaker, false, true, 0, 0},
    {"clave", Clave, false, true, 0, 0},
    {"conga", Conga, true, true, 3, 0},
    {"ukulele", Ukulele, true, false, 4, 0.012f},
    {"pizzicato", Pizzicato, true, false, 3, 0},
    {"flute", Flute, true, false, 5, 0},
    {"accordion", Accordion, true, false, 4, 0},
    {"snare", Snare, false, true, 0, 0},
    {"hihat", HiHat, false, true, 0, 0},
    {"woodblock", WoodBlock, true, true, 5, 0},
    {"harp", Harp, true, false, 4, 0.03f},
    {"musicbox", MusicBox, true, false, 5, 0},
    {"brass", Brass, true, false, 4, 0.005f},
    {"organ", Organ, true, false, 4, 0},
};

}  // namespace

const InstrumentKind* FindInstrument(std::string_view name) {
  for (const InstrumentKind& kind : kInstruments) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

std::string InstrumentNames() {
  std::string names;
  for (const InstrumentKind& kind : kInstruments)
    names += (names.empty() ? "" : ", ") + std::string(kind.name);
  return names;
}

}  // namespace squeeze::content
