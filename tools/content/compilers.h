#pragma once

#include "content/build.h"
#include "content/model_reader.h"
#include "content/palette.h"
#include "engine/animation/clip.h"
#include "engine/base/pack.h"

// Each kind of content adds its jobs to the build.
namespace squeeze::content {

// content/models/<name>.txt and content/characters/<name>.txt, both into "Models/<name>".
void AddModels(Build& build);
// content/clips/<name>.txt into "Clips/<name>".
void AddClips(Build& build);
// content/islands/<name>.txt into "Islands/<name>/...".
void AddIslands(Build& build);

// A character's file: the kit piece for each slot, and the colours.
ModelChoices ReadCharacter(const std::vector<Line>& lines, const Palette& palette);

// For tests: the clip format alone.
ClipSet ReadClipSet(const std::vector<Line>& lines, const Palette& palette);

// What every model and island reads, and the fingerprint of all of it.
struct ModelSources {
  explicit ModelSources(const Build& build);

  Palette palette;
  ModelLibrary library;
  Fingerprint fingerprint;
};

}  // namespace squeeze::content
