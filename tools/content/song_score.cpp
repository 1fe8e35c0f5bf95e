/*
 * Turns the written lines of a song into timed events, and those into a stereo buffer that repeats
 * without a seam. SongReader takes the options first, then parts, then sections in beats, and last
 * the form, which strings the sections together and converts beats to seconds. RenderSong works on
 * the finished Song alone: Presses turns its events into key presses counted in frames, PlayPass
 * sends them through a synth, and the passes are laid over each other in one buffer before the
 * room is added. The introduction and the loop each count time from their own start, in the events
 * as in the rendering.
 */
#include "content/song_score.h"

#include <map>

#include "content/sound_facts.h"
#include "content/sound_font.h"
#include "content/synth.h"
#include "engine/base/dice.h"

namespace squeeze::content {
namespace {

// Longer than any note or the room rings, so that the repeat cannot hear what came before the loop.
constexpr double kRingOut = 3;
constexpr float kVelocity = 0.8f;
constexpr float kAccented = 1;
constexpr float kSoft = 0.45f;
// Players never strike twice alike.
constexpr float kVelocitySpread = 0.06f;
// A note this long or longer is rolled on an instrument that rolls, each strike after the first this much
// lighter.
constexpr double kRollFrom = 0.4;
constexpr float kRollVelocity = 0.65f;

// Semitones above the tonic for degrees 1 to 7, so degree 5 of either scale is 7 semitones up.
constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};

// What may follow the root in a chord, with its notes in semitones above that root. The empty name
// is the plain major chord, and 14 is a second raised by an octave.
const std::pair<std::string_view, std::vector<int>> kChords[] = {
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},    {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},      {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},   {"add9", {0, 4, 7, 14}},
    {"9", {0, 4, 7, 10, 14}}, {"7sus4", {0, 5, 7, 10}},
};

struct Key {
  int tonic;  // 0 for C
  const int* scale;
};

// The pitch class of a letter with its sharp or flat, taking them off the front of the text.
std::optional<int> TakeLetter(std::string_view& text) {
  // Indexed from A, so C, the pitch class 0, comes third. The result is not wrapped into 0 to 11:
  // Cb gives -1 and B# gives 12, which keeps them in the octave that is written, so Cb4 becomes
  // key 59, just below C4 at 60.
  constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return {};
  int pitch = kLetters[text[0] - 'A'];
  text.remove_prefix(1);
  if (text.starts_with('#')) pitch += 1, text.remove_prefix(1);
  if (text.starts_with('b')) pitch -= 1, text.remove_prefix(1);
  return pitch;
}

Key ReadKey(const Value& value) {
  std::string_view text = value.text;
  const std::optional<int> tonic = TakeLetter(text);
  // TakeLetter has already taken the letter and its sharp or flat, so only an m may be left: F#m
  // leaves "m", with a tonic of 6.
  if (!tonic || (!text.empty() && text != "m")) {
    value.Fail("\"{}\" is not a key: write a letter, a # or b, and m for minor, as in F, Bb or F#m",
               value.text);
  }
  return {*tonic, text == "m" ? kMinor : kMajor};
}

enum class StepKind { Rest, Hold, Sound };

// Written out in ReadBars as a note, a longer note or a gap, according to its kind.
struct Step {
  StepKind kind = StepKind::Rest;
  std::vector<int> keys;  // empty for a hit
  float velocity = kVelocity;
};

// Reads one step of a part line.
class StepReader {
 public:
  // Keeps a reference to the part, so a reader must not outlive the list of parts or see it grow.
  // ReadBars makes a new one for each line.
  StepReader(const Song::Part& part, int octave, Key key) : _part(part), _octave(octave), _key(key) {}

