#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/figures.h"

int main(int argc, char** argv) {
  using namespace squeeze::bench;
  std::vector<std::string> names;
  CLI::App app("Measures the game's speed, one \"name value\" line a figure. Without names, all of them.");
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("names", names, "The figures to measure")->check(CLI::IsMember(FigureNames()));
  CLI11_PARSE(app, argc, argv);
  if (names.empty()) names = FigureNames();
  try {
    for (const std::string& name : names) fmt::print("{} {:.3g}\n", name, Measure(name));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
