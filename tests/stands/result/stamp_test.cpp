/*
 * Checks two pure result calculations from tables: the stamp's grade and the popularity gain.
 */
#include "stands/result/stamp.h"

#include "stands/result/main_game_result.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

TEST(StampTest, TheShareOfGoodServesChoosesTheGrade) {
  struct Case {
    int cool, all, grade;
  } cases[] = {{10, 10, 0}, {0, 0, 0}, {9, 10, 1}, {7, 10, 2}, {5, 10, 3}, {49, 100, 4}, {69, 100, 3}};
  // The lower edge of a band belongs to it: 7 of 10 gives grade 2, while 69 of 100 gives 3.
  for (const Case& c : cases) EXPECT_EQ(Stamp::Grade(c.cool, c.all), c.grade) << c.cool << "/" << c.all;
}

TEST(ResultTest, ThePopularityGainNeverFallsBelowNothingAndRoundsHalfUp) {
  struct Case {
    int increased, decreased, rate, gain;
  } cases[] = {{3, 0, 50, 5}, {2, 5, 50, 0}, {10, 4, 0, 6}, {4, 0, 25, 5}};
  // The rate is a percentage on top of the difference: 3 at 50 is 4.5, which becomes 5, and 2 - 5
  // is held at 0.
  for (const Case& c : cases)
    EXPECT_EQ(MainGameResult::PopularityGain(c.increased, c.decreased, c.rate), c.gain) << c.increased;
}

}  // namespace
}  // namespace squeeze