  Step Read(const Value& word) const {
    std::string_view text = word.text;
    if (text == ".") return {StepKind::Rest};
    if (text == "-") return {StepKind::Hold};
    Step step{StepKind::Sound};
    // A lone "!" keeps its mark, and ReadNotes then rejects it. Stripped to nothing, it would skip
    // the loop below and come back as a sound without keys, which is how a hit looks.
    if (text.size() > 1 && text.ends_with('!')) {
      step.velocity = kAccented;
      text.remove_suffix(1);
    }
    if (text == "x" || text == "X" || text == "o") {
      if (!_part.instrument->hits) word.Fail("{} plays notes, not hits like \"{}\"", _part.name, text);
      // x keeps the velocity found so far, so "x!" is as loud as "X"; "o!" stays soft.
      step.velocity = text == "X" ? kAccented : text == "o" ? kSoft : step.velocity;
      return step;
    }
    if (!_part.instrument->pitched) {
      word.Fail("{} plays hits (x, X or o), not notes like \"{}\"", _part.name, word.text);
    }
    // Notes joined by + sound together, so 1+3+5 gives three keys in that order, which is also the
    // order of a strum. The last note has no + after it; the min keeps the cut within the text
    // there.
    for (size_t plus; !text.empty(); text.remove_prefix(std::min(text.size(), plus + 1))) {
      plus = std::min(text.find('+'), text.size());
      ReadNotes(word, text.substr(0, plus), step.keys);
    }
    return step;
  }

 private:
  // The MIDI key of degree 1 in the part's octave, where C4 is 60: for D in octave 4, 12 * 5 + 2 =
  // 62.
  int Tonic() const { return 12 * (_octave + 1) + _key.tonic; }

  void ReadNotes(const Value& word, std::string_view token, std::vector<int>& keys) const {
    const std::string_view whole = token;
    const auto wrong = [&] {
      word.Fail(
          "\"{}\" is not a step: write a degree such as 5, 3b or 1', a note such as F#4, a chord such as "
          "[Gm7], a hit, - or .",
          whole);
    };
    // The root sits in the part's octave whatever the song's key is: [Gm7] in octave 3 gives 55,
    // 58, 62 and 65.
    if (token.starts_with('[') && token.ends_with(']')) {
      std::string_view chord = token.substr(1, token.size() - 2);
      const std::optional<int> root = TakeLetter(chord);
      const auto quality =
          std::ranges::find(kChords, chord, &std::pair<std::string_view, std::vector<int>>::first);
      if (!root || quality == std::end(kChords)) wrong();
      for (const int interval : quality->second) keys.push_back(12 * (_octave + 1) + *root + interval);
      // Three notes sound thin on six strings: the root comes again on top.
      if (quality->second.size() == 3) keys.push_back(keys.front() + 12);
      return;
    }
    // Letters are capitals and degrees are digits, so the first character tells them apart. A
    // letter names its own octave, and neither the part's octave nor the key moves it: F#4 is 12 *
    // 5 + 6 = 66.
    if (const std::optional<int> letter = TakeLetter(token)) {
      if (token.empty() || token.find_first_not_of("0123456789") != std::string_view::npos) wrong();
      keys.push_back(12 * (std::stoi(std::string(token)) + 1) + *letter);
      return;
    }
    if (token.empty() || token[0] < '1' || token[0] > '7') wrong();
    // In C major and octave 4, 5 is 60 + 7 = 67, 3b is 64 - 1 = 63 and 1' is 72. Sharps and flats
    // come before the octave marks, of which there may be several.
    int key = Tonic() + _key.scale[token[0] - '1'];
    token.remove_prefix(1);
    if (token.starts_with('#')) key += 1, token.remove_prefix(1);
    if (token.starts_with('b')) key -= 1, token.remove_prefix(1);
    for (; !token.empty(); token.remove_prefix(1)) {
      if (token[0] == '\'') {
        key += 12;
      } else if (token[0] == ',') {
        key -= 12;
      } else {
        wrong();
      }
    }
    keys.push_back(key);
  }

  const Song::Part& _part;
  int _octave;
  Key _key;
};

// A note as written, in beats from the start of its section.
struct Written {
  int part;
  double beat;
  double beats;
  std::vector<int> keys;
  float velocity;
};

