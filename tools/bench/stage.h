#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/server.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace squeeze::bench {

// The game on a fresh install, with a window of the screen's size, which is drawn but never shown. The
// network is there; with its own server the game can also sign in, as ./play runs it.
class Stage {
 public:
  enum class Server { None, Own };
  explicit Stage(Server server = Server::None);
  ~Stage();

  void Step();
  // A guest of the game's own server, as the title leaves one, so that the game's saves go up.
  void SignIn();
  void Open(const std::string& scene);
  // Lets the game run long enough for a scene to load and settle.
  void Settle();
  // The median time of a finished frame of the game over that of the floor, a picture over the whole screen
  // as cheaply as GL can draw one. The two are taken in turn, a frame of each after a step of the game, so
  // that whatever else the machine is doing weighs on both alike. `beforeEach` runs before every frame,
  // untimed.
  double FrameOverFloor(const std::function<void()>& beforeEach = {});

  Renderer& Drawing() { return *_renderer; }
  // Leaves the picture as drawn now, when pictures are kept.
  void Keep(const std::string& name);

 private:
  void AwaitTheServer();

  TemporaryFolder _data;
  std::optional<backend::Server> _server;
  std::unique_ptr<Window> _window;
  std::optional<Engine> _engine;
  std::unique_ptr<Renderer> _renderer;
};

}  // namespace squeeze::bench
