#pragma once

#include "content/sound_buffer.h"
#include "content/source.h"

// Effects are written as recipes, several to a file:
//
//   effect FX_coinGet echo=0.08,-12
//     tone square B5 length=0.07 volume=-6
//     tone square E6 at=0.07 length=0.3 decay=0.3 lowpass=5000
//     noise pink length=0.05 bandpass=3000,800 q=2
//
// The effect may say level=dB, louder or softer than the loudness that all effects share; echo=seconds,dB
// for a repeat that many seconds after, each quieter by that many dB; length=seconds to end in silence; and
// loop=seconds for a sound that loops, going back to that point at its end.
//
// A layer is a tone (sine, triangle, square or saw at a pitch in Hz or a note such as F#5) or noise (white,
// pink or brown). It starts `at` seconds in and lasts `length`, rises over `attack`, falls by 60 dB over
// `decay` and fades over `release` at its end; `volume` is in dB. Where two numbers are given, the first
// sweeps to the second over the layer: to= glides the pitch, and so do the filters lowpass=, highpass= and
// bandpass= (sharper with a higher q=). vibrato=rate,semitones wobbles a tone, and fm=ratio,depth makes it
// ring like metal or glass.
namespace squeeze::content {

// Mono, at the loudness that every effect shares.
SoundBuffer RenderEffect(const Line& effect);

}  // namespace squeeze::content