// Notes here are already repeated to fill all the bars, but neither swung nor turned into seconds;
// the form does that each time the section plays.
struct Section {
  std::vector<Written> notes;
  int bars = 0;
};

// Good for one Read, which moves the song out. It keeps a reference to the line, which has to live
// as long as the reader does.
class SongReader {
 public:
  explicit SongReader(const Line& line) : _line(line) {}

  Song Read() {
    _line.Expect(1, 1, {"tempo", "key", "beats", "swing", "room"});
    _song.name = _line.Word(0).text;
    _tempo = _line.Get("tempo", 100.f);
    _beats = _line.Get("beats", 4);
    _swing = _line.Get("swing", 0.f);
    _song.roomSeconds = _line.Get("room", _song.roomSeconds);
    if (_tempo < 30 || _tempo > 300)
      _line.Option("tempo").Fail("the tempo is in beats a minute, from 30 to 300");
    if (_beats < 1 || _beats > 16) _line.Option("beats").Fail("a bar has 1 to 16 beats");
    if (_swing < 0 || _swing >= 1) _line.Option("swing").Fail("swing is from 0 (straight) to below 1");
    if (_song.roomSeconds < 0.2f || _song.roomSeconds > 2.5f) {
      _line.Option("room").Fail("the room rings from 0.2 to 2.5 seconds");
    }
    // The key and the beats have to be known before the first section, whose degrees and bars are
    // worked out as it is read.
    if (const Value* key = _line.Find("key")) _key = ReadKey(*key);

    // The form is only remembered here and read after the loop, so it may stand anywhere among the
    // lines. A section, though, needs its parts above it.
    const Line* form = nullptr;
    for (const Line& child : _line.children) {
      if (child.keyword == "part") {
        ReadPart(child);
      } else if (child.keyword == "section") {
        ReadSection(child);
      } else if (child.keyword == "form") {
        if (form) child.Fail("a song has one form");
        form = &child;
      } else {
        child.Fail("a song holds part, section and form lines, not \"{}\"", child.keyword);
      }
    }
    if (!form)
      _line.Fail("{} has no form: list its sections, as in \"form intro loop verse chorus\"", _song.name);
    ReadForm(*form);
    return std::move(_song);
  }

 private:
  void ReadPart(const Line& line) {
    line.Expect(2, 2, {"level", "pan", "octave", "room"});
    const std::string& name = line.Word(0).text;
    if (std::ranges::count(_song.parts, name, &Song::Part::name) > 0)
      line.Fail("there are two parts {}", name);
    if (_song.parts.size() == PartSynth::kMostParts)
      line.Fail("a song has at most {} parts, one for each channel of the synth", PartSynth::kMostParts);
    const InstrumentKind* instrument = FindInstrument(line.Word(1).text);
    if (!instrument) {
      line.Word(1).Fail("\"{}\" is not an instrument; there are: {}", line.Word(1).text, InstrumentNames());
    }
    const float pan = line.Get("pan", 0.f);
    if (pan < -1 || pan > 1) line.Option("pan").Fail("pan is from -1 (left) to 1 (right)");
    const float level = line.Get("level", 0.f);
    if (level > 12) line.Option("level").Fail("a level above 12 dB drowns the rest");
    _song.parts.push_back(
        {name, instrument, FromDecibels(level), pan, FromDecibels(line.Get("room", -14.f))});
    // Goes in step with `_song.parts`: ReadBars looks up both by the same index.
    _octaves.push_back(line.Get("octave", instrument->octave));
  }

