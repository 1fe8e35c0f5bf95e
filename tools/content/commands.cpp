#include "content/commands.h"

#include "content/build.h"
#include "content/compilers.h"
#include "content/previews.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"

namespace squeeze::content {
namespace {

const std::vector<void (*)(Build&)> kCompilers = {AddModels, AddClips, AddIslands};

// Each is called with an engine running on the fresh resources.
const std::map<std::string, Image (*)(const DrawRequest&, Engine&)> kPreviews = {
    {"model", DrawModels}, {"character", DrawModels}, {"island", DrawIsland}};

// A new compiler may bake differently.
std::string ToolVersion() { return std::to_string(Fingerprint().Add(ReadText("/proc/self/exe")).Value()); }

}  // namespace

bool CompileContent() {
  if (!std::filesystem::is_directory("content")) throw SourceError("There is no content folder here.");
  Build build("content", EngineOptions().resourceFolder, ToolVersion());
  for (const auto addJobs : kCompilers) build.Try([&] { addJobs(build); });
  const std::vector<std::string> mistakes = build.Run();
  for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
  return mistakes.empty();
}

std::vector<std::string> DrawableKinds() {
  std::vector<std::string> kinds;
  for (const auto& [kind, preview] : kPreviews) kinds.push_back(kind);
  return kinds;
}

void Draw(const DrawRequest& request) {
  const TemporaryFolder data;
  Engine engine({.dataFolder = data.Get()});
  Graphics::Get().shadows = request.level >= 1;
  Graphics::Get().postProcessing = request.level >= 2;
  if (!WriteFileSafely(request.file, kPreviews.at(request.kind)(request, engine).ToPng())) {
    throw SourceError("The picture was not saved.");
  }
}

}  // namespace squeeze::content
