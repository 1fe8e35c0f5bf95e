#pragma once

#include <array>
#include <string_view>
#include <utility>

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

// Hand-overs name their script by a file index, which this table turns into its number; -1 is the opening
// of a new game.
inline constexpr std::array<std::pair<int, int>, 73> kScriptFileIndex = {
    {{-1, 2110}, {0, 3152},  {1, 3492},  {2, 3012},  {3, 3462},  {4, 3602},  {6, 4032},  {7, 3132},
     {8, 4022},  {9, 4032},  {10, 3842}, {11, 3772}, {12, 3774}, {13, 3812}, {14, 3814}, {15, 3832},
     {17, 3452}, {18, 3022}, {19, 3502}, {20, 3532}, {21, 3032}, {22, 3312}, {23, 3412}, {24, 3482},
     {25, 4012}, {26, 4032}, {27, 4052}, {28, 3852}, {29, 3142}, {30, 3422}, {31, 4012}, {32, 4022},
     {33, 4032}, {34, 4042}, {35, 3372}, {36, 3472}, {37, 3442}, {38, 3542}, {39, 3512}, {40, 3252},
     {41, 3322}, {42, 3122}, {43, 2120}, {44, 2130}, {45, 2210}, {46, 2220}, {48, 2410}, {49, 2510},
     {50, 2610}, {51, 3872}, {52, 3112}, {53, 3402}, {54, 3862}, {55, 3522}, {56, 4012}, {57, 4022},
     {58, 4032}, {59, 4042}, {60, 4012}, {61, 4032}, {62, 4052}, {63, 4012}, {64, 4022}, {65, 4032},
     {67, 3582}, {68, 3592}, {69, 3552}, {70, 4022}, {71, 4032}, {72, 3182}, {73, 3192}, {74, 3514},
     {75, 3606}}};

// The items that scripts name by number: the script item index is the place in this list.
inline constexpr std::array<int, 129> kScriptItemIds = {
    107003002,  // 2구주스주입기
    107003003,  // 3구주스주입기
    107001030,  // 간호사지원서
    107001017,  // 강철조각
    107029007,  // 갤럭시컵
    107001020,  // 고대동전
    107007003,  // 고속와플토핑기
    107005003,  // 고속와플팬
    107022001,  // 과일믹서
    107024001,  // 구매대행
    107001011,  // 구아바열매
    107001032,  // 그림
    107001040,  // 기증받은책
    107029004,  // 내셔널컵
    107001026,  // 대선장의유품
    107001036,  // 대선장의일기
    107012003,  // 대용량재료통
    107002003,  // 대형과일분류기
    107021003,  // 대형아이템가방
    107015002,  // 대형와플보관통
    107006003,  // 대형와플진열대
    107013002,  // 대형원액냉장고
    107004003,  // 대형주스펌프
    107001004,  // 대회초대장
    107028001,  // 고객모집
    107029002,  // 동네컵
    107001008,  // 럭키퍼즐열쇠
    107011002,  // 레드카펫
    107029001,  // 루키컵
    107030006,  // 리치섬항해도
    107001023,  // 리치오일
    107030007,  // 마천루섬항해도
    107001050,  // 마천루직원카드
    107001038,  // 목격자의증언
    107001005,  // 몽키바나나
    107001002,  // 미네랄스톤
    107001010,  // 바나나
    107001028,  // 밧줄
    107001006,  // 배달주문서
    107001029,  // 본사지원
    107001019,  // 사막의비료
    107001009,  // 산딸기
    107015001,  // 소형와플보관통
    107006001,  // 소형와플진열대
    107013001,  // 소형원액냉장고
    107001042,  // 스멜두리안
    107030005,  // 스핑크스섬항해도
    107001007,  // 스핑크스의눈물
    107001013,  // 신선한토양
    107029008,  // 벰트라컵
    107029005,  // 아시안컵
    107029003,  // 아일랜드컵
    107001014,  // 야생호밀
    107010001,  // (no keyword)
    107030002,  // 와플와플섬항해도
    107023001,  // 와플주문표시기
    107001021,  // 와플파우더
    107029006,  // 월드컵
    107001018,  // 유체금속
    107001031,  // 이력서
    107001043,  // 잉크시약
    107025001,  // 자동과일분류기
    107027001,  // 자동와플팬
    107026001,  // 자동주스주입기
    107019001,  // 장거리엔진
    107007001,  // 저속와플토핑기
    107005001,  // 저속와플팬
    107001012,  // 젊음의묘약
    107008001,  // 제빙기
    107001001,  // 주석조각
    107016001,  // 주스혼합기
    107001022,  // 주얼리결정
    107007002,  // 중속와플토핑기
    107005002,  // 중속와플팬
    107012002,  // 중용량재료통
    107002002,  // 중형과일분류기
    107006002,  // 중형와플진열대
    107004002,  // 중형주스펌프
    107007004,  // 초고속와플토핑기
    107001035,  // 촌장님의편지
    107001033,  // 추천서
    107001015,  // 치타2달걀
    107001016,  // 치타3달걀
    107014003,  // 터보풀무
    107001027,  // 통나무
    107012004,  // 특대용량재료통
    107021004,  // 특대형아이템가방
    107011001,  // 파라솔
    107030003,  // 팩토리섬항해도
    107030004,  // 포운섬항해도
    107001047,  // 포운신의계시
    107001044,  // 품질인증서
    107030001,  // 프라이스섬항해도
    107001003,  // 플로랄허브
    107020001,  // 항해레이더
    107001037,  // 해바라기씨앗
    107001046,  // 해설서2
    107001034,  // 해적왕의보물
    107030008,  // 해적의바다항해도
    107017001,  // 형틀교체기
    107001025,  // 형틀교체기설계도
    107009002,  // 화단
    107001041,  // 환상의과일
    107001048,  // 환상의과일씨앗
    107001049,  // 환상의주스샘플
    107001039,  // 후르츠섬연대기
    107001051,  // 흑설탕비법
    107001047,  // 포운신의종이
    107001015,  // 유기농달걀
    107009001,  // 화분
    107009003,  // 미니어쳐정원
    107010001,  // 미니스피커
    107010002,  // 오디오스피커
    107010003,  // 하이파이스피커
    107011001,  // 웰컴러그
    107011003,  // 쿠션타일
    107032001,  // 소용량원액통
    107032002,  // 중용량원액통
    107032003,  // 대용량원액통
    107032004,  // 특대용량원액통
    107001052,  // 항해도조각
    107001016,  // 유기농타조알
    107018001,  // 헬리콥터
    107001024,  // 동력발생장치
    107033001,  // 착즙기
    107034001,  // 오가닉주스인증
    107035001,  // 견과류첨가
    107036001,  // 오가닉와플인증
    107001045,  // 해설서
};

}  // namespace squeeze
