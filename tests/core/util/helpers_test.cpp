/*
 * Checks small shared helpers against fixed inputs and answers: number masking, rounding and
 * formatting, dates, text marks, angles, the level table and the folder lock. Pure functions run
 * as plain tests. The weighted choice, the game clock and the shake run on EngineTest, and the
 * last two use its Step and Wait to move time on.
 */
#include "core/tables/game_data_define.h"
#include "core/util/function_manager.h"
#include "core/util/utility.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

// A masked counter must differ from the real one and come back unchanged, also for zero, a
// negative and 1999999999, which is close to the top of a 32-bit int.
TEST(FunctionManager, MasksWithAValueThatHidesEveryCounter) {
  for (const int value : {0, 1, 350, -5, 1999999999}) {
    EXPECT_NE(FunctionManager::EncryptInt(value), value);
    EXPECT_EQ(FunctionManager::DecryptInt(FunctionManager::EncryptInt(value)), value);
  }
}

// NaN must give 0 by a rule of its own, since casting it straight to int is undefined.
TEST(FunctionManager, RoundsHalfAwayFromZero) {
  const std::pair<float, int> cases[] = {{2.5f, 3},  {-2.5f, -3}, {2.49f, 2},        {0.0f, 0},
                                         {-0.4f, 0}, {7.0f, 7},   {std::nanf(""), 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(FunctionManager::MyRound(value), rounded) << value;
}

// Groups are counted from the right and the sign stays out of the count: -1234567 has seven digits
// and gives -1,234,567.
TEST(FunctionManager, GroupsDigitsInThrees) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234567, "-1,234,567"}, {1999999999, "1,999,999,999"}};
  for (const auto& [value, shown] : cases) EXPECT_EQ(FunctionManager::FormatN0(value), shown);
}

TEST_F(EngineTest, AWeightedChoiceFollowsItsWeights) {
  const float weights[] = {1, 1, 2};
  int last = 0;
  // Index 2 has weight 2 out of 4, so about 1000 of 2000 draws. The margin of 100 is over four
  // standard deviations of about 22, so chance alone will hardly fail this.
  for (int i = 0; i < 2000; ++i) last += FunctionManager::Choose(weights) == 2 ? 1 : 0;
  EXPECT_NEAR(last, 1000, 100);
  const float none[] = {0, 0, 0};
  // With no weight to go by, the last index comes back; with no entries at all, -1.
  EXPECT_EQ(FunctionManager::Choose(none), 2);
  EXPECT_EQ(FunctionManager::Choose({}), -1);
}

TEST(DateTime, HasOneTextFormBothWays) {
  const DateTime moment = DateTime::From(2026, 2, 28, 23, 5, 9);
  EXPECT_EQ(moment.Text(), "2026-02-28 23:05:09");
  // Parse gives an optional, and an empty one never equals a DateTime, so this also shows that the
  // text was accepted.
  EXPECT_EQ(DateTime::Parse(moment.Text()), moment);
  // The first and the last days that the form can write, such as an unset clock's.
  for (const char* edge : {"0001-01-01 00:00:00", "9999-12-31 23:59:59"})
    EXPECT_EQ(DateTime::Parse(edge)->Text(), edge);
  // Parsing is strict about the form and the calendar: 30 February and hour 24 are refused, not
  // carried over into the next day.
  for (const char* bad :
       {"", "2026-02-30 00:00:00", "2026-02-28T23:05:09", "2026-02-28 24:00:00", "2026-2-28"})
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
}

TEST(FunctionManager, WritesTimeSpans) {
  const char* start = "2026-01-01 00:00:00";
  // The span is 1 day, 2 hours, 3 minutes and 4 seconds. Format 0 folds the day into the hours, 24
  // + 2 = 26; format 1 shows minutes and seconds and drops the hours.
  EXPECT_EQ(FunctionManager::GetRemainTime(start, "2026-01-02 02:03:04", 0), "26:03:04");
  EXPECT_EQ(FunctionManager::GetRemainTime(start, "2026-01-02 02:03:04", 1), "03:04");
  EXPECT_EQ(FunctionManager::GetRemainTime(start, "2026-01-02 02:03:04", 3), "");
  // True when the first time is strictly later than the second; equal times give false.
  EXPECT_FALSE(FunctionManager::GetTimeCompare(start, start));
  EXPECT_TRUE(FunctionManager::GetTimeCompare(start, "2025-12-31 23:59:59"));
}

TEST_F(EngineTest, TheGameClockFollowsTheServerNotTheDevice) {
  FunctionManager::TimerStart("2026-05-01 10:00:00");
  // Sends the device's clock back to 1970 once the timer runs. The game clock must still show its
  // start plus the two seconds waited.
  Clock::SetUnixTime(0);
  Wait(2);
  EXPECT_EQ(FunctionManager::GetCurruntDateTime().Text(), "2026-05-01 10:00:02");
}

