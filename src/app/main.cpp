#include <random>

#include "app/options.h"
#include "app/scene_list.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/main_loop.h"
#include "engine/scene/scenes.h"

int main(int argc, char** argv) {
  using namespace squeeze;
  const Options options = Options::Parse(argc, argv);
  try {
    const uint32_t seed = options.seed ? options.seed : std::random_device()();
    // The window first: without a display there is nothing more to try.
    const std::unique_ptr<Window> window = Window::Open("Squeeze & Sail");
    Engine engine({.dataFolder = options.dataFolder, .seed = seed, .live = true});
    Renderer renderer(*window);
    RegisterScenes();
    Scenes::Load(options.scene);
    MainLoop(engine, *window, renderer).Run();
  } catch (const MissingPlatformFeature& missing) {
    fmt::print(stderr, "{}\n", missing.what());
    return 1;
  }
}
