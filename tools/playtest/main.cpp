/*
 * Reads the command line into one set of run options and a script name, then plays that script and
 * turns the outcome into an exit code. The parser writes straight into the options, so the runner
 * may only be built from them after parsing. Values with a check are refused before anything of
 * the game starts. Exit 0 means that the play succeeded, 1 that it did not, and 2 that a script
 * error was thrown.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/scene_list.h"
#include "playtest/runner.h"

int main(int argc, char** argv) {
  using namespace squeeze::playtest;
  RunOptions options;
  std::string script;
  CLI::App app("Plays a script on the real game, by touches, keys and typed text.");
  // A mistake on the command line prints the whole help with the error, not just a pointer to it.
  app.failure_message(CLI::FailureMessage::help);
  // The default shown in the help is whatever the options hold at this moment, so it is set in
  // RunOptions and not repeated here.
  app.add_option("--lang", options.language, "The game's language")
      ->check(CLI::IsMember({"en", "ko", "ja", "zh-hans", "zh-hant"}))
      ->capture_default_str();
  app.add_option("--seed", options.seed, "The same script and seed give the same run")->capture_default_str();
  app.add_option("--data-dir", options.dataFolder, "Play on this install instead of a fresh one");
  app.add_option("--scene", options.scene, "Open this scene instead of the first one")
      ->check(CLI::IsMember(squeeze::SceneNames()));
  app.add_option("--server", options.server, "Play against this game server, with its own files");
  app.add_option("--save", options.save, "Start from this save, as the export command writes it");
  // The range takes in both ends, so 0 and 8 are islands too.
  app.add_option("--island", options.island,
                 "Start a new game on this island, in the game scene, with every island visited")
      ->check(CLI::Range(0, 8));
  app.add_option(
      "--awake", options.awake,
      "With --island: show these characters, placed but hidden there (ISLAND:INDEX on another island)");
  app.add_option("--hp", options.hp, "With --island or --save: the HP the game starts with")
      ->check(CLI::Range(0, 999));
  // Days count from 1, unlike the HP above, which may be 0.
  app.add_option("--day", options.day, "With --island or --save: the day the game has reached")
      ->check(CLI::Range(1, 999));
  app.add_option("--cp", options.cp, "With --island or --save: the CP the game holds")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--gold", options.gold, "With --island or --save: the gold the game holds")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--xp", options.xp, "With --island or --save: the experience the game has earned")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--quest", options.quests,
                 "With --island or --save: put a quest of the game in a state, QUEST:STATE");
  app.add_option(
      "--edit", options.edits,
      "With --island or --save: change the game first, /json/pointer=value into its save as stored");
  // The transformer swaps the typed word for its Pace value before storing it, and refuses a word
  // that is not in the map. A new pace needs an entry here as well as its line in the help.
  app.add_option("--pace", options.pace,
                 "quick goes on as soon as the script says; careful reads each talk line and looks at each "
                 "screen before touching it, as a careful newcomer does; newcomer reads so too and plays the "
                 "stands as a first-timer, slowly and clumsy until taught")
      ->transform(CLI::CheckedTransformer(std::map<std::string, Pace>{
          {"quick", Pace::Quick}, {"careful", Pace::Careful}, {"newcomer", Pace::Newcomer}}));
  app.add_flag("--restarts", options.restarts,
               "Quit and start again at each checkpoint of the script, and come back through the title");
  app.add_option(
      "--checkpoint-installs", options.checkpointInstalls,
      "Leave a copy of the install at each checkpoint in this folder, numbered in order, for --data-dir");
  app.add_option("--quit-at", options.quitAt,
                 "Quit at this touch, start again, come back through the title and play on from the last "
                 "checkpoint before it")
      ->check(CLI::PositiveNumber);
  app.add_flag("--shown-window", options.shownWindow,
               "Draw in a shown window on the display, as a player's is (SDL_VIDEODRIVER=x11 under Xvfb), "
               "instead of offscreen");
  app.add_option(
      "--against", options.against,
      "Compare each shot with the one of the same name in this folder, and fail where they differ");
  // Exit 9 keeps this death apart from the 0, 1 and 2 that main returns itself.
  app.add_option("--kill-at-rename", options.killAtRename,
                 "Die at once, as a killed game does, just before the Nth file of the save set is put in "
                 "place, with exit 9")
      ->check(CLI::PositiveNumber);
  app.add_option("script", script, "The script; - reads standard input")->required();
  // On a parse error, and also for --help, this macro returns from main with the parser's own exit
  // code, so nothing below runs.
  CLI11_PARSE(app, argc, argv);
  try {
    // Reading the script and playing it share one try, so a ScriptError from either ends in exit
    // 2.
    return Runner(options).Play(ReadScript(script), script) ? 0 : 1;
  } catch (const ScriptError& mistake) {
    fmt::print(stderr, "{}\n", mistake.what());
    return 2;
  }
}
