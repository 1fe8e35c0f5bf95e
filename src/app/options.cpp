/*
 * Reads the command line into Options and holds the game server's address for the rest of the
 * program. Parse starts from the default folders and scene, lets CLI11 overwrite what was given,
 * and then settles the server's last slash and the single folder.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/scene_list.h"
#include "server/services/torvane_define.h"
#include "shell/title/title_03.h"

namespace squeeze {
namespace {

// CLI11 lists no option of a group without a name.
constexpr const char* kDevelopers = "";

}  // namespace

Options Options::Parse(int argc, char** argv) {
  // The defaults come before the options are declared, because the --data-dir help quotes these
  // folders.
  Options options{.folders = Folders::Default(), .scene = kSplashScene};
  CLI::App app("Squeeze & Sail: run juice and waffle stands on nine islands.");
  app.failure_message(CLI::FailureMessage::help);
  app.set_version_flag("--version", fmt::format("Squeeze & Sail {}", SQUEEZE_VERSION));
  Path oneFolder;
  app.add_option(
         "--data-dir", oneFolder,
         fmt::format("Keeps saves, settings and logs all in this one folder, instead of the saves in {}, "
                     "the settings in {} and the logs in {}",
                     options.folders.data.string(), options.folders.config.string(),
                     options.folders.state.string()))
      ->type_name("DIR");
  // A developer's options, which a player's --help leaves out: a repeatable run, and the scenes that no way
  // through the game reaches, such as the galleries.
  app.add_option("--seed", options.seed, "Makes a run repeat: the same seed and touches, the same game")
      ->group(kDevelopers);
  app.add_option("--scene", options.scene, "The scene to open")
      ->check(CLI::IsMember(SceneNames()))
      ->group(kDevelopers);
  app.add_option("--server", options.server, "The game server to use, such as https://example.com/game/")
      ->check([](const std::string& address) {
        return address.starts_with("http://") || address.starts_with("https://")
                   ? ""
                   : "must begin with http:// or https://";
      });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit prints the help, version or error, and returns the matching exit code: 0 for --help and
    // --version.
    std::exit(app.exit(error));
  }
  if (!options.server.empty() && !options.server.ends_with('/')) options.server += '/';
  if (!oneFolder.empty()) {
    options.folders = Folders::All(oneFolder);
    options.oneFolder = true;
  }
  return options;
}

namespace {
std::string gameServerAddress;
}  // namespace

const std::string& GameServerAddress() { return gameServerAddress; }
void SetGameServerAddress(std::string address) {
  // Copied first and moved second: the other way round would store a moved-from string.
  gameServerAddress = address;
  TorvaneDefine::SetServer(std::move(address));
}

}  // namespace squeeze
