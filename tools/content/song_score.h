#pragma once

#include <string>
#include <vector>

#include "content/instruments.h"
#include "content/sound_buffer.h"
#include "content/source.h"

// Music is written as a score, one song a file:
//
//   song BGM_Field_1_fruits tempo=104 key=F swing=0.3
//     part lead steeldrum level=-3 pan=0.2         level in dB; pan from -1 (left) to 1 (right)
//     part bass bass
//     section verse
//       lead | 5 . 6 5 | 3 - 1 . |                 each bar is shared evenly among its steps
//       bass | 1 - 5, - |                          a shorter line repeats to fill the section
//     form intro loop verse*2 chorus               the repeat begins at "loop"; *2 plays a section twice
//
// A step is a degree of the key (1 to 7, then # or b, then ' for each octave up or , for each down), a note
// (F#4), a chord ([Bbmaj7]) or several of these joined by +; or a hit of a drum (x, accented X, soft o).
// "-" holds the step before, "." rests, and a ! after a step accents it.
namespace squeeze::content {

// The score, read and checked, with every note in place.
struct Song {
  struct Part {
    std::string name;
    const InstrumentKind* instrument;
    float gain;
    float pan;
    float reverb;  // the share sent to the room
  };
  struct Event {
    int part;
    double time;  // seconds into the introduction, or into the loop
    double length;
    std::vector<int> keys;  // MIDI keys; a single 0 for a hit
    float velocity;
    bool inLoop;
  };

  std::string name;
  std::vector<Part> parts;
  std::vector<Event> events;
  double introSeconds = 0;
  double loopSeconds = 0;
  float roomSeconds = 1.4f;
};

// Music must play this long before it repeats.
inline constexpr double kShortestLoop = 30;

Song ReadSong(const Line& song);
// The introduction, then the loop, then enough of the loop again that the repeat starts where the ringing of
// the introduction has died away: so the loop point lies that much past the introduction. The parts are
// played on the sound font's instruments (sound_font.h), placed and balanced here, in a room of the song's.
// With `partLevels`, also tells how loud each part is beside the whole, in dB, for balancing a mix.
SoundBuffer RenderSong(const Song& song, std::vector<float>* partLevels = nullptr);

}  // namespace squeeze::content
