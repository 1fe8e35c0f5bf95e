/*
 * Carries out the content tool's commands: compiling, drawing a preview and listening to sounds.
 * Compiling gathers the jobs of each kind of content into one Build and runs them. Drawing starts
 * an engine and picks a preview by the request's kind, while listening decodes the compiled
 * sounds, prints their measures and, if asked, describes their mixes by way of a Build that is
 * never run.
 */
#include "content/commands.h"

#include "content/build.h"
#include "content/compilers.h"
#include "content/derby_tables.h"
#include "content/poun_tables.h"
#include "content/previews.h"
#include "content/scripts.h"
#include "content/snapshots.h"
#include "content/sound_compiler.h"
#include "content/sound_facts.h"
#include "content/sound_file.h"
#include "content/sphinx_tables.h"
#include "content/sprites.h"
#include "content/stand_tables.h"
#include "content/tables.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"

namespace squeeze::content {
namespace {

const std::vector<void (*)(Build&)> kCompilers = {
    AddSpriteJobs,  AddIconJob, AddModels,      AddClips,        AddIslands,    AddSoundJobs, AddTables,
    AddStandTables, AddScripts, AddDerbyTables, AddSphinxTables, AddPounTables, AddSnapshots};

// Each is called with an engine running on the fresh resources.
const std::map<std::string, Image (*)(const DrawRequest&, Engine&)> kPreviews = {
    {"model", DrawModels},
    {"character", DrawModels},
    {"island", DrawIsland},
    {"sprites", [](const DrawRequest& request, Engine&) { return DrawSprites(request); }}};

// A new compiler may bake differently.
std::string ToolVersion() { return std::to_string(Fingerprint().Add(ReadText("/proc/self/exe")).Value()); }

}  // namespace

bool CompileContent() {
  if (!std::filesystem::is_directory("content")) throw SourceError("There is no content folder here.");
  Build build("content", EngineOptions().resourceFolder, ToolVersion());
  // Each compiler gets a Try of its own, so a mistake in one lets the others add their jobs, and
  // Run still makes them.
  for (const auto addJobs : kCompilers) build.Try([&] { addJobs(build); });
  const std::vector<std::string> mistakes = build.Run();
  for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
  return mistakes.empty();
}

std::vector<std::string> DrawableKinds() {
  std::vector<std::string> kinds;
  // A map iterates in key order, so the kinds come out alphabetically: character, island, model,
  // sprites.
  for (const auto& [kind, preview] : kPreviews) kinds.push_back(kind);
  return kinds;
}

void Draw(const DrawRequest& request) {
  // Declared before the engine, so that it is destroyed after it and the folder outlives its user.
  const TemporaryFolder data;
  Engine engine({.dataFolder = data.Get()});
  Graphics::SetLevel(request.level);
  // `at` throws std::out_of_range for a kind that is not in the table, so the kind must be one
  // that DrawableKinds lists.
  if (!WriteFileSafely(request.file, kPreviews.at(request.kind)(request, engine).ToPng())) {
    throw SourceError("The picture was not saved.");
  }
}

void Listen(const ListenRequest& request) {
  const Path folder = EngineOptions().resourceFolder / "Sound";
  std::vector<Path> files;
  // With no sound folder the list stays empty, and the table of measures is just its header.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    const std::string name = entry.path().stem().string();
    if (request.names.empty() || std::ranges::count(request.names, name) > 0) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  if (!request.wavFolder.empty()) std::filesystem::create_directories(request.wavFolder);
  fmt::print("{}\n", SoundFacts::Header());
  for (const Path& file : files) {
    const SoundBuffer sound = DecodeOgg(file);
    fmt::print("{}\n", Measure(sound).Row(file.stem().string()));
    if (request.wavFolder.empty()) continue;
    const Path wav = Path(request.wavFolder) / (file.stem().string() + ".wav");
    if (!WriteFileSafely(wav, EncodeWav(sound)))
      throw SourceError(fmt::format("{} cannot be written", wav.string()));
  }
  if (!request.parts) return;
  // This build gets no jobs and is never run, so it needs no tool version.
  const Build build("content", EngineOptions().resourceFolder);
  for (const std::string& line : DescribeMixes(build, request.names)) fmt::print("{}\n", line);
}

}  // namespace squeeze::content
