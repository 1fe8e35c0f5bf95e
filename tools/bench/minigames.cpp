/*
 * Plays each listed mini-game that is present, on a new Stage of its own, and keeps the worst
 * value of the way in, a frame in mid-play and the way out. Measure drives the order: sign in,
 * open the island, enable the game, wait, play, time the frames, disable, wait. The waits poll the
 * game's state between steps and add up only what goes beyond the display's frame time.
 */
#include "bench/minigames.h"

#include <chrono>

#include <fmt/core.h>

#include "bench/stage.h"
#include "bench/stand_setup.h"
#include "engine/base/fault.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "islands/island_table.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_start_manager.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "minigames/juice_pour/juice_pour_game_round_menu.h"
#include "shell/loading/loading_manager.h"

namespace squeeze::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFrameMilliseconds = 1000.0 / Time::kStepsPerSecond;
constexpr int kMostSteps = 30 * Time::kStepsPerSecond;
// Play goes on this long before the frames are timed, so that the game is in full swing.
constexpr int kPlaySteps = 8 * Time::kStepsPerSecond;

struct Game {
  int index;
  int island;
  const char* name;
};

// Each game on the island of its host.
constexpr Game kGames[] = {
    {MiniGameManager::kDelivery, 2, "delivery"}, {MiniGameManager::kJuicePour, 1, "contest"},
    {MiniGameManager::kSphinx, 5, "sphinx"},     {MiniGameManager::kBaseball, 0, "derby"},
    {MiniGameManager::kPoun, 4, "poun"},
};

// Asks about the open island, so it must come after OpenIsland. A game with an empty scene name is
// made from one of the manager's templates, and that template decides; any other needs its scene
// registered.
bool Available(const Game& game) {
  const MiniGameManager* manager = MiniGameManager::_this.Get();
  if (!manager) return false;
  const MiniGameManager::GameInfo& info = MiniGameManager::Info(game.index);
  if (!*info.scene)
    return static_cast<bool>(game.index == MiniGameManager::kJuicePour ? manager->_goTemplate1
                                                                       : manager->_goTemplate4);
  return Scenes::IsRegistered(fmt::format("Scenes/{}", info.scene));
}

// One step and its frame, beyond what the display gives it: the time the player waits.
double FrameBeyondItsTime(Stage& stage) {
  const Clock::time_point start = Clock::now();
  stage.Step();
  stage.Drawing().Draw();
  stage.Drawing().Finish();
  // A fast frame counts as zero, not as a negative, so it cannot pay for a slow one: if a frame
  // had 16 ms, frames of 10 and 40 ms would add 0 and 24, not 18 together.
  return std::max(0.0, Milliseconds(Clock::now() - start).count() - kFrameMilliseconds);
}

// `done` is asked before each step, so a state already reached costs nothing. The limit counts
// steps, not real time, and turns a game that is stuck into a Fault naming `what`.
template <class Done>
double WaitBeyondItsTime(Stage& stage, Done done, const std::string& what) {
  double waited = 0;
  for (int steps = 0; !done(); ++steps) {
    if (steps > kMostSteps) throw Fault("{} took longer than {} s", what, kMostSteps / Time::kStepsPerSecond);
    waited += FrameBeyondItsTime(stage);
  }
  return waited;
}

// The manager must exist. The end of the swap alone is not enough: the loading scene must be gone
// and the game's tutorial manager there.
bool GameShows() {
  const MiniGameManager& manager = *MiniGameManager::_this;
  return !manager.IsSwapping() && !Scenes::IsLoaded(kLoadingScene) && MinigameTutorialManager::_this;
}

bool FieldShows() {
  const MiniGameManager& manager = *MiniGameManager::_this;
  return !manager.IsEnable() && !manager.IsSwapping() && !Scenes::IsLoaded(kLoadingScene);
}

// A tie keeps the earlier game, and a value of 0 never sets a name.
void Record(MinigameFigures::Worst& worst, double value, const char* name) {
  if (value <= worst.value) return;
  worst.value = value;
  worst.game = name;
}

MinigameFigures Measure() {
  MinigameFigures figures;
  for (const Game& game : kGames) {
    Stage stage(Stage::Server::Own);
    stage.SignIn();
    if (!Scenes::IsRegistered(std::string(IslandTable::Scene(game.island)))) continue;
    OpenIsland(stage, game.island);
    if (!Available(game)) continue;
    // As for a player who has played it before: no first play.
    if (bool* played = MiniGameManager::TutorialFlag(game.index)) *played = true;
    MiniGameManager& manager = *MiniGameManager::_this;

    const Clock::time_point asked = Clock::now();
    manager.Enable(game.index);
    // The call itself runs outside any step, so its time counts in full, with no frame time taken
    // off.
    double in = Milliseconds(Clock::now() - asked).count();
    if (game.index == MiniGameManager::kJuicePour) {
      // The contest's menu first, over the island, and then its first round's stage.
      in += WaitBeyondItsTime(
          stage,
          [] { return JuicePourGameRoundMenu::_this && JuicePourGameRoundMenu::_this->_bEnableSlotClick; },
          "the way to the contest's menu");
      const Clock::time_point chosen = Clock::now();
      JuicePourGameRoundMenu::_this->StartGame(1);
      in += Milliseconds(Clock::now() - chosen).count();
    }
    in += WaitBeyondItsTime(stage, GameShows, fmt::format("the way into the {}", game.name));
    Record(figures.in, in, game.name);

    for (int i = 0; i < kPlaySteps; ++i) stage.Step();
    Graphics::SetLevel(Graphics::kLowest);
    const double ratio = stage.FrameOverFloor();
    stage.Keep(fmt::format("frame_minigame_{}", game.name));
    Record(figures.frame, ratio, game.name);

    const Clock::time_point left = Clock::now();
    manager.Disable();
    double out = Milliseconds(Clock::now() - left).count();
    out += WaitBeyondItsTime(stage, FieldShows, fmt::format("the way back from the {}", game.name));
    Record(figures.out, out, game.name);
  }
  // A measured frame ratio is above zero, so an empty name means that every game was skipped.
  if (figures.frame.game.empty()) throw Fault("this build has no mini-game to measure");
  return figures;
}

}  // namespace

const MinigameFigures& MinigamesOnce() {
  // The first call measures and later ones return the same object. If Measure throws, nothing is
  // stored and the next call measures again.
  static const MinigameFigures figures = Measure();
  return figures;
}

}  // namespace squeeze::bench