  void ReadSection(const Line& line) {
    line.Expect(1, 1);
    const std::string& name = line.Word(0).text;
    // "loop" is taken because the form uses that word to mark where the repeat begins.
    if (name == "loop" || _sections.contains(name)) line.Fail("there are two sections {}", name);
    Section& section = _sections[name];
    std::map<int, std::vector<Written>> notes;
    std::map<int, int> bars;
    std::map<int, const Line*> firstLine;
    for (const Line& partLine : line.children) {
      const auto part = std::ranges::find(_song.parts, partLine.keyword, &Song::Part::name);
      if (part == _song.parts.end())
        partLine.Fail("there is no part {}; add a part line first", partLine.keyword);
      const int index = static_cast<int>(part - _song.parts.begin());
      firstLine.emplace(index, &partLine);
      // Both the count and the notes carry over between lines of the same part, so a second line
      // goes on where the first one ended: two lines of 2 bars make 4 bars.
      ReadBars(partLine, index, bars[index], notes[index]);
    }
    if (bars.empty()) line.Fail("section {} has no lines: write a line for each part that plays in it", name);
    for (const auto& [part, count] : bars) section.bars = std::max(section.bars, count);
    // A shorter line repeats, as a drum pattern does.
    for (const auto& [part, count] : bars) {
      // ReadBars has found at least one bar for each part here, so `count` is never 0. In a
      // section of 4 bars, a part may have 1, 2 or 4 of them.
      if (section.bars % count != 0) {
        firstLine[part]->Fail("{} has {} bars, which do not fill the {} of section {} evenly",
                              _song.parts[part].name, count, section.bars, name);
      }
      for (int start = 0; start < section.bars; start += count) {
        // Taken by value, because each repeat shifts its own copy. With 4 beats a bar, a line of 2
        // bars in a section of 4 is placed at beats 0 and 8.
        for (Written note : notes[part]) {
          note.beat += start * _beats;
          section.notes.push_back(std::move(note));
        }
      }
    }
  }

  void ReadBars(const Line& line, int part, int& bars, std::vector<Written>& notes) {
    line.Expect(1, Line::kAny);
    const StepReader reader(_song.parts[part], _octaves[part], _key);
    std::vector<std::vector<const Value*>> written(1);
    for (const Value& word : line.words) {
      if (word.text == "|") {
        written.emplace_back();
      } else if (word.text.find('|') != std::string::npos) {
        word.Fail("put blanks around each |");
      } else {
        written.back().push_back(&word);
      }
    }
    // Empty bars are dropped, so a line may begin or end with | without gaining a silent bar. It
    // also keeps the division by the bar's size below from meeting a 0.
    std::erase_if(written, [](const auto& bar) { return bar.empty(); });
    if (written.empty()) line.Fail("{} has no steps here: write at least one bar", line.keyword);
    // Lives across bars, so a note can be held over a bar line, but not across lines. It points
    // into `notes`, which may move as it grows, so it is set afresh after each note added.
    Written* held = nullptr;
    for (const std::vector<const Value*>& bar : written) {
      // The steps of a bar share its beats evenly, however many there are. In 4 beats, "1 - - 5 |
      // - 3" gives 1 three beats from beat 0, 5 three beats from beat 3 (one, and two more from
      // the next bar), and 3 two beats from beat 6.
      const double span = static_cast<double>(_beats) / bar.size();
      for (size_t i = 0; i < bar.size(); ++i) {
        const Step step = reader.Read(*bar[i]);
        if (step.kind == StepKind::Hold) {
          if (!held) bar[i]->Fail("- holds the step before it, and there is none to hold here");
          held->beats += span;
          continue;
        }
        held = nullptr;
        if (step.kind == StepKind::Rest) continue;
        notes.push_back(
            {part, bars * _beats + static_cast<double>(i) * span, span, step.keys, step.velocity});
        held = &notes.back();
      }
      ++bars;
    }
  }

