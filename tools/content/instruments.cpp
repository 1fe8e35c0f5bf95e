/*
 * Holds the fixed table of instruments that can be asked for by name: a name leads to a row, and
 * the row turns a note into the key to play. Rows on the drum kit differ from the rest, as there a
 * key picks a drum instead of a pitch. The table is constant, so the lookups share no changing
 * state and need no order of calls.
 */
#include "content/instruments.h"

namespace squeeze::content {
namespace {

constexpr int kDrums = InstrumentKind::kDrumKit;

// Presets and keys are General MIDI's numbers, counted from 0. The trims were found by ear and by
// `squeeze-content listen --parts`: each part sits in its song's mix where its score puts it.
// clang-format off
constexpr InstrumentKind kInstruments[] = {
    // name           preset  pitched  hits   octave  strum  ring  roll  key  low  split  trim   tune
    {"steeldrum",    114,    true,    false, 5,      0,     2.2,  0.07, 0,   0,   0,     6.2,   0},
    {"marimba",      12,     true,    false, 4,      0,     1.2,  0,    0,   0,   0,     -4.1,  0},
    {"glockenspiel", 9,      true,    false, 6,      0,     1.8,  0,    0,   0,   0,     2.1,   0},
    {"guitar",       24,     true,    false, 3,      0.014, 1.5,  0,    0,   0,   0,     -6.8,  0},
    {"bass",         32,     true,    false, 2,      0,     0,    0,    0,   0,   0,     -1.0,  0},
    {"pad",          89,     true,    false, 4,      0,     0,    0,    0,   0,   0,     0.4,   0},
    {"kick",         kDrums, false,   true,  0,      0,     0,    0,    36,  0,   0,     -1.2,  0},
    {"shaker",       kDrums, false,   true,  0,      0,     0,    0,    82,  0,   0,     -3.8,  0},
    {"clave",        kDrums, false,   true,  0,      0,     0,    0,    75,  0,   0,     -6.5,  0},
    {"conga",        kDrums, true,    true,  3,      0,     0,    0,    63,  64,  48,    0.6,   0},
    {"ukulele",      24,     true,    false, 4,      0.012, 1.0,  0,    0,   0,   0,     -4.2,  0},
    {"pizzicato",    45,     true,    false, 3,      0,     0.6,  0,    0,   0,   0,     -13.9, -10},
    {"flute",        73,     true,    false, 5,      0,     0,    0,    0,   0,   0,     2.4,   0},
    {"accordion",    21,     true,    false, 4,      0,     0,    0,    0,   0,   0,     -7.7,  0},
    {"snare",        kDrums, false,   true,  0,      0,     0,    0,    38,  0,   0,     -9.0,  0},
    {"hihat",        kDrums, false,   true,  0,      0,     0,    0,    42,  0,   0,     0.2,   0},
    {"woodblock",    kDrums, true,    true,  5,      0,     0,    0,    76,  77,  72,    -3.5,  0},
    {"harp",         46,     true,    false, 4,      0.03,  2.5,  0,    0,   0,   0,     -1.4,  0},
    {"musicbox",     10,     true,    false, 5,      0,     1.6,  0,    0,   0,   0,     6.6,   0},
    {"brass",        61,     true,    false, 4,      0.005, 0,    0,    0,   0,   0,     2.0,   0},
    {"organ",        16,     true,    false, 4,      0,     0,    0,    0,   0,   0,     2.0,   0},
};
// clang-format on

}  // namespace

// Off the drum kit the note is the key. On it, `split` chooses between two drums: the conga has
// key 63, low key 64 and split 48, so note 48 gives 63 and note 47 gives 64. A note of 0 takes the
// main key whatever the split.
int InstrumentKind::KeyFor(int note) const {
  if (!OnDrumKit()) return note;
  if (note == 0 || note >= split) return key;
  return lowKey;
}

// The pointer leads into the constant table, so it stays valid for the whole run and is not the
// caller's to free. An unknown name gives null, which has to be tested before use.
const InstrumentKind* FindInstrument(std::string_view name) {
  for (const InstrumentKind& kind : kInstruments) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

// Joins the names in table order, as in "steeldrum, marimba, glockenspiel"; the comma is left out
// while `names` is still empty.
std::string InstrumentNames() {
  std::string names;
  for (const InstrumentKind& kind : kInstruments)
    names += (names.empty() ? "" : ", ") + std::string(kind.name);
  return names;
}

}  // namespace squeeze::content