TEST_F(EngineTest, AShakeEndsWhereItBegan) {
  Object& box = Root().AddChild("box", {1, 2, 3});
  int finished = 0;
  FunctionManager::ShakeObject(box, 0.5f, 0.2f, {this, [&] { ++finished; }});
  Step();
  EXPECT_GT(glm::distance(box.LocalPosition(), Vec3(1, 2, 3)), 0.0f);
  EXPECT_LE(glm::distance(box.LocalPosition(), Vec3(1, 2, 3)), 0.2f);
  Wait(1);
  // Compared exactly, so the shake has to put the saved position back; undoing its offsets could
  // leave a rounding error.
  EXPECT_EQ(box.LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(finished, 1);

  FunctionManager::ShakeObject(box, 5, 0.2f, {this, [&] { ++finished; }});
  Step(3);
  // Stopping a five-second shake early also puts the box back and runs its callback.
  FunctionManager::StopShake();
  Step(2);
  EXPECT_EQ(box.LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(finished, 2);

  // A shake of no length does not run its callback, so the count stays at 2.
  FunctionManager::ShakeObject(box, 0, 0.2f, {this, [&] { ++finished; }});
  Wait(0.5f);
  EXPECT_EQ(finished, 2);
}

TEST(FunctionManager, NamesFolderAndSuffixByLanguage) {
  EXPECT_EQ(FunctionManager::GetScriptFolderName(Language::Korean), "Script");
  EXPECT_EQ(FunctionManager::GetScriptFolderName(Language::TraditionalChinese), "Script_ch-trad");
  EXPECT_EQ(FunctionManager::GetLocalizationFileName(Language::English), "_en");
  EXPECT_EQ(FunctionManager::GetLanguageToString_Server(Language::SimplifiedChinese), "zh-hans");
}

TEST(Utility, ConvertsTheMarkUpInEachPalette) {
  struct Case {
    std::string converted, expected;
  };
  // A mark is a less-than sign and a letter. Text ahead of the first mark is dropped, so "lost"
  // vanishes, and some letters drop their own text, as e does with "Gone". ConvertTextColor goes
  // the other way, from paired tags to marks: plain text opens with d, and a closing tag ends the
  // mark and opens d again for what follows.
  const Case cases[] = {
      {Utility::ConvertTextMark("<rAB<>C", false), "[ffae00]AB[-]C"},
      {Utility::ConvertTextMark("no marks", true), ""},
      {Utility::ConvertTextMark("lost<dkept", true), "[ffffff]kept"},
      {Utility::ConvertTextMark("<cA", true), "[ffffff]A"},
      {Utility::ConvertTextMark("<cA", false), "[ffce00]A"},
      {Utility::ConvertTextMark("<eGone<gA", false), "[5bff33]A"},
      {Utility::ConvertTextMarkNone("<dA<cB<nC"), "A\nC"},
      {Utility::ConvertTextMarkWantColor("<dA", false, 7), "[000000]A"},
      {Utility::ConvertTextMarkWantColor("<dA", false, -1), "[000000]A"},
      {Utility::ConvertTextMarkWantColor("<dA", false, 1), "[4b3f2e]A"},
      {Utility::ConvertTextMarkWantColor("<uA", true, 0), "[ffffff]A"},
      {Utility::ConvertTextMarkToast("<bA<uB<yC"), "[45cdff]A[ffe400]C"},
      {Utility::ConvertTextColor("A<r>B</r>C"), "<dA<rB<><dC<>"},
      {Utility::ConvertTextColor("A<q>B"), "<dA<>"},
      {Utility::ConvertTextColor("A</r><g>B"), "<dA<><d<gB<>"},
      {Utility::ConvertTextColor("plain"), "<dplain<>"},
  };
  for (const Case& test : cases) EXPECT_EQ(test.converted, test.expected);
}

TEST(Utility, AnglesTurnClockwiseFromUp) {
  const std::pair<Vec2, float> cases[] = {{{1, 0}, 90}, {{0, 1}, 0}, {{-1, 0}, 270}, {{0, -1}, 180}};
  // Left gives 270 and not -90, so callers get no negative angle for it.
  for (const auto& [to, angle] : cases) EXPECT_NEAR(Utility::GetAngle({0, 0}, to), angle, 1e-4f);
}

TEST(GameDataDefine, LevelsFollowTheirRule) {
  const auto& levels = GameDataDefine::_listLevel;
  const std::pair<int, int> checkpoints[] = {{0, 0},       {1, 30},       {2, 66},        {10, 779},
                                             {20, 2942},   {30, 6216},    {50, 16527},    {95, 80786},
                                             {100, 94700}, {150, 437409}, {199, 1883116}, {200, 1939807}};
  for (const auto& [entry, experience] : checkpoints) EXPECT_EQ(levels[entry], experience) << entry;
  EXPECT_EQ(GameDataDefine::GetIslandIndex("마천루섬"), 8);
  // Island names must match exactly: a trailing space is not forgiven, unlike in the item lookup
  // by name.
  EXPECT_EQ(GameDataDefine::GetIslandIndex("마천루섬 "), -1);
  EXPECT_EQ(GameDataDefine::GetIslandIndex(""), -1);
}

TEST(FolderLock, KeepsAFolderForOneHolder) {
  TemporaryFolder folder;
  std::unique_ptr<FolderLock> first = FolderLock::Take(folder.Get());
  ASSERT_TRUE(first);
  // Refused even within the same process while the first lock is held. Destroying that lock, as
  // reset does, frees the folder.
  EXPECT_FALSE(FolderLock::Take(folder.Get()));
  first.reset();
  EXPECT_TRUE(FolderLock::Take(folder.Get()));
}

}  // namespace
}  // namespace squeeze