  void ReadForm(const Line& line) {
    line.Expect(1, Line::kAny);
    double seconds = 0;
    bool inLoop = false;
    for (const Value& word : line.words) {
      if (word.text == "loop") {
        if (inLoop) word.Fail("the loop begins once");
        // What has been counted so far is the introduction. Starting again from 0 makes the times
        // of later events count from the start of the loop, as PlayPass expects.
        _song.introSeconds = seconds;
        seconds = 0;
        inLoop = true;
        continue;
      }
      // "verse*2" plays the verse twice.
      const size_t star = word.text.find('*');
      const std::string name = word.text.substr(0, star);
      const int times = star == std::string::npos ? 1 : Value{word, word.text.substr(star + 1)}.Int();
      if (times < 1) word.Fail("a section plays at least once");
      const auto section = _sections.find(name);
      if (section == _sections.end()) word.Fail("there is no section {}", name);
      for (int time = 0; time < times; ++time) {
        // Repeated division may leave this a hair off a whole beat. That does no harm, since the
        // swing in Seconds runs on smoothly from one beat to the next.
        const double startBeat = seconds * _tempo / 60;
        for (const Written& note : section->second.notes) {
          const double start = Seconds(startBeat + note.beat);
          // The length is the distance between two swung times, so a note that ends on a swung
          // half beat reaches exactly to the next one. A hit gets the single key 0, since Presses
          // makes one strike for each key.
          _song.events.push_back({note.part, start, Seconds(startBeat + note.beat + note.beats) - start,
                                  note.keys.empty() ? std::vector<int>{0} : note.keys, note.velocity,
                                  inLoop});
        }
        // Swing leaves whole beats where they are, so it does not enter here: 4 bars of 4 beats at
        // tempo 120 last 8 seconds.
        seconds += section->second.bars * _beats * 60.0 / _tempo;
      }
    }
    if (!inLoop) {
      // With no introduction, all of it repeats.
      for (Song::Event& event : _song.events) event.inLoop = true;
    }
    _song.loopSeconds = seconds;
    if (seconds == 0) line.Fail("nothing follows loop");
    // The small allowance lets a loop of just the shortest length pass despite rounding in the
    // sum.
    if (seconds < kShortestLoop - 1e-6) {
      line.Fail("the loop lasts {:.1f} s; music plays at least {:.0f} s before it repeats", seconds,
                kShortestLoop);
    }
  }

  // Swing delays the second half of each beat, and squeezes it to fit.
  double Seconds(double beats) const {
    // With a swing of 0.5 the middle of a beat moves to 0.75, so at tempo 120 beat 1.5 falls at
    // 1.75 * 60 / 120 = 0.875 seconds. Swing stays below 1, so the second half always keeps some
    // length.
    const double whole = std::floor(beats);
    const double part = beats - whole;
    const double middle = 0.5 + _swing / 2;
    const double swung = part < 0.5 ? part * 2 * middle : middle + (part - 0.5) * 2 * (1 - middle);
    return (whole + swung) * 60 / _tempo;
  }

  const Line& _line;
  Song _song;
  std::vector<int> _octaves;
  std::map<std::string, Section> _sections;
  Key _key{0, kMajor};
  float _tempo = 100;
  int _beats = 4;
  float _swing = 0;
};

// Drawn from the frame, part, voice and pass alone, so rendering a song again gives the same
// velocities. The lowest bit tells the introduction from the loop, whose times both start at 0.
uint64_t NoteSeed(const Song::Event& event, size_t voice) {
  // The same note in either pass of the loop sounds the same, which makes the seam seamless.
  const uint64_t frame = static_cast<uint64_t>(ToFrames(event.time));
  return ((frame * 31 + static_cast<uint64_t>(event.part)) * 31 + voice) * 2 + event.inLoop;
}

// A key pressed or let go, at a frame from the start of its pass.
struct Press {
  int64_t frame;
  bool down;
  int part;
  int key;
  int velocity;
  int strike;  // a key let go lets go of this strike, unless the same key was struck again since
};

