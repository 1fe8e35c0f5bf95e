// squeeze-server: the game server on its own, for a machine that serves many players.
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "backend/server.h"

int main(int argc, char** argv) {
  using namespace squeeze::backend;
  ServerOptions options;
  std::string button = "game";
  CLI::App app("The Squeeze & Sail game server. Logs a line a request to standard error.");
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("--port", options.port, "The port to listen on; 0 for any free one, which is printed")
      ->required();
  app.add_option("--data-dir", options.dataFolder, "Where the database lives")->required();
  app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  app.add_option("--notice", options.settings.noticeUrl, "The address of a notice shown at the title");
  app.add_option("--notice-button", button,
                 "The notice's one button: \"game\" goes on, \"quit\" closes the game")
      ->check(CLI::IsMember({"game", "quit"}))
      ->capture_default_str();
  app.add_option("--min-version", options.settings.minimumVersion, "Older versions of the game must update");
  app.add_option("--update-url", options.settings.updateUrl, "Where a game that must update is sent");
  CLI11_PARSE(app, argc, argv);
  options.settings.noticeQuits = button == "quit";

  // The signals are waited for here, not handled: the server's threads never see them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  try {
    Server server(options);
    fmt::print("Listening on {}\n", server.Address());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
    server.Stop();
    fmt::print(stderr, "Stopped.\n");
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
