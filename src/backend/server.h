#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "backend/settings.h"

namespace httplib {
class Server;
}

namespace squeeze::backend {

class Store;

struct ServerOptions {
  std::filesystem::path dataFolder;  // the database lives here, as "squeeze-server.db"
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free one
  // Each connection holds one while it lasts, so this many slow or stalled clients at once hold up the rest
  // until their time-out.
  size_t threads = 64;
  ServerSettings settings;
  // Receives the line of each request; standard error when empty. Called on the server's threads.
  std::function<void(std::string_view line)> log;
};

// The game server: every page under "/", answered on a pool of threads, each change committed before the
// page answers. It runs from Start until Stop or its end, on threads of its own.
class Server {
 public:
  // Opens the database and listens. Throws when either fails.
  explicit Server(ServerOptions options);
  Server(const Server&) = delete;
  // Stops, waiting for the requests under way.
  ~Server();

  int Port() const { return _port; }
  // Such as "http://127.0.0.1:8123/".
  std::string Address() const;
  void Stop();

  // The name of the database in the data folder.
  static constexpr std::string_view kDatabase = "squeeze-server.db";

 private:
  ServerOptions _options;
  std::unique_ptr<Store> _store;
  std::unique_ptr<httplib::Server> _http;
  int _port = 0;
  std::thread _thread;
  std::atomic<bool> _ended = false;
};

// The log line of a request: the page, its result and error number, and how long it took. Nothing the
// player sent appears in it.
std::string RequestLine(std::string_view page, std::string_view result, int errNo, double milliseconds);

}  // namespace squeeze::backend
