/*
 * Reads and replaces whole files so that an interrupted write does not leave a half-written text
 * under the real name. New bytes go to a `.tmp` file beside the target, are synced, and are then
 * renamed over it. For a group of files the old texts also keep a `.old` name until every rename
 * is done, and FinishInterruptedWrite uses those two kinds of leftovers to decide whether to go on
 * or drop the new texts. The rest locks a folder against a second holder, finds the program's
 * folders and makes temporary ones.
 */
#include "engine/platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/fault.h"
#include "engine/base/log.h"

namespace squeeze {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File Open(const Path& file, const char* mode) { return {std::fopen(file.c_str(), mode), std::fclose}; }

std::function<bool(const Path&, WriteStep)>& WriteFault() {
  static std::function<bool(const Path&, WriteStep)> fault;
  return fault;
}

// `file` is the one the caller asked for, which a test names; `path` is where the bytes go now.
bool Fails(const Path& file, WriteStep step) {
  if (!WriteFault() || !WriteFault()(file, step)) return false;
  // Callers report the failure from errno, so a made-up one has to set it as a real one would.
  errno = step == WriteStep::Rename ? EACCES : ENOSPC;
  return true;
}

bool WriteAndSync(const Path& file, const Path& path, std::string_view bytes) {
  if (Fails(file, WriteStep::Create)) return false;
  File stream = Open(path, "wbe");
  // The order matters: fflush hands the stream's buffer to the system, and only then can fsync put
  // it on the disk. Empty bytes skip fwrite, which would return 0 for them. The stream is released
  // before fclose, so that it is closed once and the result of closing still counts.
  return stream && !Fails(file, WriteStep::Write) &&
         (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
         std::fflush(stream.get()) == 0 && !Fails(file, WriteStep::Sync) &&
         fsync(fileno(stream.get())) == 0 && std::fclose(stream.release()) == 0;
}

bool Rename(const Path& file, const Path& from, const Path& to) {
  return !Fails(file, WriteStep::Rename) && std::rename(from.c_str(), to.c_str()) == 0;
}

// The suffix is added to the whole name, "a.txt" becoming "a.txt.tmp", so both lie in one folder
// and the rename stays within it.
Path Temporary(const Path& file) { return Path(file) += ".tmp"; }
Path Previous(const Path& file) { return Path(file) += ".old"; }

// Makes a rename last. Some file systems cannot, which is no reason to call the write a failure.
void SyncFolder(const Path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
  const File file = Open(path, "rbe");
  if (!file) return {};
  std::string bytes;
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // fread returns 0 at the end and on an error alike; without this check a partly read file would
  // pass for a whole one.
  if (std::ferror(file.get())) return {};
  return bytes;
}

bool WriteFileSafely(const Path& file, std::string_view bytes) {
  std::error_code ignored;
  // Made absolute first, because a bare file name has an empty parent path, which could not be
  // opened for syncing.
  const Path folder = std::filesystem::absolute(file, ignored).parent_path();
  std::filesystem::create_directories(folder, ignored);

  const Path temporary = Temporary(file);
  if (!WriteAndSync(file, temporary, bytes) || !Rename(file, temporary, file)) {
    // Logged before the unlink, which may change errno.
    LogError("cannot write {}: {}", file.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool MoveFileSafely(const Path& file, const Path& to) {
  std::error_code ignored;
  // An existing target is left alone and the move refused.
  if (std::filesystem::exists(to, ignored)) return false;
  // Read and written rather than renamed: the folders may lie on different disks.
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes || !WriteFileSafely(to, *bytes)) return false;
  if (!std::filesystem::remove(file, ignored))
    LogError("{} is copied to {}, but stays too", file.string(), to.string());
  return true;
}

bool WriteFilesSafely(std::span<const FileText> files) {
  std::error_code ignored;
  for (const FileText& text : files)
    std::filesystem::create_directories(std::filesystem::absolute(text.file, ignored).parent_path(), ignored);

  // Every new text is on the disk before any old one goes, and every old one stays reachable by a second
  // name until all the new ones are in place.
  size_t written = 0;
  size_t kept = 0;
  size_t renamed = 0;
  std::vector<bool> existed;
  // The three counters say how far each stage came, and undo works back from them. If the second
  // of three renames fails, renamed is 1 and the others are 3: file 0 gets its old text back, and
  // files 1 and 2, still untouched, lose only their `.old` and `.tmp` names. A renamed file that
  // did not exist before is deleted.
  auto undo = [&](const Path& failed, int error) {
    LogError("cannot write {}: {}", failed.string(), std::strerror(error));
    for (size_t i = 0; i < renamed; ++i) {
      const Path& file = files[i].file;
      if (existed[i]) {
        std::rename(Previous(file).c_str(), file.c_str());
      } else {
        unlink(file.c_str());
      }
    }
    for (size_t i = renamed; i < kept; ++i) unlink(Previous(files[i].file).c_str());
    for (size_t i = renamed; i < written; ++i) unlink(Temporary(files[i].file).c_str());
    return false;
  };
  for (; written < files.size(); ++written) {
    const FileText& text = files[written];
    if (!WriteAndSync(text.file, Temporary(text.file), text.bytes)) {
      const int error = errno;
      unlink(Temporary(text.file).c_str());
      return undo(text.file, error);
    }
  }
  for (; kept < files.size(); ++kept) {
    const Path& file = files[kept].file;
    // A leftover `.old` would make both link and copy_file fail, as neither replaces an existing
    // file.
    unlink(Previous(file).c_str());
    existed.push_back(std::filesystem::exists(file, ignored));
    // A second name costs nothing where the file system has hard links; elsewhere it takes a copy.
    if (existed.back() && link(file.c_str(), Previous(file).c_str()) != 0 &&
        !std::filesystem::copy_file(file, Previous(file), ignored)) {
      existed.pop_back();
      return undo(file, errno);
    }
  }
  for (; renamed < files.size(); ++renamed) {
    const Path& file = files[renamed].file;
    if (!Rename(file, Temporary(file), file)) return undo(file, errno);
  }
  for (const FileText& text : files) unlink(Previous(text.file).c_str());
  for (const FileText& text : files) SyncFolder(std::filesystem::absolute(text.file, ignored).parent_path());
  return true;
}

void FinishInterruptedWrite(std::span<const Path> files) {
  std::error_code ignored;
  // WriteFilesSafely makes the first `.old` only after every `.tmp` is written and synced. So one
  // `.old` means the new texts are whole and can be moved into place; with none, a `.tmp` may be
  // cut short and is dropped.
  const bool pastWriting = std::any_of(files.begin(), files.end(), [&](const Path& file) {
    return std::filesystem::exists(Previous(file), ignored);
  });
  for (const Path& file : files) {
    if (!std::filesystem::exists(Temporary(file), ignored)) continue;
    if (pastWriting) {
      std::rename(Temporary(file).c_str(), file.c_str());
    } else {
      unlink(Temporary(file).c_str());
    }
  }
  // The `.old` names go last: if this is interrupted earlier, the next run still finds them and
  // decides the same way.
  for (const Path& file : files) unlink(Previous(file).c_str());
  for (const Path& file : files) SyncFolder(std::filesystem::absolute(file, ignored).parent_path());
}

void SetWriteFaultForTests(std::function<bool(const Path& file, WriteStep step)> fault) {
  WriteFault() = std::move(fault);
}

std::unique_ptr<FolderLock> FolderLock::Take(const Path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // Close-on-exec keeps a program started by the game from inheriting the descriptor, and with it
  // the lock.
  const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    LogError("cannot open the lock of {}: {}", folder.string(), std::strerror(errno));
    return {};
  }
  // LOCK_NB makes a held lock fail at once instead of waiting; the caller gets null.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return {};
  }
  return std::make_unique<FolderLock>(descriptor);
}

// Closing the descriptor gives up the lock; the file itself stays in the folder.
FolderLock::~FolderLock() { close(_descriptor); }

// Follows the system's link to the running executable, so the working directory does not matter.
Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Path ResourceFolder() {
  const Path built = ProgramFolder() / "resources";
  std::error_code ignored;
  if (std::filesystem::is_directory(built, ignored)) return built;
  return ProgramFolder().parent_path() / "share" / "squeeze-and-sail" / "resources";
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "squeeze-XXXXXX";
  // mkdtemp fills in the X's in place, so afterwards `pattern` holds the real folder's name.
  if (!mkdtemp(pattern.data())) throw Fault("cannot make a temporary folder: {}", std::strerror(errno));
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace squeeze
