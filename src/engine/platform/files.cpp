#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/fault.h"
#include "engine/base/log.h"

namespace squeeze {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File Open(const Path& file, const char* mode) { return {std::fopen(file.c_str(), mode), std::fclose}; }

bool WriteAndSync(const Path& path, std::string_view bytes) {
  File file = Open(path, "wbe");
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
}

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
  if (std::ferror(file.get())) return {};
  return bytes;
}

bool WriteFileSafely(const Path& file, std::string_view bytes) {
  std::error_code ignored;
  const Path folder = std::filesystem::absolute(file, ignored).parent_path();
  std::filesystem::create_directories(folder, ignored);

  const Path temporary = Path(file) += ".tmp";
  if (!WriteAndSync(temporary, bytes) || std::rename(temporary.c_str(), file.c_str()) != 0) {
    LogError("cannot write {}: {}", file.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "squeeze-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Fault("cannot make a temporary folder: {}", std::strerror(errno));
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace squeeze