// The keys that a pass of the song presses, in the order of their frames; keys let go before others are
// struck at the same frame.
std::vector<Press> Presses(const Song& song, bool inLoop) {
  std::vector<Press> presses;
  int strikes = 0;
  for (const Song::Event& event : song.events) {
    if (event.inLoop != inLoop) continue;
    const InstrumentKind& kind = *song.parts[event.part].instrument;
    for (size_t voice = 0; voice < event.keys.size(); ++voice) {
      Dice dice(static_cast<uint32_t>(NoteSeed(event, voice)));
      const float velocity = event.velocity * dice.Range(1 - kVelocitySpread, 1 + kVelocitySpread);
      // Never 0, which MIDI takes for letting a key go, and never above 127, which an accent would
      // pass: 127 * 1.06 is about 135.
      const auto midi = [](float v) { return std::clamp(static_cast<int>(std::lround(127 * v)), 1, 127); };
      const int key = kind.KeyFor(event.keys[voice]);
      // A strum starts each voice a little after the one before. The release below counts from the
      // same frame, so it is delayed alike.
      const int64_t down = ToFrames(event.time + static_cast<double>(voice) * kind.strum);
      presses.push_back({down, true, event.part, key, midi(velocity), ++strikes});
      if (kind.roll > 0 && event.length >= kRollFrom) {
        // Stops half a roll before the end, so that no strike comes right before the next note. A
        // length of 0.5 with a roll of 0.125 adds strikes at 0.125, 0.25 and 0.375.
        for (double at = kind.roll; at < event.length - kind.roll / 2; at += kind.roll)
          presses.push_back(
              {down + ToFrames(at), true, event.part, key, midi(velocity * kRollVelocity), ++strikes});
      }
      const double held = std::max(event.length, static_cast<double>(kind.ring));
      // By now `strikes` is the last strike of the roll, if there was one, so this one release
      // ends the whole roll. An instrument that rings longer than the written note keeps the key
      // down for that time.
      presses.push_back({down + ToFrames(held), false, event.part, key, 0, strikes});
    }
  }
  // Keys let go first at a shared frame let a note repeated end to end finish before its key is
  // struck again. Other ties stay in the order of the events.
  std::ranges::stable_sort(presses, [](const Press& a, const Press& b) {
    return a.frame != b.frame ? a.frame < b.frame : !a.down && b.down;
  });
  return presses;
}

// One pass of a song, the introduction or the loop, from its own start to where its last note has died
// away: placed in stereo, what it sends to the room, and how much each part put into it.
struct Pass {
  std::vector<float> stereo;
  std::vector<float> room;
  std::vector<double> energies;
};

// `frames` has to include the time for the last notes to ring out; what lies beyond it is not
// rendered. Each pass gets a new synth, so nothing sounding in one reaches the other except
// through the mix in RenderSong.
Pass PlayPass(const Song& song, bool inLoop, int64_t frames) {
  constexpr int64_t kChunk = 4096;
  Pass pass{std::vector<float>(2 * frames), std::vector<float>(frames),
            std::vector<double>(song.parts.size())};
  std::vector<const InstrumentKind*> kinds;
  std::vector<float> gains;
  for (const Song::Part& part : song.parts) {
    kinds.push_back(part.instrument);
    gains.push_back(part.gain * FromDecibels(part.instrument->trim));
  }
  PartSynth synth(kinds);
  std::map<std::pair<int, int>, int> latest;  // (part, key) → the strike that sounds
  std::vector<std::vector<float>> heard;
  int64_t at = 0;
  // Renders up to, but not including, frame `to`. Calling it before each press makes the press
  // take effect at its exact frame rather than at the edge of a chunk.
  const auto playTo = [&](int64_t to) {
    while (at < to) {
      const int64_t frames = std::min(kChunk, to - at);
      synth.Render(static_cast<int>(frames), heard);
      for (size_t part = 0; part < song.parts.size(); ++part) {
        std::vector<float>& mono = heard[part];
        for (float& value : mono) {
          // The gain comes first, so the level of a part also scales its energy and what it sends
          // to the room. Both of those are taken in mono, before the pan.
          value *= gains[part];
          pass.energies[part] += value * value;
        }
        AddPanned(mono, song.parts[part].pan, at, pass.stereo);
        for (int64_t i = 0; i < frames; ++i) pass.room[at + i] += mono[i] * song.parts[part].reverb;
      }
      at += frames;
    }
  };
  for (const Press& press : Presses(song, inLoop)) {
    // Presses are sorted, so the first one at or past the end finishes the pass; the min keeps the
    // rendering inside the buffers.
    playTo(std::min(press.frame, frames));
    if (press.frame >= frames) break;
    const std::pair<int, int> key{press.part, press.key};
    if (press.down) {
      latest[key] = press.strike;
      // A key struck at 0 and at 1 second, with a ring of 2, has releases at 2 and 3. The one at 2
      // belongs to an older strike than `latest` holds and is passed over, so the second strike
      // rings its full time.
      synth.NoteOn(press.part, press.key, press.velocity);
    } else if (latest[key] == press.strike) {
      synth.NoteOff(press.part, press.key);
    }
  }
  playTo(frames);
  return pass;
}

