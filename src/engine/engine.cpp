#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/cloud_saves.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_router.h"

namespace squeeze {
namespace {

const Path& Or(const Path& folder, const Path& fallback) { return folder.empty() ? fallback : folder; }

}  // namespace

// Each may use those above it. The objects come last, so they go first.
struct Engine::Services {
  explicit Services(const EngineOptions& given) : options(given) {}

  const EngineOptions options;

  Time time;
  Clock clock{options.live};
  Random random{options.seed};
  Application application{options.dataFolder, Or(options.stateFolder, options.dataFolder)};
  Settings settings{Or(options.configFolder, options.dataFolder)};
  CloudSaves cloud{Or(options.cloudFolder, options.dataFolder / "profiles")};
  Resources resources{options.resourceFolder};
  Input input;
  Http http{options.live};
  Graphics graphics;
  Physics physics;
  Navigation navigation;
  Audio audio{options.live};
  ui::Text text;
  ui::TouchRouter touches;

  Scheduler scheduler;
  World world;
  Scenes scenes;
};

Engine::Engine(const EngineOptions& options) : _services(std::make_unique<Services>(options)) {}

Engine::~Engine() {
  Guarded(_services->application.onQuit);
  _services->world.DestroyAll();
  _services->scheduler.FreeEnded();
}

void Engine::Step() {
  Services& the = *_services;
  the.time.BeginStep();
  the.clock.Tick();
  the.world.StartNewComponents();

  the.input.BeginStep();
  // Replies come in whatever the time scale.
  the.http.Step();
  the.touches.Route();

  if (Time::Delta() > 0) {
    the.world.PhysicsStep();
    // Agents walk before the bodies move, so that the contacts see where they went.
    the.navigation.Step();
    the.physics.Step();
  }

  the.world.Update();
  the.scheduler.Step();
  the.world.Animate();
  the.world.LateUpdate();
  the.audio.Step();

  const bool released = the.scenes.Step();
  // A new scene is never drawn before it has started.
  the.world.StartNewComponents();

  the.scheduler.FreeEnded();
  the.world.FreeDestroyed();
  if (released) Resources::FreeUnused();
}

}  // namespace squeeze
