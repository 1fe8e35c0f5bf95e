#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "server/services/torvane_define.h"

namespace squeeze {

// Everything that some request carries, gathered when it is sent.
struct RequestValues {
  std::string appVersion;
  std::string langCode;
  std::string platformType;  // of the account record
  std::string platformId;
  std::string profileId;  // the signed-in profile's player id
  std::string userId;
  std::string deviceId;
  std::string pushId;
  std::string pushType;
  std::string pushGame;
  std::string pushMarketing;
  std::string managerCode;
  std::string couponNo;
  std::string msgNo;
  std::string deleteMsgNo;
  std::string productNo;
  int branchNo = -1;
  Json gameData;  // the combined save object
};

struct Request {
  std::string_view page;  // the page file
  Json body;              // members in the order the server reads them
};

// The one table of what each kind sends: its page and its fields in order. Nothing for a kind that sends
// nothing.
std::optional<Request> BuildRequest(SERVER_STATE kind, const RequestValues& values);

}  // namespace squeeze
