#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace squeeze {

using Path = std::filesystem::path;

// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const Path& file);

// Writes a temporary file, syncs it and renames it, making the folder if need be. Whatever fails, and even if
// the power does, the file holds either all of the old text or all of the new.
[[nodiscard]] bool WriteFileSafely(const Path& file, std::string_view bytes);

// The folder of the running program.
Path ProgramFolder();

// A new empty folder that is removed with all it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& Get() const { return _path; }

 private:
  Path _path;
};

}  // namespace squeeze
