#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "core/tables/language.h"
#include "engine/scene/component.h"
#include "server/push/local_notifications.h"

namespace squeeze {

// The kinds of reminder; each has at most one pending at a time.
enum class PushChannel { LOCAL_PLAY_1 = 1, LOCAL_PLAY_7 = 2, LOCAL_SPECIAL = 3, END = 4 };

// The game's reminders: when the application quits it leaves, in the device's store of local notifications,
// one to come back after a day, one after a week, and one when the free CP's cool-down is over. No remote
// push service serves the game, so no token ever arrives and the server hears an empty one.
class PushManager : public Component {
 public:
  static inline Ref<PushManager> _this;
  static constexpr std::string_view _strChannel = "Test_Id";
  static constexpr std::string_view TokenKey = "TOKEN";
  // The cool-down of the main menu's free CP, whose end the special reminder waits for.
  static constexpr int kFreeCpCoolDown = 109014;

  // The token of a remote push service, or "" while there is none.
  static std::string PushId();
  // The account's id, which this platform has no use for.
  void SetUserId(const std::string&) {}

  void LoadLocalPushData();
  // Clears the game's notifications that are on display.
  void DeleteBadge();
  void CreateChannel();
  // Leaves the reminders in the store: called as the application quits.
  void Push_All();
  // A developer's check of the store: the language's reminders 1 to 3, due in ten seconds, the special one
  // without waiting for its cool-down.
  void Push_Test(Language eLanguage);
  static constexpr int64_t kTestSeconds = 10;
  void CreateNotification(PushChannel eType, int64_t lFireTime, const std::string& strTitle,
                          const std::string& strText);
  void SetData(PushChannel eType, const LocalNotification& notification);

  // Withdrawal: every reminder of the game goes, with the store's record of them.
  static void Forget();
  // The reminder table of a language's suffix, as read.
  static std::vector<PushData> ReadPushData(const std::string& strSuffix);
  // The settings store's name for a kind.
  static std::string KeyOf(PushChannel eType);

  std::vector<PushData> _listLocalPushData;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnStart() override { CreateChannel(); }
  // The free CP's cool-down runs on by the game clock.
  static bool FreeCpCooling();
};

}  // namespace squeeze
