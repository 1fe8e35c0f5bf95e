/*
 * Picks the folders for the player's files from the environment and brings an older install's
 * files into them. Default only builds paths, while MoveOldInstall touches the disk and takes its
 * folders from the caller.
 */
#include "app/folders.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/push/local_notifications.h"

namespace squeeze {
namespace {

constexpr const char* kFolderName = "squeeze-and-sail";

// $VARIABLE/squeeze-and-sail, or ~/<usual>/squeeze-and-sail when the variable is unset or empty.
Path XdgFolder(const char* variable, const Path& usual) {
  const char* set = std::getenv(variable);
  const char* home = std::getenv("HOME");
  // A set variable wins over HOME, and with neither the current folder serves. With HOME=/home/ann
  // and ".config" the result is /home/ann/.config/squeeze-and-sail.
  const Path base = set && *set ? Path(set) : home && *home ? Path(home) / usual : Path(".");
  return base / kFolderName;
}

}  // namespace

Folders Folders::Default() {
  const Path data = XdgFolder("XDG_DATA_HOME", Path(".local") / "share");
  // parent_path drops the game's own folder, so ~/.local/share/squeeze-and-sail gives
  // ~/.local/share/squeeze-and-sail-profiles.
  return {data, XdgFolder("XDG_CONFIG_HOME", ".config"),
          XdgFolder("XDG_STATE_HOME", Path(".local") / "state"),
          data.parent_path() / (std::string(kFolderName) + "-profiles")};
}

std::vector<Path> MoveOldInstall(const Folders& folders) {
  const std::string events(AppsFlyerManger::kEventFile);
  const std::pair<std::string, const Path&> kMoves[] = {
      {std::string(Settings::kFileName), folders.config},
      {events, folders.state},
      {events + ".old", folders.state},
      {std::string(LocalNotifications::kFile), folders.state}};
  std::vector<Path> moved;
  for (const auto& [name, to] : kMoves) {
    const Path old = folders.data / name;
    // With an error code exists answers false instead of throwing, so a file that cannot be looked
    // up is skipped.
    std::error_code ignored;
    if (to == folders.data || !std::filesystem::exists(old, ignored)) continue;
    if (MoveFileSafely(old, to / name)) {
      LogInfo("moved {} to {}", old.string(), to.string());
      moved.push_back(to / name);
    } else {
      LogError("{} stays where it was: it could not move to {}", old.string(), to.string());
    }
  }
  return moved;
}

}  // namespace squeeze
