#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace squeeze::protocol {

// One page of the server per operation, by the short key that both sides use. The server serves each at
// "/<page>"; the game appends the page to its base address, which ends in "/".
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kPages{{
    {"1_1", "1_issue.php"},        {"1_2", "1_update.php"},       {"2_1", "2_search.php"},
    {"2_2", "2_signup.php"},       {"3_1", "3_app_login.php"},    {"3_2", "3_cheat.php"},
    {"4_1", "4_notify.php"},       {"5_1", "5_chk_gamedata.php"}, {"5_2", "5_get_gamedata.php"},
    {"5_3", "5_set_gamedata.php"}, {"6_1", "6_set_request.php"},  {"6_2", "6_set_accept.php"},
    {"6_3", "6_get_branch.php"},   {"8_1", "8_assign.php"},       {"8_2", "8_leave.php"},
    {"8_3", "8_set_alarm.php"},    {"8_4", "8_language.php"},     {"8_5", "8_reset.php"},
    {"9_1", "9_set_coupon.php"},   {"9_2", "9_set_review.php"},   {"10_1", "10_list_mail.php"},
    {"10_2", "10_del_mail.php"},   {"10_3", "10_new_mail.php"},   {"11_1", "11_purchase.php"},
}};

// The page of a key, or "" for a key that names none.
constexpr std::string_view GetPage(std::string_view key) {
  for (const auto& [name, page] : kPages)
    if (name == key) return page;
  return {};
}

}  // namespace squeeze::protocol
