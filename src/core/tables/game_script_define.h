#pragma once

#include <string>
#include <string_view>

// The numbers that event scripts write for quests, items, popups, tips and settings, and the words behind
// them. A number outside a table gives its category's word with the number in it ("퀘스트_168").
namespace squeeze {

struct GameScriptDefine {
  // The name part of a quest word is the quest's key in the quest table.
  static std::string QuestIndex(int iIndex);
  static std::string ItemIndex(int iIndex);
  // The item that a script item number gives; -1 outside the table. Several numbers share an item.
  static int ItemIndex_ID(int iIndex);
  static int ItemIndexCount();
  static std::string QuestState(int iIndex);
  static std::string ItemState(int iIndex);
  static std::string ItemCategory(int iIndex);
  static std::string Popup(int iIndex);
  // The game texts "popup_title_N" and "popup_text_N".
  static std::string PopupTitle(int iIndex);
  static std::string PopupText(int iIndex);
  // The name part of a tip word is a library key.
  static std::string Tip(int iIndex);
  static std::string MiniGameIndex(int iIndex);
  static std::string SettingIndex(int iIndex);
  static std::string CharacterAnimation(int iIndex);
  static std::string EmoticonIndex(int iIndex);
  // A facing in degrees; -1 for an unknown code.
  static int Direction(int iDirection);
  static bool Bool(int iBool) { return iBool == 1; }

  // The text between the first "_" and the next one: "퀘스트_2레벨" gives "2레벨".
  static std::string NamePart(std::string_view keyword);

  static constexpr int kQuestCount = 168;
  static constexpr int kTipCount = 38;
};

}  // namespace squeeze
