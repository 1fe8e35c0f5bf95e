#pragma once

#include <optional>
#include <string>

#include "engine/base/service.h"
#include "engine/platform/files.h"

namespace squeeze {

// The game services' saved games on this platform: each profile keeps its saved games as files in a folder of
// its own, under a folder that lies outside the game's data folder, so that they outlive a reinstall. Every
// operation answers with the services' request status.
class CloudSaves : public Service<CloudSaves> {
 public:
  static constexpr int kSuccess = 1;
  static constexpr int kTimeOut = -1;
  static constexpr int kInternalError = -2;
  static constexpr int kAuthenticationError = -3;
  static constexpr int kBadInput = -4;

  explicit CloudSaves(Path folder) : _folder(std::move(folder)) {}

  static const Path& Folder() { return Get()._folder; }
  // Whether the profile's saved game can be opened: a profile or a name that is no plain file name is bad
  // input. A saved game that does not exist yet opens as an empty one.
  static int Open(const std::string& profile, const std::string& name);
  // The saved game's bytes, "" for one never written; empty when it cannot be read.
  static std::optional<std::string> Read(const std::string& profile, const std::string& name);
  // Replaces the saved game's bytes, safely: a failed write leaves the old ones.
  static int Write(const std::string& profile, const std::string& name, const std::string& bytes);

  // ---- For tests: the status the next open answers instead of its own, as a network that fails would.
  static void FailNextOpen(int status) { Get()._failNextOpen = status; }

 private:
  static std::optional<Path> FileOf(const std::string& profile, const std::string& name);

  Path _folder;
  int _failNextOpen = kSuccess;
};

}  // namespace squeeze
