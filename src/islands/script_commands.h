#pragma once

#include <array>
#include <string_view>

// The commands of the event scripts: the number that starts each line, the word that the script language
// writes for it, and the fields that a line of it needs. The game's interpreter and the content compiler
// read the same table.
namespace squeeze {

enum class ScriptCommand {
  Cp = 0,
  Pirate = 1,
  Hint = 2,
  Service = 3,
  Delay = 4,
  Talk = 5,
  TalkClose = 6,
  TalkKeep = 7,
  Minigame = 8,
  Test = 9,
  BranchEnd = 10,
  Sound = 11,
  DayCustomer = 12,
  SkipMarker = 13,
  Else = 14,
  QuestTest = 15,
  Item = 16,
  Input = 17,
  Emoticon = 18,
  Menu = 19,
  Label = 20,
  GoTo = 21,
  End = 22,
  Vibrate = 23,
  Quest = 24,
  Tutorial = 25,
  Tip = 26,
  HandOver = 27,
  Popup = 28,
  Area = 29,
  Cast = 30,
  Effect = 31,
  Offer = 32,
  PirateCount = 33,
};

struct ScriptCommandInfo {
  ScriptCommand command;
  std::string_view word;
  int fields;  // the fields a line needs, the command's own included
};

inline constexpr int kScriptCommandCount = 34;

inline constexpr std::array<ScriptCommandInfo, kScriptCommandCount> kScriptCommands = {{
    {ScriptCommand::Cp, "cp", 2},
    {ScriptCommand::Pirate, "pirate", 4},
    {ScriptCommand::Hint, "hint", 2},
    {ScriptCommand::Service, "service", 2},
    {ScriptCommand::Delay, "delay", 2},
    {ScriptCommand::Talk, "talk", 7},
    {ScriptCommand::TalkClose, "close", 1},
    {ScriptCommand::TalkKeep, "say", 7},
    {ScriptCommand::Minigame, "minigame", 2},
    {ScriptCommand::Test, "test", 2},
    {ScriptCommand::BranchEnd, "end-if", 1},
    {ScriptCommand::Sound, "sound", 2},
    {ScriptCommand::DayCustomer, "customers", 2},
    {ScriptCommand::SkipMarker, "skip-marker", 1},
    {ScriptCommand::Else, "else", 1},
    {ScriptCommand::QuestTest, "quest-test", 4},
    {ScriptCommand::Item, "item", 2},
    {ScriptCommand::Input, "input", 2},
    {ScriptCommand::Emoticon, "emoticon", 3},
    {ScriptCommand::Menu, "menu", 2},
    {ScriptCommand::Label, "label", 1},
    {ScriptCommand::GoTo, "go", 2},
    {ScriptCommand::End, "end", 2},
    {ScriptCommand::Vibrate, "vibrate", 2},
    {ScriptCommand::Quest, "quest", 3},
    {ScriptCommand::Tutorial, "tutorial", 3},
    {ScriptCommand::Tip, "tip", 2},
    {ScriptCommand::HandOver, "hand-over", 3},
    {ScriptCommand::Popup, "popup", 3},
    {ScriptCommand::Area, "area", 2},
    {ScriptCommand::Cast, "cast", 3},
    {ScriptCommand::Effect, "effect", 2},
    {ScriptCommand::Offer, "offer", 2},
    {ScriptCommand::PirateCount, "pirate-count", 3},
}};

constexpr const ScriptCommandInfo& InfoOf(ScriptCommand command) {
  return kScriptCommands[static_cast<int>(command)];
}

// The fields of a test line (command 9) by its kind, the command's own included.
inline constexpr std::array<int, 5> kScriptTestFields = {5, 3, 3, 4, 2};

}  // namespace squeeze
