/*
 * Turns the numbers in event scripts into words, item ids, popup texts and facings. Most methods
 * hand a fixed list and a category prefix to Word, which returns the listed word or builds one
 * from the prefix and the number. PopupTitle and PopupText look in the loaded game texts instead,
 * while ItemIndex_ID and Direction give -1 for a number outside their lists. NamePart then cuts
 * the key out of such a word.
 */
#include "core/tables/game_script_define.h"

#include <array>

#include <fmt/core.h>

#include "core/tables/excel_data_manager.h"
#include "islands/script_commands.h"

namespace squeeze {
namespace {

// The script vocabulary, in the order of the numbers that scripts write.
constexpr std::array<std::string_view, 129> kItems = {
    "아이템_2구주스주입기",    "아이템_3구주스주입기",
    "아이템_간호사지원서",     "아이템_강철조각",
    "아이템_갤럭시컵",         "아이템_고대동전",
    "아이템_고속와플토핑기",   "아이템_고속와플팬",
    "아이템_과일믹서",         "아이템_구매대행",
    "아이템_구아바열매",       "아이템_그림",
    "아이템_기증받은책",       "아이템_내셔널컵",
    "아이템_대선장의유품",     "아이템_대선장의일기",
    "아이템_대용량재료통",     "아이템_대형과일분류기",
    "아이템_대형아이템가방",   "아이템_대형와플보관통",
    "아이템_대형와플진열대",   "아이템_대형원액냉장고",
    "아이템_대형주스펌프",     "아이템_대회초대장",
    "아이템_고객모집",         "아이템_동네컵",
    "아이템_럭키퍼즐열쇠",     "아이템_레드카펫",
    "아이템_루키컵",           "아이템_리치섬항해도",
    "아이템_리치오일",         "아이템_마천루섬항해도",
    "아이템_마천루직원카드",   "아이템_목격자의증언",
    "아이템_몽키바나나",       "아이템_미네랄스톤",
    "아이템_바나나",           "아이템_밧줄",
    "아이템_배달주문서",       "아이템_본사지원",
    "아이템_사막의비료",       "아이템_산딸기",
    "아이템_소형와플보관통",   "아이템_소형와플진열대",
    "아이템_소형원액냉장고",   "아이템_스멜두리안",
    "아이템_스핑크스섬항해도", "아이템_스핑크스의눈물",
    "아이템_신선한토양",       "아이템_벰트라컵",
    "아이템_아시안컵",         "아이템_아일랜드컵",
    "아이템_야생호밀",         "",
    "아이템_와플와플섬항해도", "아이템_와플주문표시기",
    "아이템_와플파우더",       "아이템_월드컵",
    "아이템_유체금속",         "아이템_이력서",
    "아이템_잉크시약",         "아이템_자동과일분류기",
    "아이템_자동와플팬",       "아이템_자동주스주입기",
    "아이템_장거리엔진",       "아이템_저속와플토핑기",
    "아이템_저속와플팬",       "아이템_젊음의묘약",
    "아이템_제빙기",           "아이템_주석조각",
    "아이템_주스혼합기",       "아이템_주얼리결정",
    "아이템_중속와플토핑기",   "아이템_중속와플팬",
    "아이템_중용량재료통",     "아이템_중형과일분류기",
    "아이템_중형와플진열대",   "아이템_중형주스펌프",
    "아이템_초고속와플토핑기", "아이템_촌장님의편지",
    "아이템_추천서",           "아이템_치타2달걀",
    "아이템_치타3달걀",        "아이템_터보풀무",
    "아이템_통나무",           "아이템_특대용량재료통",
    "아이템_특대형아이템가방", "아이템_파라솔",
    "아이템_팩토리섬항해도",   "아이템_포운섬항해도",
    "아이템_포운신의계시",     "아이템_품질인증서",
    "아이템_프라이스섬항해도", "아이템_플로랄허브",
    "아이템_항해레이더",       "아이템_해바라기씨앗",
    "아이템_해설서2",          "아이템_해적왕의보물",
    "아이템_해적의바다항해도", "아이템_형틀교체기",
    "아이템_형틀교체기설계도", "아이템_화단",
    "아이템_환상의과일",       "아이템_환상의과일씨앗",
    "아이템_환상의주스샘플",   "아이템_후르츠섬연대기",
    "아이템_흑설탕비법",       "아이템_포운신의종이",
    "아이템_유기농달걀",       "아이템_화분",
    "아이템_미니어쳐정원",     "아이템_미니스피커",
    "아이템_오디오스피커",     "아이템_하이파이스피커",
    "아이템_웰컴러그",         "아이템_쿠션타일",
    "아이템_소용량원액통",     "아이템_중용량원액통",
    "아이템_대용량원액통",     "아이템_특대용량원액통",
    "아이템_항해도조각",       "아이템_유기농타조알",
    "아이템_헬리콥터",         "아이템_동력발생장치",
    "아이템_착즙기",           "아이템_오가닉주스인증",
    "아이템_견과류첨가",       "아이템_오가닉와플인증",
    "아이템_해설서",
};
// Shared with the script compiler, which names items by their keys.
constexpr const auto& kItemIds = kScriptItemIds;
// The position in each of these lists is the number that scripts write, so a word put in the
// middle would shift the meaning of every later number. Add new words at the end and raise the
// array size with them.
constexpr std::array<std::string_view, 8> kQuestStates = {
    "리셋", "목표달성", "미획득", "종료", "진행중", "활성", "획득", "완료",
};
// Numbers are separate for each category: "획득" is 3 here but 6 among the quest states.
constexpr std::array<std::string_view, 4> kItemStates = {
    "빈슬롯체크",
    "삭제",
    "활성화",
    "획득",
};
// These words carry their category prefix, so a listed word and a fallback such as "아이템분류_4" have
// the same form.
constexpr std::array<std::string_view, 4> kItemCategories = {
    "아이템분류_도구",
    "아이템분류_무역",
    "아이템분류_보조",
    "아이템분류_퀘스트",
};
// Popup words have no "_", so NamePart gives "" for them, though it gives "30" for the fallback
// "팝업창_30".
constexpr std::array<std::string_view, 30> kPopups = {
    "CP부족",
    "과일더비CP사용",
    "과일더비참가권부족",
    "과일더비참가권사용",
    "과일분류튜터리얼",
    "구매대행임시획득",
    "대선장의전함획득",
    "따르기서빙튜터리얼",
    "목격자의증언전달",
    "배달판매CP사용",
    "배달판매참가권부족",
    "배달판매참가권사용",
    "손님채워지는속도증가",
    "스핑크스퀴즈CP사용",
    "스핑크스퀴즈참가권부족",
    "스핑크스퀴즈참가권사용",
    "아이템구입가격할인",
    "와플가격인상",
    "인기도보너스",
    "자동과일분류기임시획득",
    "재료구입가격할인",
    "주스가격인상",
    "주스대회CP사용",
    "주스대회참가권부족",
    "주스대회참가권사용",
    "촌장님의편지전달",
    "프리모드",
    "포운신전참가권사용",
    "포운신전참가권부족",
    "포운신전CP사용",
};
// The length must agree with kTipCount in the header. Tip 4 is "팁_레벨", whose name part "레벨" is the
// library key, so a changed word also changes the key.
constexpr std::array<std::string_view, 38> kTips = {
    "팁_포운신전",     "팁_과일더비",     "팁_달성도",         "팁_럭키퍼즐",       "팁_레벨",
    "팁_주스버리기",   "팁_매니저요청",   "팁_매니저요청수락", "팁_배달판매",       "팁_분점",
    "팁_분점인기도",   "팁_분점인수",     "팁_저장",           "팁_상자",           "팁_섬인기도",
    "팁_스핑크스퀴즈", "팁_아이템가방",   "팁_퍼펙트보너스",   "팁_와플빵굽기",     "팁_와플빵모양변경",
    "팁_와플토핑",     "팁_장사종료예약", "팁_장사지점",       "팁_주스따르기대회", "팁_체력",
    "팁_캐시샵",       "팁_콤보퀘스트",   "팁_콤보포인트",     "팁_항해",           "팁_해적과의전투",
    "팁_헬리콥터",     "팁_혼합색상",     "팁_혼합주스",       "팁_휴식",           "팁_와플매니아",
    "팁_주스매니아",   "팁_앵무새",       "팁_청개구리꼬마",
};
// The first number past the end, 5, gives "미니게임_5_", with a closing "_" that the listed words do
// not have.
constexpr std::array<std::string_view, 5> kMiniGames = {
    "미니게임_분점배달", "미니게임_주스대회", "미니게임_퀴즈", "미니게임_홈런더비", "미니게임_포운신전",
};
// Some words have a third part, which NamePart drops: 50 and 51 both give "포운신라이트", and 56 to 61
// all give "손님특성". Code that must tell these apart has to compare the whole word.
constexpr std::array<std::string_view, 63> kSettings = {
    "세팅_과일농장",
    "세팅_과일더비_환상의과일",
    "세팅_과일분류퀘스트",
    "세팅_과일분류튜터리얼",
    "세팅_구매대행_임시사용",
    "세팅_낡은배사라짐",
    "세팅_달성도",
    "세팅_대선장의전함획득",
    "세팅_대선장저택열림",
    "세팅_따르기서빙퀘스트",
    "세팅_따르기서빙튜터리얼",
    "세팅_리치섬항해도",
    "세팅_마천루분점구입가능",
    "세팅_마천루섬항해도",
    "세팅_무인도다리연결",
    "세팅_본사지원활성화",
    "세팅_분점건설가능",
    "세팅_설탕공장",
    "세팅_스핑크스섬항해도",
    "세팅_아이템개발애니",
    "세팅_얼음공장",
    "세팅_엔딩1",
    "세팅_엔딩2",
    "세팅_엔딩3",
    "세팅_엔딩4",
    "세팅_엔딩5",
    "세팅_와플과일토핑활성화",
    "세팅_와플빵굽기튜터리얼",
    "세팅_와플와플섬항해도",
    "세팅_와플장사활성화",
    "세팅_와플재료구입활성화",
    "세팅_와플정상진행",
    "세팅_와플토핑튜터리얼",
    "세팅_와플형틀변경활성화",
    "세팅_자동과일분류기_임시사용",
    "세팅_장사의기본",
    "세팅_제분소",
    "세팅_체력고갈표시",
    "세팅_초코시럽공장",
    "세팅_컵공장",
    "세팅_크림공장",
    "세팅_파란주스손님등장",
    "세팅_팩토리섬항해도",
    "세팅_포운섬항해도",
    "세팅_프라이스섬항해도",
    "세팅_해적왕느낌표",
    "세팅_해적의바다항해도",
    "세팅_혼합주스튜터리얼",
    "세팅_혼합주입기활성화",
    "세팅_환상의과일활성화",
    "세팅_포운신라이트_활성",
    "세팅_포운신라이트_비활성",
    "세팅_마천루본사오픈",
    "세팅_비밀의화원오픈",
    "세팅_엔딩컷표시",
    "세팅_엔딩컷삭제",
    "세팅_손님특성_빠른경고",
    "세팅_손님특성_주문반대",
    "세팅_손님특성_2주문_주스",
    "세팅_손님특성_무지개_주스",
    "세팅_손님특성_따라쟁이_와플",
    "세팅_손님특성_모든토핑_와플",
    "세팅_낡은배입장가능",
};
// The middle part is the character and the last part the action. Numbers 5 and 6 share the
// character "앵무새", so the name part alone does not pick an animation.
constexpr std::array<std::string_view, 12> kCharacterAnimations = {
    "동작_강바다_일기읽음",   "동작_권달수_뺨맞음", "동작_미식가_주스시식", "동작_배상무_입금확인",
    "동작_백선생_편지읽음",   "동작_앵무새_날갯짓", "동작_앵무새_모이먹기", "동작_원숭이_과일던짐",
    "동작_이박사_설계도읽음", "동작_제사장_제사",   "동작_주인공_뺨때림",   "동작_촌장_과일확인",
};
// Number 4 is "이모티콘_웃음" and 5 is "이모티콘_웃음삐질". One begins with the other, so compare whole words
// and not beginnings.
constexpr std::array<std::string_view, 6> kEmoticons = {
    "이모티콘_냉랭",   "이모티콘_놀람", "이모티콘_느낌표",
    "이모티콘_물음표", "이모티콘_웃음", "이모티콘_웃음삐질",
};
// Indexed by the script's direction code: 0 gives 180 degrees, 1 gives 90, 2 gives 270 and 3 gives
// 0.
constexpr std::array<int, 4> kDirections = {180, 90, 270, 0};

// Quest state 8 becomes "퀘스트상태_8". A negative number keeps its sign, as in "퀘스트상태_-1".
std::string Fallback(std::string_view prefix, int index, std::string_view after) {
  return fmt::format("{}{}{}", prefix, index, after);
}

// The list's length comes in as N, so the range check follows each list by itself.
template <size_t N>
std::string Word(const std::array<std::string_view, N>& words, int index, std::string_view prefix,
                 std::string_view after = "") {
  // The range is tested first because words[index] may be read only inside it. An empty entry
  // counts as no word and takes the fallback too, as does a place left unfilled at the end of an
  // array declared too long.
  if (index >= 0 && index < static_cast<int>(N) && !words[index].empty()) return std::string(words[index]);
  return Fallback(prefix, index, after);
}

}  // namespace

// The quest words are in kScriptQuests, not in the lists above.
std::string GameScriptDefine::QuestIndex(int iIndex) { return Word(kScriptQuests, iIndex, "퀘스트_"); }
std::string GameScriptDefine::ItemIndex(int iIndex) { return Word(kItems, iIndex, "아이템_"); }
// The id and the word of an item number come from two lists, kItemIds here and kItems in
// ItemIndex. They must stay in step, or a number would name one item and give another.
int GameScriptDefine::ItemIndex_ID(int iIndex) {
  return iIndex >= 0 && iIndex < static_cast<int>(kItemIds.size()) ? kItemIds[iIndex] : -1;
}
int GameScriptDefine::ItemIndexCount() { return static_cast<int>(kItemIds.size()); }
std::string GameScriptDefine::QuestState(int iIndex) { return Word(kQuestStates, iIndex, "퀘스트상태_"); }
std::string GameScriptDefine::ItemState(int iIndex) { return Word(kItemStates, iIndex, "아이템상태_"); }
std::string GameScriptDefine::ItemCategory(int iIndex) {
  return Word(kItemCategories, iIndex, "아이템분류_");
}
std::string GameScriptDefine::Popup(int iIndex) { return Word(kPopups, iIndex, "팝업창_"); }
// The number is not checked against kPopups: 3 asks for "popup_title_3", and a key that is not in
// the texts comes back as "...".
std::string GameScriptDefine::PopupTitle(int iIndex) {
  return ExcelDataManager::Get().GetGameText(fmt::format("popup_title_{}", iIndex));
}
std::string GameScriptDefine::PopupText(int iIndex) {
  return ExcelDataManager::Get().GetGameText(fmt::format("popup_text_{}", iIndex));
}
std::string GameScriptDefine::Tip(int iIndex) { return Word(kTips, iIndex, "팁_"); }
std::string GameScriptDefine::MiniGameIndex(int iIndex) { return Word(kMiniGames, iIndex, "미니게임_", "_"); }
std::string GameScriptDefine::SettingIndex(int iIndex) { return Word(kSettings, iIndex, "세팅_", "_"); }
std::string GameScriptDefine::CharacterAnimation(int iIndex) {
  return Word(kCharacterAnimations, iIndex, "동작_", "_");
}
std::string GameScriptDefine::EmoticonIndex(int iIndex) { return Word(kEmoticons, iIndex, "이모티콘_"); }
int GameScriptDefine::Direction(int iDirection) {
  // -1 cannot be mistaken for a facing, since the listed ones run from 0 to 270.
  return iDirection >= 0 && iDirection < static_cast<int>(kDirections.size()) ? kDirections[iDirection] : -1;
}

// "세팅_구매대행_임시사용" gives "구매대행", and a word without "_" gives "".
std::string GameScriptDefine::NamePart(std::string_view keyword) {
  const size_t first = keyword.find('_');
  if (first == std::string_view::npos) return "";
  const std::string_view rest = keyword.substr(first + 1);
  // Without a second "_" find returns npos, and substr then takes everything to the end.
  return std::string(rest.substr(0, rest.find('_')));
}

}  // namespace squeeze
