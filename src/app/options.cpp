#include "app/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/scene_list.h"
#include "shell/title/title_03.h"

namespace squeeze {

Options Options::Parse(int argc, char** argv) {
  Options options{.dataFolder = DefaultDataFolder(), .scene = kSplashScene};
  CLI::App app("Squeeze & Sail: run juice and waffle stands on nine islands.");
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("--data-dir", options.dataFolder, "Where saves and settings live")->capture_default_str();
  app.add_option("--seed", options.seed, "Makes a run repeat: the same seed and touches, the same game");
  app.add_option("--scene", options.scene, "The scene to open")
      ->check(CLI::IsMember(SceneNames()))
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    std::exit(app.exit(error));
  }
  return options;
}

Path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const Path base = dataHome && *dataHome ? Path(dataHome)
                    : home && *home       ? Path(home) / ".local" / "share"
                                          : Path(".");
  return base / "squeeze-and-sail";
}

}  // namespace squeeze
