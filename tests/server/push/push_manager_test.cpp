/*
 * Checks which local reminders are pending after the player leaves the game and after a return.
 * Push_All stands for leaving and DeleteBadge for coming back. Two clocks matter: the device's
 * Unix time sets when a reminder fires, while the game clock decides whether a cool-down still
 * runs. The tests move the device's time by hand and read the pending list, and the last one reads
 * the reminder rows of each language.
 */
#include "server/push/push_manager.h"

#include "core/save/save_test.h"
#include "core/util/function_manager.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings.h"

namespace squeeze {
namespace {

// A new game with its cash-shop record, the game clock at ten, and the reminders of three kinds and one
// that the game does not know.
class PushTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    FunctionManager::TimerStart("2026-05-01 10:00:00");
    Clock::SetUnixTime(kNow);
    push = &Root().AddChild("push").Add<PushManager>();
    Step();
    // Each row holds the kind, the delay in seconds, the title and the text.
    push->_listLocalPushData = {{1, 60, "day", "a day"},
                                {2, 600, "week", "a week"},
                                {3, 30, "cp", "free CP"},
                                {4, 10, "four", "never"}};
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const LocalNotification& n : LocalNotifications::Pending()) titles.push_back(n._strTitle);
    return titles;
  }

  static constexpr int64_t kNow = 1'800'000'000;
  PushManager* push = nullptr;
};

TEST_F(PushTest, LeavingTwiceMovesEachPendingReminderToTheLaterTime) {
  push->Push_All();
  EXPECT_THAT(Titles(), testing::ElementsAre("day", "week"));
  // The day reminder moves from 60 to 80 seconds after kNow and the week one from 600 to 620; they
  // are moved, not doubled.
  Clock::SetUnixTime(kNow + 20);
  push->Push_All();
  const std::vector<LocalNotification> pending = LocalNotifications::Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0]._lFireTime, kNow + 20 + 60);
  EXPECT_EQ(pending[1]._lFireTime, kNow + 20 + 600);

  // Once a reminder has shown, the next leave schedules a fresh one, and coming back clears the shown one.
  Clock::SetUnixTime(kNow + 200);
  push->Push_All();
  EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
  Clock::SetUnixTime(kNow + 200 + 61);
  push->DeleteBadge();
  EXPECT_THAT(Titles(), testing::ElementsAre("week"));
}

TEST_F(PushTest, TheFreeCpReminderWaitsOnlyForACoolDownThatRunsByTheGameClock) {
  // A reference into the cash-shop record, so that the changes below reach the data Push_All goes
  // by.
  std::vector<LimitTime>& offers = cash->GetCashData()->_listLimitTime;
  // Ended one second before the game clock's 10:00:00, so there is nothing to wait for and no
  // reminder.
  offers.push_back({PushManager::kFreeCpCoolDown, 4, 1, "2026-05-01 06:00:00", "2026-05-01 09:59:59"});
  push->Push_All();
  EXPECT_THAT(Titles(), testing::Not(testing::Contains("cp")));
  offers.back()._strEndTime = "2026-05-01 13:00:00";
  push->Push_All();
  EXPECT_THAT(Titles(), testing::Contains("cp"));
  EXPECT_NE(Settings::GetInt(PushManager::KeyOf(PushChannel::LOCAL_SPECIAL)), 0);
  // Kind 4 is skipped although its delay is the shortest.
  EXPECT_THAT(Titles(), testing::Not(testing::Contains("four")));
}

TEST_F(PushTest, NoRemoteServiceGivesTheServerAnEmptyTokenAndWithdrawalLeavesNoReminder) {
  EXPECT_EQ(PushManager::PushId(), "");
  push->Push_All();
  PushManager::Forget();
  EXPECT_TRUE(LocalNotifications::Pending().empty());
  // Forget also removes the stored setting of the channel, not just the pending reminder.
  EXPECT_FALSE(Settings::Has(PushManager::KeyOf(PushChannel::LOCAL_PLAY_1)));
  // A later leave starts afresh.
  push->Push_All();
  EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
}

// Every language has its three reminders.
TEST_F(PushTest, EachLanguageShipsTheThreeReminders) {
  for (Language language : kLanguages) {
    const std::vector<PushData> rows = PushManager::ReadPushData(std::string(JsonSuffix(language)));
    std::vector<int> keys;
    for (const PushData& row : rows) {
      keys.push_back(row._iKey);
      EXPECT_GT(row._longSeconds, 0);
      EXPECT_FALSE(row._strContentTitle.empty());
      EXPECT_FALSE(row._strContentText.empty());
    }
    // The order of the rows is free, but a missing, repeated or extra kind fails.
    EXPECT_THAT(keys, testing::UnorderedElementsAre(1, 2, 3)) << CodeOf(language);
  }
}

}  // namespace
}  // namespace squeeze
