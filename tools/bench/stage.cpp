#include "bench/stage.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/scene_list.h"
#include "backend/settings.h"
#include "bench/figures.h"
#include "engine/base/fault.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "server/account/login_manager.h"
#include "server/services/torvane_define.h"
#include "server/services/torvane_manager.h"
#include "server/transport/www_manager.h"
#include "shell/title/title_managers.h"

namespace squeeze::bench {
namespace {

constexpr int kWarmUpFrames = 5;
constexpr int kTimedFrames = 31;
constexpr int kSettleSteps = 120;
constexpr int kQuietSteps = 30;
constexpr int kMostServerSteps = 30 * 60;

}  // namespace

Stage::Stage(Server server) {
  // The game's own server starts first, as in ./play.
  if (server == Server::Own) {
    _server.emplace(backend::ServerOptions{
        .dataFolder = _data.Get() / "server",
        .threads = 4,
        .settings = backend::OwnServerSettings(EngineOptions().resourceFolder.string()),
        .log = [](std::string_view) {}});
    TorvaneDefine::SetServer(_server->Address());
  }
  _window = Window::OpenOffscreen(Pixels(kScreenWidth, kScreenHeight));
  _engine.emplace(EngineOptions{.dataFolder = _data.Get()});
  // Without it every save fails, and its popup covers what is measured.
  Http::SetReachable(true);
  _renderer = std::make_unique<Renderer>(*_window);
  RegisterScenes();
}

Stage::~Stage() {
  _renderer.reset();
  _engine.reset();
}

void Stage::Step() {
  // The server answers in real time, and the game's clock is the steps': no waiting outruns a reply.
  if (WWWManager::_this && WWWManager::_this->IsRequesting())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  _engine->Step();
}

void Stage::SignIn() {
  if (!_server) throw Fault("only the game's own server signs a guest in here");
  AddPersistentManagers();
  Step();
  if (!TorvaneManager::_this) throw Fault("there is no server client");
  TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::ISSUE);
  AwaitTheServer();
  if (!LoginManager::_this) throw Fault("there is no login");
  LoginManager::_this->GuestLogin();
  AwaitTheServer();
}

void Stage::AwaitTheServer() {
  // Every reply starts the next request, so the talk is over once nothing has been on the wire for a while.
  for (int quiet = 0, steps = 0; quiet < kQuietSteps; ++steps) {
    if (steps > kMostServerSteps) throw Fault("the server does not answer");
    const bool busy =
        WWWManager::_this && (WWWManager::_this->IsRequesting() || WWWManager::_this->Waiting());
    quiet = busy ? 0 : quiet + 1;
    Step();
  }
}

void Stage::Open(const std::string& scene) {
  Scenes::Load(scene);
  Settle();
}

void Stage::Settle() {
  for (int i = 0; i < kSettleSteps; ++i) Step();
}

double Stage::FrameOverFloor(const std::function<void()>& beforeEach) {
  // A step of the game, then one frame, timed to its end.
  const auto timed = [&](const std::function<void()>& draw) {
    Step();
    if (beforeEach) beforeEach();
    const auto start = std::chrono::steady_clock::now();
    draw();
    _renderer->Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  const auto median = [](std::vector<double>& times) {
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
  };
  std::vector<double> floors, frames;
  for (int i = 0; i < kWarmUpFrames + kTimedFrames; ++i) {
    const double floor = timed([&] { _renderer->DrawFloor(); });
    const double frame = timed([&] { _renderer->Draw(); });
    if (i < kWarmUpFrames) continue;
    floors.push_back(floor);
    frames.push_back(frame);
  }
  return median(frames) / median(floors);
}

void Stage::Keep(const std::string& name) {
  if (PictureFolder().empty()) return;
  const Path file = PictureFolder() / (name + ".png");
  if (!WriteFileSafely(file, _renderer->Capture().ToPng())) throw Fault("cannot write {}", file.string());
}

}  // namespace squeeze::bench
