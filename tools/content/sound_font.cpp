/*
 * Plays the parts of a song on a sound font through FluidSynth and gives each part back as its own
 * mono track. The constructor gives every part a MIDI channel and a stereo output of the same
 * number, so the parts never mix inside the synth. Notes are switched on and off between calls to
 * Render, and each call carries on where the last one ended. A note's time is therefore set by how
 * many frames were rendered before it.
 */
#include "content/sound_font.h"

#include <cmath>
#include <filesystem>
#include <mutex>

#include <fluidsynth.h>
#include <fmt/format.h>

#include "content/sound_buffer.h"
#include "content/source.h"

namespace squeeze::content {
namespace {

// The font's bank of drum kits, and its standard kit.
constexpr int kDrumBank = 128;
constexpr int kStandardKit = 0;
// The wheel at rest. A tune counts in hundredths of a semitone, so -200 gives 8192 - 8192 = 0, the
// wheel's lowest position.
constexpr int kPitchCentre = 8192;

void Quiet(int, const char*, void*) {}

}  // namespace

// The synth keeps using its settings, so they must outlive it.
struct PartSynth::Settings {
  fluid_settings_t* settings = new_fluid_settings();
  ~Settings() { delete_fluid_settings(settings); }
};

struct PartSynth::Synth {
  fluid_synth_t* synth;
  explicit Synth(fluid_settings_t* settings) : synth(new_fluid_synth(settings)) {}
  ~Synth() { delete_fluid_synth(synth); }
};

PartSynth::PartSynth(std::span<const InstrumentKind* const> parts)
    : _settings(std::make_unique<Settings>()), _parts(static_cast<int>(parts.size())) {
  if (!std::filesystem::exists(kSoundFontPath)) {
    throw SourceError(
        fmt::format("The songs are played on the sound font {}, which Debian's package "
                    "fluid-soundfont-gm installs: it is missing.",
                    kSoundFontPath));
  }
  if (_parts > kMostParts) throw SourceError(fmt::format("a song has at most {} parts", kMostParts));
  // The log functions belong to the whole process, not to one synth, so they are set once. Errors
  // are still logged.
  static std::once_flag quiet;
  // The font's small complaints about its own presets are not the content's.
  std::call_once(quiet, [] {
    for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, Quiet, nullptr);
  });
  fluid_settings_t* settings = _settings->settings;
  // The synth takes its shape from these when it is made, so they are set before it. Its own
  // reverb and chorus are off to keep the parts dry for the song's room.
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings, "synth.reverb.active", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.audio-channels", kMostParts);
  fluid_settings_setint(settings, "synth.audio-groups", kMostParts);
  fluid_settings_setint(settings, "synth.midi-channels", kMostParts);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.polyphony", 512);
  _synth = std::make_unique<Synth>(settings);
  const int font = fluid_synth_sfload(_synth->synth, kSoundFontPath, 0);
  if (font == FLUID_FAILED) throw SourceError(fmt::format("the sound font {} does not load", kSoundFontPath));
  for (int part = 0; part < _parts; ++part) {
    const InstrumentKind& kind = *parts[part];
    if (kind.OnDrumKit()) {
      // The type is set for both kinds because FluidSynth makes channel 9 a drum channel by
      // default, which would be wrong for a melodic tenth part.
      fluid_synth_set_channel_type(_synth->synth, part, CHANNEL_TYPE_DRUM);
      fluid_synth_program_select(_synth->synth, part, font, kDrumBank, kStandardKit);
    } else {
      fluid_synth_set_channel_type(_synth->synth, part, CHANNEL_TYPE_MELODIC);
      fluid_synth_program_select(_synth->synth, part, font, 0, kind.program);
      // The wheel's default range is two semitones either way, over 8192 steps.
      if (kind.tune != 0)
        fluid_synth_pitch_bend(_synth->synth, part,
                               kPitchCentre + static_cast<int>(std::lround(kind.tune / 200 * 8192)));
    }
  }
  _left.resize(kMostParts);
  _right.resize(kMostParts);
}

// Defined here, where Settings and Synth are complete types, as deleting them requires.
PartSynth::~PartSynth() = default;

// As in MIDI, a velocity of 0 ends the note instead of starting it.
void PartSynth::NoteOn(int part, int key, int velocity) {
  fluid_synth_noteon(_synth->synth, part, key, velocity);
}

void PartSynth::NoteOff(int part, int key) { fluid_synth_noteoff(_synth->synth, part, key); }

void PartSynth::Render(int frames, std::vector<std::vector<float>>& out) {
  std::vector<float*> buffers;
  for (int group = 0; group < kMostParts; ++group) {
    // Zeroed on every call, because fluid_synth_process adds to what the buffers hold.
    _left[group].assign(frames, 0);
    _right[group].assign(frames, 0);
    buffers.push_back(_left[group].data());
    buffers.push_back(_right[group].data());
  }
  fluid_synth_process(_synth->synth, frames, 0, nullptr, static_cast<int>(buffers.size()), buffers.data());
  // Outputs past the last part have no notes and are left out.
  out.resize(_parts);
  // Each part is heard in mono and placed by the song: the font's own stereo goes to the middle.
  for (int part = 0; part < _parts; ++part) {
    out[part].resize(frames);
    for (int i = 0; i < frames; ++i) out[part][i] = _left[part][i] + _right[part][i];
  }
}

}  // namespace squeeze::content
