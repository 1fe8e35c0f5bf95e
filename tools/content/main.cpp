/*
 * Parses the command line, then brings the compiled content up to date before anything else,
 * whichever subcommand was given. The options of draw and listen are bound to request structs that
 * parsing fills in, and those structs are handed on only once the compile has succeeded.
 */
#include <CLI/CLI.hpp>

#include "content/commands.h"

int main(int argc, char** argv) {
  using namespace squeeze::content;
  CLI::App app("Compiles content/ into the game's resources, and draws it. Run it from the project's root.");
  app.require_subcommand(1)->failure_message(CLI::FailureMessage::help);
  app.add_subcommand("build", "Compile what has changed");

  DrawRequest request;
  CLI::App* draw = app.add_subcommand("draw", "Compile, then draw something to a PNG");
  draw->add_option("kind", request.kind, "What to draw")->required()->check(CLI::IsMember(DrawableKinds()));
  draw->add_option("names", request.names, "Which ones")->required();
  draw->add_option("-o,--output", request.file, "The picture to write")->required();
  draw->add_option("-l,--level", request.level, "The graphics level, 0 to 2")->check(CLI::Range(0, 2));
  draw->add_option("--pose", request.pose, "A clip to hold models in, such as walk");
  draw->add_option("--at", request.poseAt, "The second of the clip to hold them at");
  draw->add_option("--spot", request.spot, "The spot of an island to frame, such as stand0");

  ListenRequest listen;
  CLI::App* sounds =
      app.add_subcommand("listen", "Compile, then measure each sound: length, levels, silence, seam");
  sounds->add_option("names", listen.names, "Which ones, such as FX_coinGet (all when none)");
  sounds->add_option("--wav", listen.wavFolder, "A folder to copy them into as WAV files");
  sounds->add_flag("--parts", listen.parts, "How loud each part of each song is beside the whole");

  // Returns from main by itself on a mistake or a plain request for help, with the exit code CLI11
  // gives it.
  CLI11_PARSE(app, argc, argv);
  try {
    // This is all that build does, so it has no branch below.
    if (!CompileContent()) return 1;
    // A subcommand tests true once it was parsed; exactly one is required, so at most one of these
    // runs.
    if (*draw) Draw(request);
    if (*sounds) Listen(listen);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
