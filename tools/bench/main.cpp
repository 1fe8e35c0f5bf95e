/*
 * Parses the arguments and then takes one of two paths: with --way-in it plays the way in, writes
 * the result to that path and ends; otherwise it measures the named figures in turn and prints
 * each as it comes. The picture folder is set before both. An exception from any of this goes to
 * stderr and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/way_in.h"

int main(int argc, char** argv) {
  using namespace squeeze::bench;
  std::vector<std::string> names;
  std::string wayIn;
  std::string pictures;
  int64_t launched = 0;
  CLI::App app("Measures the game's speed, one \"name value\" line a figure. Without names, all of them.");
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("names", names, "The figures to measure")->check(CLI::IsMember(FigureNames()));
  app.add_option("--pictures", pictures, "A folder for the pictures that the figures draw");
  // The way in plays in a process of its own, which the bench launches with these.
  app.add_option("--way-in", wayIn)->group("");
  app.add_option("--launched", launched)->group("");
  bool islands = false;
  app.add_flag("--islands", islands)->group("");
  CLI11_PARSE(app, argc, argv);
  try {
    if (!pictures.empty()) {
      std::filesystem::create_directories(pictures);
      KeepPicturesIn(std::filesystem::absolute(pictures));
    }
    if (!wayIn.empty()) {
      // A bare count of steady_clock ticks, so the launching process must take it from the same
      // clock.
      const std::chrono::steady_clock::time_point start{std::chrono::steady_clock::duration(launched)};
      WriteWayIn(PlayWayIn(start, islands), wayIn);
      return 0;
    }
    if (names.empty()) names = FigureNames();
    for (const std::string& name : names) fmt::print("{} {:.3g}\n", name, Measure(name));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
