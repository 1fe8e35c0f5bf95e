/*
 * Checks how script numbers become words, item ids, directions and flags, above all at the edges
 * of their tables. Each case pairs a returned value with the expected one, and no engine or loaded
 * table is needed.
 */
#include "core/tables/game_script_define.h"

#include <gmock/gmock.h>

namespace squeeze {
namespace {

TEST(GameScriptDefine, NumbersOutsideATableGiveTheirCategorysWord) {
  // A number without an entry still yields a usable word, its category followed by the number, so
  // 168 and -1 keep the quest prefix. Some categories also end the word with an underscore.
  // NamePart returns the piece after the first underscore and stops at the next one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {GameScriptDefine::QuestIndex(46), "퀘스트_미식가5"},
      {GameScriptDefine::QuestIndex(168), "퀘스트_168"},
      {GameScriptDefine::QuestIndex(-1), "퀘스트_-1"},
      {GameScriptDefine::ItemIndex(53), "아이템_53"},
      {GameScriptDefine::ItemIndex(0), "아이템_2구주스주입기"},
      {GameScriptDefine::SettingIndex(63), "세팅_63_"},
      {GameScriptDefine::MiniGameIndex(5), "미니게임_5_"},
      {GameScriptDefine::CharacterAnimation(12), "동작_12_"},
      {GameScriptDefine::Tip(37), "팁_청개구리꼬마"},
      {GameScriptDefine::Popup(30), "팝업창_30"},
      {GameScriptDefine::QuestState(7), "완료"},
      {GameScriptDefine::NamePart("세팅_손님특성_빠른경고"), "손님특성"},
      {GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(200)), "200"},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(word, expected);
}

TEST(GameScriptDefine, ItemNumbersAndDirectionsGiveValuesOrMinusOne) {
  // Two numbers may share an id, as 53 and 111 do, so an id cannot be turned back into one number.
  // The table ends at 129, and numbers on either side of it give -1.
  const std::vector<std::pair<int, int>> cases = {{GameScriptDefine::ItemIndex_ID(53), 107010001},
                                                  {GameScriptDefine::ItemIndex_ID(111), 107010001},
                                                  {GameScriptDefine::ItemIndex_ID(128), 107001045},
                                                  {GameScriptDefine::ItemIndex_ID(129), 107001053},
                                                  {GameScriptDefine::ItemIndex_ID(130), -1},
                                                  {GameScriptDefine::ItemIndex_ID(-1), -1},
                                                  {GameScriptDefine::Direction(0), 180},
                                                  {GameScriptDefine::Direction(3), 0},
                                                  {GameScriptDefine::Direction(4), -1},
                                                  {GameScriptDefine::Direction(-1), -1}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(value, expected);
  EXPECT_TRUE(GameScriptDefine::Bool(1));
  // Unlike a C++ conversion, 2 does not count as true.
  EXPECT_FALSE(GameScriptDefine::Bool(2));
}

}  // namespace
}  // namespace squeeze
