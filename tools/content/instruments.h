#pragma once

#include <string>
#include <string_view>

namespace squeeze::content {

// The instruments that scores name, each a preset of the General MIDI sound font that the songs are played
// on (see sound_font.h).
struct InstrumentKind {
  std::string_view name;
  // A melodic preset of the font's first bank, or kDrumKit for the drum kit.
  int program;
  bool pitched;  // plays notes
  bool hits;     // plays x, X and o
  int octave;    // where the first degree of the key falls, unless a part says otherwise
  float strum;   // seconds between the notes of a chord, lowest first
  // Struck and plucked notes sound on past their written length, as long as the sample rings, unless the
  // same note is struck again; 0 lets go of the key when the note ends.
  float ring = 0;
  // A player holds a long note on a steel pan by rolling it: quick, lighter strikes this often.
  float roll = 0;
  // On the drum kit: the key that a hit strikes. A drum that also takes notes strikes `key` for notes from
  // `split` up and `lowKey` below it.
  int key = 0;
  int lowKey = 0;
  int split = 0;
  // Brings the preset to the level that the scores were balanced for, in dB.
  float trim = 0;
  // Cents that bring a preset whose samples were recorded a little off back in tune.
  float tune = 0;

  static constexpr int kDrumKit = -1;
  bool OnDrumKit() const { return program == kDrumKit; }
  // The key of the font that a note of the score, or a hit (0), sounds on.
  int KeyFor(int note) const;
};

// Null when there is no such instrument.
const InstrumentKind* FindInstrument(std::string_view name);
// The names, for messages.
std::string InstrumentNames();

}  // namespace squeeze::content
