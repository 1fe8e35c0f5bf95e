#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace squeeze {

// What the game asks the device to show later: a title, a text and when.
struct LocalNotification {
  std::string _strTitle;
  std::string _strText;
  std::string _strSmallIcon = "ic_notification_01";
  // Unix seconds of the device's clock.
  int64_t _lFireTime = 0;
  // Dismissed when tapped.
  bool _bAutoCancel = true;
};

// A channel that notifications are filed under, as the device lists them in its settings.
struct NotificationChannel {
  std::string _strId;
  std::string _strName;
  std::string _strDescription;
  int _iImportance = 3;
  bool _bBypassDoNotDisturb = true;
  bool _bShowBadge = true;
  bool _bLights = false;
  bool _bVibration = false;
  int _iLockScreenVisibility = 0;
};

// The device's store of local notifications: a file of the state folder that the game writes and the platform
// reads. A notification is scheduled until its time, and displayed from then on until it is cleared.
class LocalNotifications {
 public:
  static constexpr std::string_view kFile = "notifications.json";
  enum class Status { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

  static Path File();

  static bool HasChannel(const std::string& strId);
  static void RegisterChannel(const NotificationChannel& channel);
  // The new notification's id, above 0; 0 when it could not be kept.
  static int Schedule(const std::string& strChannel, const LocalNotification& notification);
  static Status CheckStatus(int iId);
  // A scheduled one takes the new text and time, and keeps its id.
  static void Replace(int iId, const LocalNotification& notification);
  static void Cancel(int iId);
  // Clears every notification whose time has come.
  static void RemoveDisplayed();
  // What is kept, in the order it was scheduled.
  static std::vector<LocalNotification> Pending();
};

}  // namespace squeeze
