#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace squeeze {

using Path = std::filesystem::path;

// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const Path& file);

// Writes a temporary file, syncs it and renames it, making the folder if need be. Whatever fails, and even if
// the power does, the file holds either all of the old text or all of the new.
[[nodiscard]] bool WriteFileSafely(const Path& file, std::string_view bytes);

// Moves a file to another folder, safely as above: the new one is whole before the old one goes. It moves
// nothing onto a file that is already there, and whatever fails, the old file stays. True when it moved.
[[nodiscard]] bool MoveFileSafely(const Path& file, const Path& to);

struct FileText {
  Path file;
  std::string bytes;
};
// Writes several files as one: every file gets its new text, or, whatever fails, every file keeps its old
// one. A file that did not exist before is then removed again.
[[nodiscard]] bool WriteFilesSafely(std::span<const FileText> files);

// Completes or undoes a WriteFilesSafely of some of these files that the process did not live to finish: once
// any old text has been set aside every new one is whole on the disk, so the write is completed; before that
// the new texts are dropped. Call it before reading or writing them, once per start.
void FinishInterruptedWrite(std::span<const Path> files);

// ---- For tests: a full disk or a read-only folder, which cannot be made for a test that runs as root.
enum class WriteStep { Create, Write, Sync, Rename };
// While set, a safe write fails at each step for which this answers true. Empty to clear.
void SetWriteFaultForTests(std::function<bool(const Path& file, WriteStep step)> fault);

// Keeps a folder for this process alone, for as long as it lives, so that two copies of the game never write
// the same saves. The lock goes with the process, however it ends.
class FolderLock {
 public:
  // Empty when another process holds the folder.
  static std::unique_ptr<FolderLock> Take(const Path& folder);
  // Take it over a descriptor that holds the lock.
  explicit FolderLock(int descriptor) : _descriptor(descriptor) {}
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor;
};

// The folder of the running program.
Path ProgramFolder();
// The compiled content: "resources" beside the program in a build, or share/squeeze-and-sail/resources
// beside its bin/ once installed.
Path ResourceFolder();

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
