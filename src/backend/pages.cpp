/*
 * Finds the function that answers a requested page. The table pairs short page keys with handlers,
 * and FindHandler compares the file name belonging to each key with the one in the request's path.
 */
#include "backend/pages.h"

#include <array>
#include <utility>

#include "protocol/pages.h"

namespace squeeze::backend {
namespace {

// The review visit is no post: the player's browser opens it (server.cpp).
constexpr std::array<std::pair<std::string_view, Handler>, 22> kHandlers{{
    {"1_1", Issue},
    {"1_2", Update},
    {"2_1", Search},
    {"2_2", SignUp},
    {"3_1", Login},
    {"4_1", Notify},
    {"5_1", CheckGameData},
    {"5_2", GetGameData},
    {"5_3", SetGameData},
    {"8_1", Assign},
    {"8_2", Leave},
    {"8_3", SetAlarm},
    {"8_4", Language},
    {"8_5", Reset},
    {"6_1", ManagerRequest},
    {"6_2", ManagerAccept},
    {"6_3", ManagerGetBranch},
    {"9_1", SetCoupon},
    {"10_1", ListMail},
    {"10_2", DeleteMail},
    {"10_3", NewMail},
    {"11_1", Purchase},
}};

}  // namespace

// On null, Dispatch in server.cpp answers 404 without reading the body.
Handler FindHandler(std::string_view page) {
  for (const auto& [key, handler] : kHandlers)
    if (protocol::GetPage(key) == page) return handler;
  return nullptr;
}

}  // namespace squeeze::backend
