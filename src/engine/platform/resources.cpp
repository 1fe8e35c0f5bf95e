/*
 * Indexes the files under a folder once, at construction, and serves them by name from that index;
 * their bytes are read from the disk at each call. File throws for an unknown name, and Bytes,
 * Text and Lines go through it.
 */
#include "engine/platform/resources.h"

#include "engine/base/text.h"

namespace squeeze {

Resources::Resources(const Path& folder) {
  // With this, a missing folder gives an empty iterator instead of an exception, and the index
  // stays empty.
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
    if (entry.is_directory()) continue;
    _files[entry.path().lexically_relative(folder).replace_extension()] = entry.path();
  }
}

List<std::string> Resources::Under(const std::string& prefix) {
  List<std::string> names;
  for (const auto& [name, file] : Get()._files) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

const Path& Resources::File(const std::string& name) {
  const auto found = Get()._files.find(name);
  if (found == Get()._files.end()) throw Fault("there is no resource \"{}\"", name);
  return found->second;
}

std::string Resources::Bytes(const std::string& name) {
  std::optional<std::string> bytes = ReadFile(File(name));
  if (!bytes) throw Fault("the resource \"{}\" cannot be read", name);
  return std::move(*bytes);
}

std::string Resources::Text(const std::string& name) { return std::string(WithoutBom(Bytes(name))); }

List<std::string> Resources::Lines(const std::string& name) { return SplitLines(Bytes(name)); }

void Resources::FreeUnused() {
  // A count of 1 is the cache's own hold.
  std::erase_if(Get()._cache, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace squeeze
