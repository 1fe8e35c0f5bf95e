/*
 * Turns the rows of a language's reminder table into local notifications and remembers in the
 * settings which id each kind was given. The rows are read on creation and the channel is
 * registered at start, both before Push_All needs them. CreateNotification asks the store about
 * the remembered id and then replaces the entry or schedules a new one, which is how a kind avoids
 * piling up entries.
 */
#include "server/push/push_manager.h"

#include <charconv>

#include "core/tables/language.h"
#include "core/tables/table_reader.h"
#include "core/util/function_manager.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "shell/cash_shop/cash_shop_manager.h"

namespace squeeze {
namespace {

// The whole text has to be a number: "3600" gives 3600, while "", "3600s", " 3600" and a value too
// large for 64 bits throw TableError.
int64_t ParseSeconds(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw TableError("\"" + text + "\" is no number");
  return value;
}

}  // namespace

void PushManager::OnCreated() {
  _this = this;
  LoadLocalPushData();
  Scenes::Keep(Self());
  DeleteBadge();
}

void PushManager::OnDestroyed() {
  // The check leaves the reference alone when another instance has taken it over.
  if (_this.Get() == this) _this = {};
}

std::string PushManager::PushId() { return Settings::GetString(std::string(TokenKey)); }

std::vector<PushData> PushManager::ReadPushData(const std::string& strSuffix) {
  std::vector<PushData> rows;
  ReadJsonTable("Json/PushData" + strSuffix, "PushData", [&](const JsonRow& row) {
    rows.push_back({row.Int("Key"), ParseSeconds(row.Text("Seconds")), row.Text("Title"), row.Text("Text")});
  });
  return rows;
}

void PushManager::LoadLocalPushData() {
  _listLocalPushData = ReadPushData(std::string(JsonSuffix(FunctionManager::_gSystemLang)));
}

void PushManager::DeleteBadge() { LocalNotifications::RemoveDisplayed(); }

void PushManager::Forget() {
  for (PushChannel kind :
       {PushChannel::LOCAL_PLAY_1, PushChannel::LOCAL_PLAY_7, PushChannel::LOCAL_SPECIAL}) {
    // The id is known only from the settings, so the notification is cancelled before the setting
    // goes.
    if (const int id = Settings::GetInt(KeyOf(kind)); id != 0) LocalNotifications::Cancel(id);
    Settings::Remove(KeyOf(kind));
  }
}

void PushManager::CreateChannel() {
  NotificationChannel channel;
  channel._strId = _strChannel;
  channel._strName = "Client";
  channel._strDescription = "Local push";
  LocalNotifications::RegisterChannel(channel);
}

std::string PushManager::KeyOf(PushChannel eType) {
  switch (eType) {
    case PushChannel::LOCAL_PLAY_1:
      return "LOCAL_PLAY_1";
    case PushChannel::LOCAL_PLAY_7:
      return "LOCAL_PLAY_7";
    case PushChannel::LOCAL_SPECIAL:
      return "LOCAL_SPECIAL";
    case PushChannel::END:
      break;
  }
  return "END";
}

// The first limit with the product's number decides. Without a shop, its data, such a limit or a
// readable end time, the answer is no.
bool PushManager::FreeCpCooling() {
  const CashData* cash = CashShopManager::_this ? CashShopManager::_this->GetCashData() : nullptr;
  if (!cash) return false;
  for (const LimitTime& limit : cash->_listLimitTime) {
    if (limit._iProductNum != kFreeCpCoolDown) continue;
    const std::optional<DateTime> end = DateTime::Parse(limit._strEndTime);
    return end && FunctionManager::GetCurruntDateTime() < *end;
  }
  return false;
}

// The reminders go whatever the notice switches say: those only tell the server what to send.
void PushManager::Push_All() {
  for (const PushData& row : _listLocalPushData) {
    PushChannel kind;
    if (row._iKey == 1) {
      kind = PushChannel::LOCAL_PLAY_1;
    } else if (row._iKey == 2) {
      kind = PushChannel::LOCAL_PLAY_7;
    } else if (row._iKey == 3 && FreeCpCooling()) {
      kind = PushChannel::LOCAL_SPECIAL;
    } else {
      continue;
    }
    // The time counts from this call: a row of 3600 seconds, pushed at 10000, is due at 13600.
    CreateNotification(kind, Clock::UnixTime() + row._longSeconds, row._strContentTitle, row._strContentText);
  }
}

void PushManager::Push_Test(Language eLanguage) {
  for (const PushData& row : ReadPushData(std::string(JsonSuffix(eLanguage)))) {
    // Keys 1 to 3 equal the enumerators' values, so this check has to come before the cast; END
    // and unknown numbers never reach it.
    if (row._iKey < 1 || row._iKey > 3) continue;
    CreateNotification(static_cast<PushChannel>(row._iKey), Clock::UnixTime() + kTestSeconds,
                       row._strContentTitle, row._strContentText);
  }
}

void PushManager::CreateNotification(PushChannel eType, int64_t lFireTime, const std::string& strTitle,
                                     const std::string& strText) {
  LocalNotification notification;
  notification._strTitle = strTitle;
  notification._strText = strText;
  notification._lFireTime = lFireTime;
  const int id = Settings::GetInt(KeyOf(eType));
  // 0 means that no id is remembered, which fits the store, whose ids start at 1.
  if (id == 0) return SetData(eType, notification);
  switch (LocalNotifications::CheckStatus(id)) {
    case LocalNotifications::Status::Scheduled:
      return LocalNotifications::Replace(id, notification);
    // The displayed one is removed and a new one scheduled, so the kind does not leave two entries
    // behind.
    case LocalNotifications::Status::Delivered:
      LocalNotifications::Cancel(id);
      return SetData(eType, notification);
    // The remembered id outlives its entry, for instance after DeleteBadge has cleared it, and the
    // new id then overwrites it.
    case LocalNotifications::Status::Unknown:
      return SetData(eType, notification);
    case LocalNotifications::Status::Unavailable:
      return;
  }
}

void PushManager::SetData(PushChannel eType, const LocalNotification& notification) {
  const int id = LocalNotifications::Schedule(std::string(_strChannel), notification);
  // When nothing was kept, the old id stays. If its entry is gone, the next call finds it Unknown
  // and schedules again.
  if (id != 0) Settings::SetInt(KeyOf(eType), id);
}

}  // namespace squeeze
