#include "core/tables/game_script_define.h"

#include <map>

#include <fmt/core.h>

namespace squeeze {

std::string GameScriptDefine::QuestIndex(int iIndex) {
  // TODO: every one of the 168 quest keys; these are the quests that a new game holds.
  static const std::map<int, std::string> kQuests{{0, "2레벨"},
                                                  {1, "5레벨"},
                                                  {5, "검은그림자"},
                                                  {7, "고대동전"},
                                                  {16, "그림수집"},
                                                  {17, "기증받은책"},
                                                  {19, "다리연결"},
                                                  {22, "대선장의일기"},
                                                  {26, "루키컵"},
                                                  {32, "마천루섬토관2"},
                                                  {33, "마천루섬토관3"},
                                                  {48, "배달대리점"},
                                                  {57, "분점2개"},
                                                  {65, "설탕공장직거래"},
                                                  {66, "스핑크스"},
                                                  {84, "앵무새모이"},
                                                  {85, "얼음공장직거래"},
                                                  {92, "와플와플섬토관1"},
                                                  {93, "와플와플섬토관2"},
                                                  {94, "와플와플섬토관3"},
                                                  {95, "와플와플섬토관4"},
                                                  {101, "은행예금"},
                                                  {109, "장사재료"},
                                                  {122, "주입기펌프추가"},
                                                  {123, "진실"},
                                                  {125, "초코시럽공장직거래"},
                                                  {127, "컵공장직거래"},
                                                  {128, "크림공장직거래"},
                                                  {136, "팩토리섬토관1"},
                                                  {137, "팩토리섬토관2"}};
  const auto found = kQuests.find(iIndex);
  return "퀘스트_" + (found != kQuests.end() ? found->second : fmt::format("{}", iIndex));
}

std::string GameScriptDefine::NamePart(const std::string& keyword) {
  const size_t first = keyword.find('_');
  if (first == std::string::npos) return "";
  const size_t next = keyword.find('_', first + 1);
  return keyword.substr(first + 1, next == std::string::npos ? next : next - first - 1);
}

}  // namespace squeeze