// Adds `from` onto `to` from `frame` on, as far as `to` reaches.
void AddAt(const std::vector<float>& from, int64_t frame, std::vector<float>& to) {
  // Positions count single values, so a caller with stereo sound passes twice the frame. `frame`
  // must not be negative, as the cast would make it huge and nothing would be added.
  const size_t start = static_cast<size_t>(frame);
  for (size_t i = 0; i < from.size() && start + i < to.size(); ++i) to[start + i] += from[i];
}

}  // namespace

Song ReadSong(const Line& song) { return SongReader(song).Read(); }

SoundBuffer RenderSong(const Song& song, std::vector<float>* partLevels) {
  // In whole frames, so that the two passes of the loop lie exactly one loop apart.
  const int64_t intro = ToFrames(song.introSeconds);
  // With an introduction of 4 seconds and a loop of 60, the buffer lasts 67 seconds and repeats
  // from 7. The loop is laid at 4 and again at 64, so the sound at 7 and at the end of the buffer
  // are both 3 seconds into it, with what rang before it gone.
  const int64_t loop = ToFrames(song.loopSeconds);
  const int64_t ringOut = ToFrames(kRingOut);
  SoundBuffer sound;
  sound.channels = 2;
  sound.values.assign(2 * (intro + loop + ringOut), 0);
  sound.loopStart = intro + ringOut;
  std::vector<float> room(sound.Frames());
  // Notes of a part seldom ring in step, so their energies add up near enough.
  std::vector<double> energies(song.parts.size());
  // The loop is played once and heard twice, so that both passes are the same to the sample; the
  // introduction rings into the first.
  const auto place = [&](const Pass& pass, int64_t frame) {
    AddAt(pass.stereo, 2 * frame, sound.values);
    AddAt(pass.room, frame, room);
    for (size_t part = 0; part < energies.size(); ++part) energies[part] += pass.energies[part];
  };
  if (intro > 0) place(PlayPass(song, false, intro + ringOut), 0);
  const Pass looped = PlayPass(song, true, loop + ringOut);
  place(looped, intro);
  // This copy is cut off by AddAt at the end of the buffer, `ringOut` after it begins. Over that
  // stretch it lies on top of the ringing end of the first copy.
  place(looped, intro + loop);

  // The room is added once over the whole buffer, after all passes are in place, so that it rings
  // on across the joins.
  Reverb(song.roomSeconds).Process(room, sound.values);
  // Levels are in decibels against the whole mix, room included, before SetMusicLevel is applied.
  // The floor keeps the logarithm finite: a part that never sounds reads -120.
  if (partLevels) {
    double whole = 0;
    for (const float value : sound.values) whole += value * value;
    partLevels->clear();
    // The mix is measured over both channels and the parts in mono, which the panning law makes alike.
    for (const double energy : energies)
      partLevels->push_back(10 * std::log10(std::max(2 * energy / whole, 1e-12)));
  }
  SetMusicLevel(sound);
  return sound;
}

}  // namespace squeeze::content
