#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backend/json_text.h"
#include "backend/settings.h"
#include "backend/store.h"

namespace squeeze::backend {

using Json = nlohmann::ordered_json;

// A reply's JSON text, with its result and error number kept apart for the log.
struct Reply {
  std::string result;
  int errNo = 0;
  std::string json;
};

// Success, or a page's own result code, with "err_no" "0" and the members after the two.
Reply Answer(Json members, std::string_view result = "1");
// A failure: result "0" and the error's number.
Reply Failure(int errNo);

// Thrown by the field readers and the guard: the page answers Failure(errNo) and changes nothing.
struct Refused {
  int errNo;
};

// Now, in UTC, as the game's clock reads it: "YYYY-MM-DD HH:MM:SS".
std::string Now();

// One request to one page: its fields, the store and the server's settings.
class Call {
 public:
  Call(Store& store, const ServerSettings& settings, std::vector<Member> fields, std::string address)
      : _store(store), _settings(settings), _fields(std::move(fields)), _address(std::move(address)) {}

  Store& Db() const { return _store; }
  const ServerSettings& Settings() const { return _settings; }
  // The settings as they stand now: the command line's, with what the operator has set since.
  ServerSettings Current() const;
  // The address the request came to, such as "http://127.0.0.1:8000/".
  const std::string& Address() const { return _address; }

  // The raw JSON of a field; refused with error 2 when it is missing.
  std::string_view Raw(std::string_view name) const;
  // A text field of at most `longest` bytes, its escapes resolved; a number or anything else is refused.
  std::string Text(std::string_view name, size_t longest = 128) const;
  // A text field that must be one of the choices.
  std::string Choice(std::string_view name, std::initializer_list<std::string_view> choices) const;
  // A text field of decimal digits, optionally signed.
  int64_t Number(std::string_view name, bool mayBeNegative = false) const;
  // A field that is a JSON number, a whole one.
  int64_t Integer(std::string_view name) const;
  // "user_id": a positive decimal number.
  int64_t UserId() const;

  // Salted hashes, the only form in which the server keeps the ids that unlock an account.
  std::string DeviceHash(std::string_view deviceId) const;
  std::string PlatformHash(std::string_view type, std::string_view platformId) const;

  // The account-and-device guard: the account of "user_id", when "device_id" is the device it is bound
  // to; error 22 otherwise. A profile account not yet bound is bound by its first login (`bind`).
  Account Guard(bool bind = false) const;

 private:
  Store& _store;
  const ServerSettings& _settings;
  std::vector<Member> _fields;
  std::string _address;
};

}  // namespace squeeze::backend
