#pragma once

#include <string>

namespace squeeze {

// The words that scripts use for numbers: quests, items, tips and the rest.
class GameScriptDefine {
 public:
  // "퀘스트_" and the quest's key; "퀘스트_<index>" for a number with no quest.
  static std::string QuestIndex(int iIndex);
  // The text between the first "_" and the next, or the end; "" when there is no "_".
  static std::string NamePart(const std::string& keyword);
};

}  // namespace squeeze
