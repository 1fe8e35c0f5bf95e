#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace squeeze::content {

// One note for an instrument to play. A hit has no pitch: 0 Hz.
struct Note {
  double hertz = 440;
  double length = 0.25;  // seconds it is held; plucked and struck notes ring on past it
  float velocity = 1;
  uint64_t seed = 1;
};

// The sound of one note, from its start, at full strength near 1.
using Instrument = std::vector<float> (*)(const Note& note);

struct InstrumentKind {
  std::string_view name;
  Instrument play;
  bool pitched;  // plays notes
  bool hits;     // plays x, X and o; a pitched one at a pitch of its own
  int octave;    // where the first degree of the key falls, unless a part says otherwise
  float strum;   // seconds between the notes of a chord, lowest first
};

// Null when there is no such instrument.
const InstrumentKind* FindInstrument(std::string_view name);
// The names, for messages.
std::string InstrumentNames();

}  // namespace squeeze::content
