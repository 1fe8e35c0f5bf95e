/*
 * Maps a profile and a save name to a file under the service's folder and reads or writes it
 * whole. FileOf checks both names for every operation, so a bad one yields a status or an empty
 * result before the disk is touched.
 */
#include "engine/platform/cloud_saves.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace squeeze {
namespace {

// Letters, digits, '_', '-' and '.', never only dots: nothing that leaves the profiles' folder.
bool IsPlainName(const std::string& name) {
  const bool plain = std::ranges::all_of(
      name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
  // An empty name passes all_of, but is refused here together with "." and "..".
  return plain && name.find_first_not_of('.') != std::string::npos;
}

}  // namespace

std::optional<Path> CloudSaves::FileOf(const std::string& profile, const std::string& name) {
  if (!IsPlainName(profile) || !IsPlainName(name)) return {};
  return Folder() / profile / name;
}

int CloudSaves::Open(const std::string& profile, const std::string& name) {
  // The exchange resets the planned status, so it spoils one open only.
  if (const int status = std::exchange(Get()._failNextOpen, kSuccess); status != kSuccess) return status;
  return FileOf(profile, name) ? kSuccess : kBadInput;
}

std::optional<std::string> CloudSaves::Read(const std::string& profile, const std::string& name) {
  const std::optional<Path> file = FileOf(profile, name);
  if (!file) return {};
  std::error_code error;
  // Absent without an error means never written, hence ""; an error means unknown, hence no value.
  if (!std::filesystem::exists(*file, error)) return error ? std::nullopt : std::optional<std::string>("");
  return ReadFile(*file);
}

int CloudSaves::Write(const std::string& profile, const std::string& name, const std::string& bytes) {
  const std::optional<Path> file = FileOf(profile, name);
  if (!file) return kBadInput;
  return WriteFileSafely(*file, bytes) ? kSuccess : kInternalError;
}

}  // namespace squeeze
