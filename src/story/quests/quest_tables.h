#pragma once

#include <string>

#include "core/tables/quest_info_manager.h"

namespace squeeze {

struct GameData;

// What each kind of quest target counts, when it is met, the unit it is shown in and the counters that a
// change of the quest's state starts over. The rules, the list and the quest window all read this one table.
struct QuestTargetKind {
  // The number the quest window shows while the quest is under way; -1 for a target without one.
  int (*value)(const QuestTarget& target, int iQuestValue);
  // Whether the progress check counts the target; empty means value >= the target's number.
  bool (*met)(const QuestTarget& target, int iQuestValue);
  // The unit after the number: a game-text key, "CP" as it stands, or "".
  const char* unit;
  // Starts the counters of this kind again; may be empty.
  void (*reset)(GameData& data);
};

// Target kinds run from -1 (a quest that only a script or a tutorial accomplishes) to 21.
inline constexpr int kScriptTarget = -1;
inline constexpr int kFirstTargetType = -1;
inline constexpr int kLastTargetType = 21;
// Null for a kind outside -1..21.
const QuestTargetKind* FindTargetKind(int iTargetType);
bool IsTargetMet(const QuestTarget& target, int iQuestValue);
// The unit as the player reads it.
std::string TargetUnit(int iTargetType);
// The island that a target names, by its Korean name; 0 for a name that is none.
int TargetIsland(const std::string& strIsland);

// What each kind of reward grants, and how the list row and the quest window describe it.
struct QuestRewardKind {
  void (*grant)(const QuestReward& reward);
  // The picture of the reward's row.
  const char* picture;
  // The list row's short text.
  std::string (*shortText)(const QuestReward& reward);
  // The quest window's text.
  std::string (*text)(const QuestReward& reward);
};

// Reward kinds run from 0 to 11; null for a kind that is none.
inline constexpr int kRewardTypes = 12;
const QuestRewardKind* FindRewardKind(int iRewardType);

}  // namespace squeeze
