/*
 * Keeps channels and notifications in one JSON file, with no copy in memory between calls. Each
 * query loads the whole store, and each change loads it, edits it and writes it back whole.
 * Whether a notification is scheduled or delivered is not stored: it follows from comparing its
 * fire time with the clock.
 */
#include "server/push/local_notifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"

namespace squeeze {
namespace {

// A missing or unreadable file, or one that holds no object, gives an empty store. The three
// members are checked one by one, so a damaged list does not cost the others, and callers can
// index them without looking first.
Json Load() {
  std::optional<Json> read;
  if (const std::optional<std::string> text = ReadFile(LocalNotifications::File())) read = ReadJson(*text);
  Json store = read && read->is_object() ? std::move(*read) : Json::object();
  if (!store.contains("next_id") || !store["next_id"].is_number_integer()) store["next_id"] = 1;
  if (!store.contains("channels") || !store["channels"].is_array()) store["channels"] = Json::array();
  if (!store.contains("notifications") || !store["notifications"].is_array())
    store["notifications"] = Json::array();
  return store;
}

bool Store(const Json& store) {
  if (WriteFileSafely(LocalNotifications::File(), WriteJson(store))) return true;
  LogInfo("the notifications could not be kept");
  return false;
}

Json Entry(int iId, const std::string& strChannel, const LocalNotification& n) {
  return {{"id", iId},
          {"channel", strChannel},
          {"title", n._strTitle},
          {"text", n._strText},
          {"icon", n._strSmallIcon},
          {"fire_time", n._lFireTime},
          {"auto_cancel", n._bAutoCancel}};
}

// The pointer leads into the given store: it holds only while that store lives and its list is not
// resized.
Json* Find(Json& store, int iId) {
  for (Json& entry : store["notifications"])
    if (entry.value("id", 0) == iId) return &entry;
  return nullptr;
}

// The exact second counts as due: at time 100 an entry for 100 is due and one for 101 is not. A
// missing time reads as 0 and is due.
bool Due(const Json& entry) { return entry.value("fire_time", int64_t{0}) <= Clock::UnixTime(); }

}  // namespace

Path LocalNotifications::File() { return Application::StateFolder() / kFile; }

bool LocalNotifications::HasChannel(const std::string& strId) {
  const Json store = Load();
  return std::any_of(store["channels"].begin(), store["channels"].end(),
                     [&](const Json& channel) { return channel.value("id", "") == strId; });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // A known id keeps its stored settings; new values for it are ignored.
  if (HasChannel(channel._strId)) return;
  Json store = Load();
  store["channels"].push_back({{"id", channel._strId},
                               {"name", channel._strName},
                               {"description", channel._strDescription},
                               {"importance", channel._iImportance},
                               {"bypass_dnd", channel._bBypassDoNotDisturb},
                               {"show_badge", channel._bShowBadge},
                               {"lights", channel._bLights},
                               {"vibration", channel._bVibration},
                               {"lock_screen_visibility", channel._iLockScreenVisibility}});
  Store(store);
}

int LocalNotifications::Schedule(const std::string& strChannel, const LocalNotification& notification) {
  Json store = Load();
  // The counter starts at 1 and moves past each id given out, which leaves 0 free to report a
  // failure.
  const int id = store["next_id"].get<int>();
  store["next_id"] = id + 1;
  store["notifications"].push_back(Entry(id, strChannel, notification));
  // The counter and the entry go out in one write, so a failure keeps neither.
  return Store(store) ? id : 0;
}

LocalNotifications::Status LocalNotifications::CheckStatus(int iId) {
  Json store = Load();
  const Json* entry = Find(store, iId);
  if (!entry) return Status::Unknown;
  return Due(*entry) ? Status::Delivered : Status::Scheduled;
}

// The entry is rebuilt around its old id and channel. An unknown id changes nothing and writes
// nothing.
void LocalNotifications::Replace(int iId, const LocalNotification& notification) {
  Json store = Load();
  Json* entry = Find(store, iId);
  if (!entry) return;
  *entry = Entry(iId, entry->value("channel", ""), notification);
  Store(store);
}

void LocalNotifications::Cancel(int iId) {
  Json store = Load();
  Json& list = store["notifications"];
  const size_t before = list.size();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Json& entry) { return entry.value("id", 0) == iId; }),
             list.end());
  // An unchanged size means that nothing was removed, and the file is left alone.
  if (list.size() != before) Store(store);
}

void LocalNotifications::RemoveDisplayed() {
  Json store = Load();
  Json& list = store["notifications"];
  const size_t before = list.size();
  list.erase(std::remove_if(list.begin(), list.end(), Due), list.end());
  if (list.size() != before) Store(store);
}

// Due entries that have not been cleared are included. Ids and channels are not handed out.
std::vector<LocalNotification> LocalNotifications::Pending() {
  std::vector<LocalNotification> pending;
  const Json store = Load();
  for (const Json& entry : store["notifications"]) {
    LocalNotification n;
    n._strTitle = entry.value("title", "");
    n._strText = entry.value("text", "");
    n._strSmallIcon = entry.value("icon", "");
    n._lFireTime = entry.value("fire_time", int64_t{0});
    n._bAutoCancel = entry.value("auto_cancel", true);
    pending.push_back(std::move(n));
  }
  return pending;
}

}  // namespace squeeze
