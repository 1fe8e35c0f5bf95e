/*
 * Maps save names to files in the data folder and reads, writes, deletes and backs them up. Access
 * by name goes through PathOf, which settles an interrupted save before it hands out the first
 * path of a folder. ReadWith parses a file and passes the JSON to the caller's function; a fault
 * puts the name in _badFiles, and a good read takes it out again.
 */
#include "core/save/save_files.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"

namespace squeeze {

Path SaveFiles::PathOf(std::string_view name) {
  const Path& folder = Application::DataFolder();
  // A save that the last run was killed in the middle of is finished or undone before anything reads.
  static Path recovered;
  if (folder != recovered) {
    // Set before the call, so the recovery runs once for a folder and again only when the folder
    // changes.
    recovered = folder;
    FinishInterruptedSave();
  }
  return folder / (std::string(name) + ".sav");
}

void SaveFiles::FinishInterruptedSave() {
  // Builds the paths by hand, since PathOf is what calls this.
  const Path& folder = Application::DataFolder();
  std::vector<Path> files;
  for (const std::string_view file : kGameFiles) files.push_back((folder / file) += ".sav");
  files.push_back((folder / kAppFile) += ".sav");
  FinishInterruptedWrite(files);
}

std::optional<Path> SaveFiles::BackUp() {
  std::vector<Path> files;
  for (const std::string_view name : kGameFiles)
    if (Exists(name)) files.push_back(PathOf(name));
  if (Exists(kAppFile)) files.push_back(PathOf(kAppFile));
  if (files.empty()) return std::nullopt;
  const LocalTime now = Clock::Local();
  const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day,
                                        now.hour, now.minute, now.second);
  const Path backups = Application::DataFolder() / "backup";
  Path folder = backups / stamp;
  // A stamp already taken gets "-2", then "-3", so two backups within one second never share a
  // folder.
  for (int n = 2; std::filesystem::exists(folder); ++n) folder = backups / fmt::format("{}-{}", stamp, n);
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  for (const Path& file : files) {
    // Also catches a failed create_directories. Without this check the next copy would overwrite
    // the error code and could hide the failure.
    if (failed) break;
    std::filesystem::copy_file(file, folder / file.filename(), failed);
  }
  if (failed) {
    LogError("the save files could not be backed up into {}: {}", folder.string(), failed.message());
    return std::nullopt;
  }
  return folder;
}

bool SaveFiles::Exists(std::string_view name) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathOf(name), ignored);
}

SaveFiles::ReadResult SaveFiles::ReadWith(std::string_view name, const Apply& apply) {
  const Path path = PathOf(name);
  // A missing file is no fault: nothing is logged, and a name already in _badFiles stays there.
  if (!Exists(name)) return ReadResult::Missing;
  const std::optional<std::string> text = ReadFile(path);
  // Stays empty on success; apply likewise returns a fault text or nothing.
  std::optional<std::string> fault;
  if (!text) {
    fault = "it cannot be read";
  } else if (const std::optional<Json> json = ReadJson(*text)) {
    fault = apply(*json);
  } else {
    fault = text->empty() ? "it is empty" : "it is not whole";
  }
  if (!fault) {
    ForgetBadFile(name);
    return ReadResult::Read;
  }
  LogError("{}: {}", path.string(), *fault);
  std::error_code ignored;
  std::filesystem::copy_file(path, Path(path) += ".bad", std::filesystem::copy_options::overwrite_existing,
                             ignored);
  // A name that fails again is listed once.
  if (!IsBad(name)) _badFiles.emplace_back(name);
  if (onBadFile) onBadFile(name, *fault);
  return ReadResult::Bad;
}

bool SaveFiles::Write(std::span<const FileText> files) {
  if (WriteFilesSafely(files)) return true;
  if (onWriteFailed) onWriteFailed();
  return false;
}

void SaveFiles::Delete(std::string_view name) {
  std::error_code ignored;
  // Removing a file that is not there is no error. The name's entry in _badFiles is left alone.
  std::filesystem::remove(PathOf(name), ignored);
}

bool SaveFiles::IsBad(std::string_view name) {
  return std::find(_badFiles.begin(), _badFiles.end(), name) != _badFiles.end();
}

void SaveFiles::ForgetBadFile(std::string_view name) { std::erase(_badFiles, std::string(name)); }

}  // namespace squeeze
