#pragma once

#include <string_view>

namespace squeeze::protocol {

// Every reply carries "result" and "err_no", both as text.
namespace result {
inline constexpr std::string_view kFailed = "0";
inline constexpr std::string_view kDone = "1";
inline constexpr std::string_view kNoAccount = "10";    // search: no account has that identity
inline constexpr std::string_view kNoNotice = "101";    // issue: nothing to announce
inline constexpr std::string_view kOldVersion = "102";  // update: below the operator's minimum
inline constexpr std::string_view kNoSave = "104";      // the account holds no save
}  // namespace result

// The numbers of "err_no". The game shows each through its server-error table; 0 is no error.
namespace error {
inline constexpr int kNone = 0;
inline constexpr int kBadField = 2;        // a field missing, mistyped or out of range
inline constexpr int kUnknownUser = 22;    // no such user, or not from this device
inline constexpr int kProfileLinked = 23;  // the profile already belongs to another account
inline constexpr int kUnknownCode = 31;
inline constexpr int kOwnCode = 32;
inline constexpr int kStandTaken = 33;
inline constexpr int kCouponSent = 40;  // with result "1": the coupon's gift is in the mailbox
inline constexpr int kBadCoupon = 41;
inline constexpr int kCouponUsed = 42;
inline constexpr int kNoMail = 51;
inline constexpr int kPurchasesOff = 61;
inline constexpr int kStorage = 99;  // the server could not store or read
inline constexpr int kNoNotice = 101;
inline constexpr int kOldVersion = 102;
inline constexpr int kNoSave = 104;
}  // namespace error

}  // namespace squeeze::protocol
