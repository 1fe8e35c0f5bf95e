#pragma once

#include <memory>
#include <span>
#include <vector>

#include "content/instruments.h"

namespace squeeze::content {

// The General MIDI sound font that the songs are played on, from Debian's fluid-soundfont-gm.
inline constexpr const char* kSoundFontPath = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// A synth over the sound font with a channel for each part of a song, each heard on its own, so that the
// song can place and balance them. Its own room and chorus are off: the song has a room of its own. What
// it plays depends only on the notes it is given, so that a song renders to the same sound every time.
class PartSynth {
 public:
  static constexpr int kMostParts = 16;

  // Fails when the sound font is missing, naming its package.
  explicit PartSynth(std::span<const InstrumentKind* const> parts);
  ~PartSynth();
  PartSynth(const PartSynth&) = delete;
  PartSynth& operator=(const PartSynth&) = delete;

  // `velocity` from 1 to 127.
  void NoteOn(int part, int key, int velocity);
  void NoteOff(int part, int key);
  // Plays on for `frames`; `out[part]` gets that part's sound in mono, replacing what it held.
  void Render(int frames, std::vector<std::vector<float>>& out);

 private:
  struct Settings;
  struct Synth;
  std::unique_ptr<Settings> _settings;
  std::unique_ptr<Synth> _synth;
  int _parts;
  std::vector<std::vector<float>> _left, _right;
};

}  // namespace squeeze::content
