#include <random>

#include "app/options.h"
#include "app/scene_list.h"
#include "backend/server.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/http.h"
#include "engine/platform/main_loop.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "server/services/server_address.h"
#include "shell/dev/scene_manager_dev.h"

namespace {
constexpr const char* kLogFile = "squeeze.log";
}  // namespace

int main(int argc, char** argv) {
  using namespace squeeze;
  Options options = Options::Parse(argc, argv);
  if (!options.server.empty()) {
    const std::optional<ServerAddress> server = NamedServer(options.server, options.folders.data);
    if (!server) {
      fmt::print(stderr, "--server needs an http or https address, such as https://example.org/game/\n");
      return 1;
    }
    options.folders.data = server->dataFolder;
  }
  const bool developer = IsDeveloperScene(options.scene);
  if (developer) {
    options.folders.data /= kDeveloperFolder;
    options.folders.config /= kDeveloperFolder;
  }
  const Path& dataFolder = options.folders.data;
  // Two copies on one folder would each save over the other's game.
  const std::unique_ptr<FolderLock> lock = FolderLock::Take(dataFolder);
  if (!lock) {
    fmt::print(stderr, "Squeeze & Sail is already running on {}.\n", dataFolder.string());
    return 1;
  }
  if (!KeepLogIn((options.folders.state / kLogFile).string()))
    fmt::print(stderr, "The log cannot be kept in {}: it goes to the terminal alone.\n",
               options.folders.state.string());
  // Behind the lock, so that two starts at once never both move a file; before anything reads one.
  if (!options.oneFolder && options.server.empty() && !developer) MoveOldInstall(options.folders);
  // Without --server the game serves itself, on loopback, with the database in its data folder: a player
  // needs neither a network nor any set-up. It stops after the game, at quit.
  std::optional<backend::Server> server;
  if (options.server.empty() && !developer) {
    try {
      server.emplace(backend::ServerOptions{
          .dataFolder = dataFolder / "server",
          .threads = 4,  // one player: a request at a time, and a spare
          .settings = backend::OwnServerSettings(EngineOptions().resourceFolder.string()),
          .log = [](std::string_view line) { WriteLog(LogLevel::Info, line); }});
    } catch (const std::exception& failure) {
      fmt::print(stderr, "The game's own server did not start: {}\n", failure.what());
      return 1;
    }
    SetGameServerAddress(server->Address());
  } else if (!developer) {
    SetGameServerAddress(options.server);
  }
  try {
    const uint32_t seed = options.seed ? options.seed : std::random_device()();
    // The window first: without a display there is nothing more to try.
    const std::unique_ptr<Window> window = Window::Open("Squeeze & Sail");
    Engine engine({.dataFolder = dataFolder,
                   .configFolder = options.folders.config,
                   .stateFolder = options.folders.state,
                   .cloudFolder = options.folders.cloud,
                   .seed = seed,
                   .live = true});
    window->ShowIcon(Image::Load(IconResource(kIconSizes.back())));
    // The server inside the game is always within reach.
    // The developer's scenes have no server client: nothing asks the network, and the saves that wait
    // for it are written at once.
    if (server || developer) Http::SetReachable(true);
    Renderer renderer(*window);
    RegisterScenes();
    SceneManager_Dev::SceneChange(options.scene);
    MainLoop(engine, *window, renderer).Run();
  } catch (const MissingPlatformFeature& missing) {
    fmt::print(stderr, "{}\n", missing.what());
    return 1;
  }
}
