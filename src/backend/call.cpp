/*
 * Turns a request's raw JSON fields into checked values, and a page's result into reply text. The
 * readers build on one another: Raw finds a field, Text decodes it, and Choice and Number narrow
 * the text further. A field that fails throws Refused, so a page that reads its fields before it
 * writes to the store leaves nothing half done. Guard joins these readers to the store to tie an
 * account to its device.
 */
#include "backend/call.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "backend/digest.h"
#include "protocol/errors.h"

namespace squeeze::backend {

Reply Answer(Json members, std::string_view result) {
  Json reply = {{"result", result}, {"err_no", "0"}};
  // A member named "result" or "err_no" replaces the value set above.
  for (auto& [key, value] : members.items()) reply[key] = std::move(value);
  return {std::string(result), 0, reply.dump(-1, ' ', true)};
}

Reply Failure(int errNo) {
  const Json reply = {{"result", protocol::result::kFailed}, {"err_no", std::to_string(errNo)}};
  return {std::string(protocol::result::kFailed), errNo, reply.dump(-1, ' ', true)};
}

std::string_view Call::Raw(std::string_view name) const {
  // The first of two fields with the same name wins. Names are compared as they were sent, so a
  // key written with escapes does not match.
  const auto field = std::ranges::find(_fields, name, &Member::key);
  if (field == _fields.end()) throw Refused{protocol::error::kBadField};
  return field->raw;
}

std::string Call::Text(std::string_view name, size_t longest) const {
  const std::string_view raw = Raw(name);
  if (!raw.starts_with('"')) throw Refused{protocol::error::kBadField};
  // The reader checked it as a JSON string already.
  std::string text;
  try {
    text = Json::parse(raw).get<std::string>();
  } catch (const Json::exception&) {
    throw Refused{protocol::error::kBadField};  // such as a lone surrogate
  }
  if (text.size() > longest || text.find('\0') != std::string::npos)
    throw Refused{protocol::error::kBadField};
  return text;
}

std::string Call::Choice(std::string_view name, std::initializer_list<std::string_view> choices) const {
  std::string text = Text(name);
  if (std::ranges::find(choices, text) == choices.end()) throw Refused{protocol::error::kBadField};
  return text;
}

int64_t Call::Number(std::string_view name, bool mayBeNegative) const {
  // Twenty characters hold the longest int64_t, -9223372036854775808, sign included.
  const std::string text = Text(name, 20);
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that is not a digit, so "12a" fails on stop != end,
  // and a number too large fails on error. Leading zeros pass: "007" is 7.
  if (text.empty() || error != std::errc{} || stop != end || (number < 0 && !mayBeNegative) ||
      text.front() == '+')
    throw Refused{protocol::error::kBadField};
  return number;
}

int64_t Call::Integer(std::string_view name) const {
  const std::string_view raw = Raw(name);
  int64_t number = 0;
  const auto [stop, error] = std::from_chars(raw.data(), raw.data() + raw.size(), number);
  // The whole raw value must be used up, so 1.0 and 1e3 are refused although they are valid JSON,
  // as is a quoted "5".
  if (raw.empty() || error != std::errc{} || stop != raw.data() + raw.size())
    throw Refused{protocol::error::kBadField};
  return number;
}

int64_t Call::UserId() const {
  const int64_t id = Number("user_id");
  if (id <= 0) throw Refused{protocol::error::kBadField};
  return id;
}

std::string Call::DeviceHash(std::string_view deviceId) const {
  // The label keeps a device hash apart from a platform hash of the same id. Stored hashes match
  // only while the salt and this layout stay as they are.
  return Sha256Hex(_store.Salt() + "\ndevice\n" + std::string(deviceId));
}

std::string Call::PlatformHash(std::string_view type, std::string_view platformId) const {
  return Sha256Hex(_store.Salt() + "\nplatform\n" + std::string(type) + "\n" + std::string(platformId));
}

Account Call::Guard(bool bind) const {
  const int64_t id = UserId();
  const std::string device = DeviceHash(Text("device_id"));
  std::optional<Account> account = _store.FindAccount(id);
  // An unknown account and a wrong device give the same error, so the caller cannot tell which it
  // was.
  if (!account) throw Refused{protocol::error::kUnknownUser};
  if (account->deviceHash.empty() && bind) {
    _store.BindDevice(id, device);
    // Read again, so that the check below compares with what the store now holds.
    account = _store.FindAccount(id);
    if (!account) throw Refused{protocol::error::kUnknownUser};
  }
  // An account not yet bound has an empty hash, which equals no digest, so without bind it is
  // refused here.
  if (account->deviceHash != device) throw Refused{protocol::error::kUnknownUser};
  return *account;
}

ServerSettings Call::Current() const {
  // Works on a copy: the settings from start-up stay as the fallback for what the operator has not
  // set.
  ServerSettings settings = _settings;
  auto overlay = [this](std::string_view key, std::string& value) {
    if (std::string set = _store.OperatorValue(key); !set.empty()) value = std::move(set);
  };
  overlay(operator_key::kMinimumVersion, settings.minimumVersion);
  overlay(operator_key::kUpdateUrl, settings.updateUrl);
  overlay(operator_key::kReviewUrl, settings.reviewUrl);
  // Any value other than "on" turns purchases off, and an empty one leaves the setting alone.
  if (const std::string purchases = _store.OperatorValue(operator_key::kPurchases); !purchases.empty())
    settings.purchases = purchases == "on";
  return settings;
}

std::string Now() {
  // Rounded down to whole seconds, as %S would otherwise print a fraction.
  return fmt::format("{:%Y-%m-%d %H:%M:%S}",
                     std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

// Compares part by part as numbers, giving -1, 0 or 1: "1.10" is above "1.9", because 10 is above
// 9. A missing part counts as 0, so "1.2" equals "1.2.0", and so does a part that is not a whole
// number, such as "3b".
int CompareVersions(std::string_view a, std::string_view b) {
  auto part = [](std::string_view& text) {
    const size_t dot = text.find('.');
    const std::string_view piece = text.substr(0, dot);
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    return error == std::errc{} && end == piece.data() + piece.size() ? number : 0;
  };
  while (!a.empty() || !b.empty()) {
    const int64_t left = part(a), right = part(b);
    if (left != right) return left < right ? -1 : 1;
  }
  return 0;
}

}  // namespace squeeze::backend
