#include "bench/way_in.h"

#include <fstream>
#include <functional>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/figures.h"
#include "bench/stage.h"
#include "bench/stand_setup.h"
#include "core/game_data_manager.h"
#include "engine/base/fault.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "field/area/area_manager.h"
#include "field/services/building_function_manager.h"
#include "islands/island_table.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_scene.h"
#include "server/account/login_manager.h"
#include "server/transport/www_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/title/title_03.h"
#include "story/stage/event_screen_effect_manager.h"

extern char** environ;

namespace squeeze::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// What a display gives each frame: work within it costs the player no time.
constexpr double kFrameMilliseconds = 1000.0 / Time::kStepsPerSecond;
// Long enough for any step of the way; a way in that takes longer has gone wrong.
constexpr int kMostSteps = 60 * Time::kStepsPerSecond;
// The stand game is played for this long, drawn, for the memory it takes.
constexpr int kStandSteps = 5 * Time::kStepsPerSecond;

// The game as ./play runs it, with its own server, one step and one drawn frame at a time.
class Game {
 public:
  // One step and its frame, in milliseconds. The clock is the game's own, as in a playtest: while a
  // request is on the wire, the step first waits a moment for the server's real time.
  double Frame() {
    if (Talking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Clock::time_point start = Clock::now();
    _stage.Step();
    _stage.Drawing().Draw();
    _stage.Drawing().Finish();
    if (++_steps > kMostSteps) throw Fault("the way in took longer than a minute of steps");
    return Milliseconds(Clock::now() - start).count();
  }

  // A frame's time beyond what the display gives it.
  double FrameBeyondItsTime() { return std::max(0.0, Frame() - kFrameMilliseconds); }

  // What a touch's answer takes between two frames.
  static double Answer(const std::function<void()>& answer) {
    const Clock::time_point start = Clock::now();
    answer();
    return Milliseconds(Clock::now() - start).count();
  }

  void Keep(const std::string& name) { _stage.Keep(name); }

  static bool Talking() {
    return WWWManager::_this && (WWWManager::_this->IsRequesting() || WWWManager::_this->Waiting());
  }

 private:
  Stage _stage{Stage::Server::Own};
  int _steps = 0;
};

// The island is loaded, the loading screen gone, and no fade hides it.
bool IslandShows(int iAreaIndex) {
  const EventScreenEffectManager* screen = EventScreenEffectManager::_this.Get();
  return Scenes::IsLoaded(IslandTable::Scene(iAreaIndex)) && !Scenes::IsLoaded(kLoadingScene) &&
         !(screen && (screen->IsFade() || screen->IsMosaic()));
}

// The sea has replaced the island and its loading screen.
bool SeaShows() {
  return OceanManager::_this && Scenes::IsLoaded(kOceanScene) && !Scenes::IsLoaded(kLoadingScene);
}

double PeakResidentMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw Fault("the system tells no peak of resident memory");
}

}  // namespace

WayIn PlayWayIn(Clock::time_point launched, bool islands) {
  WayIn figures;
  Game game;
  Scenes::Load(kSplashScene);
  // The splash waits on its own clock, which frames of their display's length follow exactly; whatever
  // they take beyond that, and all before them, keeps the player waiting.
  double waited = Milliseconds(Clock::now() - launched).count();
  do waited += game.FrameBeyondItsTime();
  while (!Title_03::_this);
  figures.titleMilliseconds = waited;
  game.Keep("title");

  // Signed in as a guest, as a new player would be after the terms, until the title asks for the game.
  while (!LoginManager::_this || game.Talking()) game.Frame();
  LoginManager::_this->GuestLogin();
  while (!GameDataManager::_this || !GameDataManager::_this->IsSceneLoadAsked()) game.Frame();
  // As for a player who has seen the story's opening: the island loads as itself, and is free for a stand
  // game afterwards.
  GameDataManager::_this->GetMapData(0)._bIsFirst = false;

  // The loading screen's bar and each scene's load last a number of steps, whatever the machine; what the
  // frames take beyond that is the loading's real work.
  double loading = 0;
  do loading += game.FrameBeyondItsTime();
  while (!IslandShows(0));
  figures.islandMilliseconds = loading;
  game.Keep("island");

  if (islands) {
    // Every other island that the build has, as a voyage's arrival loads it: the worst counts.
    for (int island = 1; island < IslandTable::kIslandCount; ++island) {
      if (!Scenes::IsRegistered(std::string(IslandTable::Scene(island)))) continue;
      for (int i = 0; i < Time::kStepsPerSecond; ++i) game.Frame();
      AreaManager::_this->Load(true, island, {}, false);
      double arriving = 0;
      do arriving += game.FrameBeyondItsTime();
      while (!IslandShows(island));
      if (arriving > figures.islandMilliseconds) {
        figures.islandMilliseconds = arriving;
        figures.worstIsland = island;
      }
      game.Keep(fmt::format("island{}", island));
    }
    // The port's yes saves, then the loading screen comes up over the island and the sea takes its place.
    for (int i = 0; i < Time::kStepsPerSecond; ++i) game.Frame();
    if (!BuildingFunctionManager::_this) throw Fault("the island has no port to sail from");
    double sailing = Game::Answer([] { BuildingFunctionManager::_this->PopupPort(1); });
    do sailing += game.FrameBeyondItsTime();
    while (!SeaShows());
    figures.oceanMilliseconds = sailing;
    game.Keep("ocean");
  } else {
    for (int i = 0; i < Time::kStepsPerSecond; ++i) game.Frame();
    OpenBusyJuiceStand([&] {
      for (int i = 0; i < Time::kStepsPerSecond; ++i) game.Frame();
    });
    for (int i = 0; i < kStandSteps; ++i) game.Frame();
    game.Keep("stand_game");
  }
  figures.peakMebibytes = PeakResidentMebibytes();
  return figures;
}

void WriteWayIn(const WayIn& figures, const std::filesystem::path& file) {
  std::ofstream out(file);
  out << fmt::format("{} {} {} {} {}\n", figures.titleMilliseconds, figures.islandMilliseconds,
                     figures.peakMebibytes, figures.worstIsland, figures.oceanMilliseconds);
  if (!out) throw Fault("cannot write {}", file.string());
}

WayIn MeasureWayIn(bool islands) {
  const TemporaryFolder folder;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string into = (folder.Get() / "way_in").string();
  const Clock::time_point launched = Clock::now();
  const std::string since = std::to_string(launched.time_since_epoch().count());
  std::vector<std::string> words = {program, "--way-in", into, "--launched", since};
  if (islands) words.push_back("--islands");
  if (!PictureFolder().empty()) words.insert(words.end(), {"--pictures", PictureFolder().string()});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    throw Fault("cannot launch {}", program);
  int status = 0;
  waitpid(child, &status, 0);
  WayIn figures;
  std::ifstream read(into);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      !(read >> figures.titleMilliseconds >> figures.islandMilliseconds >> figures.peakMebibytes >>
        figures.worstIsland >> figures.oceanMilliseconds))
    throw Fault("the way in did not come to its end");
  return figures;
}

}  // namespace squeeze::bench
