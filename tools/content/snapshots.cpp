/*
 * Registers a build step that checks each snapshot for its islands and passes its text on as it
 * was read.
 */
#include "content/snapshots.h"

#include <nlohmann/json.hpp>

#include "content/source.h"
#include "engine/base/json.h"

namespace squeeze::content {
namespace {

constexpr size_t kIslands = 9;

Products CompileSnapshots(const std::vector<Path>& files) {
  Products products;
  for (const Path& file : files) {
    std::string text = ReadText(file);
    const std::optional<Json> json = ReadJson(text);
    const Place place{file.string(), 1};
    // What follows uses `json` unchecked, so it relies on Fail not returning.
    if (!json || !json->is_object()) place.Fail("a snapshot is one saved game as JSON");
    const auto islands = json->find("_listMapData");
    if (islands == json->end() || !islands->is_array() || islands->size() != kIslands)
      place.Fail("a saved game has {} islands", kIslands);
    products[fmt::format("Save/{}.json", file.stem().string())] = std::move(text);
  }
  return products;
}

}  // namespace

void AddSnapshots(Build& build) {
  std::vector<Path> files = build.Sources("snapshots", ".json");
  Fingerprint inputs;
  inputs.AddFiles(files);
  // The lambda owns the list, so it can run after this function returns; the fingerprint has to
  // read the list before it is moved.
  build.Add("Snapshots", inputs, [files = std::move(files)] { return CompileSnapshots(files); });
}

}  // namespace squeeze::content
