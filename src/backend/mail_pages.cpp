// Mail, coupons, manager codes, the review visit and purchases.
#include <algorithm>
#include <cctype>
#include <chrono>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "backend/pages.h"
#include "protocol/errors.h"

namespace squeeze::backend {
namespace {

// A mailbox page holds at most this many; the game asks for older ones by number.
constexpr int kMailPage = 50;
// A player's first stands as a friend's manager each bring a reward of CP.
constexpr int kRewardedStands = 50;
// The amount in each stand's reward mail. ManagerAccept hands it to the store together with
// kRewardedStands, which limits how many such rewards one player gets.
constexpr int kStandReward = 10;
// Gift kinds as they stand in Gift::kind and go out to the game as gift_type. The operator's table
// in main.cpp repeats these numbers, so the two must change together.
constexpr int kCpGift = 104;
constexpr int kGoldGift = 102;
constexpr int kItemGift = 107;
// Mail types, sent as msg_type; the operator's gifts in main.cpp use type 1.
constexpr int kManagerMail = 2;
constexpr int kPurchaseMail = 3;
constexpr int kRewardMail = 4;

// Codes are folded to upper case before they are checked and looked up, so a player may type them
// in any case. The unsigned char matters: toupper is undefined for a negative char.
std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Both bounds are inclusive and count bytes. Callers check a code here before the store sees it.
bool IsCode(std::string_view text, size_t shortest, size_t longest) {
  return text.size() >= shortest && text.size() <= longest &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The name another player sees: never empty, since the game reads an empty one as a hired manager.
std::string NameOf(const Call& call, int64_t account) {
  // An account without a save gets an empty summary and so falls through to its number: account 42
  // shows as "#42".
  const SaveSummary save = call.Db().FindSave(account).value_or(SaveSummary{});
  if (!save.userName.empty()) return save.userName;
  if (!save.franchiseName.empty()) return save.franchiseName;
  return fmt::format("#{}", account);
}

// The year comes first and every part has a fixed width, so comparing two such texts as strings
// compares their times. The floor to whole seconds keeps a fraction from being printed.
std::string DayAgo() {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(
                                                 std::chrono::system_clock::now() - std::chrono::hours(24)));
}

// Numbers go out as strings, and a mail without a sender gets "0" as from_id. The date loses its
// seconds: "2030-01-31 12:34:56" becomes "2030-01-31 12:34".
Json MailJson(const MailEntry& mail, const std::string& dayAgo) {
  auto text = [](int64_t number) { return std::to_string(number); };
  return {{"msg_no", text(mail.number)},
          {"msg_type", text(mail.type)},
          {"msg_new", mail.sent > dayAgo ? "1" : "0"},
          {"from_id", mail.fromId.empty() ? "0" : mail.fromId},
          {"from_name", mail.fromName},
          {"branch_no", text(mail.branchNo)},
          {"gift_type", text(mail.gift.kind)},
          {"gift_obj", text(mail.gift.object)},
          {"gift_qty", text(mail.gift.quantity)},
          {"msg_data", mail.message},
          {"date_time", mail.sent.substr(0, 16)}};
}

// A sell point's number, nine digits such as 203002004: its island's digit in the thousands.
int64_t BranchNumber(const Call& call) {
  // The lower bound makes sure there is a thousands digit to read the island from: 203002004 has 2
  // there. The throw ends the handler, and Dispatch in server.cpp turns it into a failure reply.
  const int64_t branch = call.Integer("branch_no");
  if (branch < 1000 || branch > 999999999) throw Refused{protocol::error::kBadField};
  return branch;
}

}  // namespace

// Pages run from newer to older: an empty msg_no asks for the first page, and a number asks for
// the mails below it.
Reply ListMail(const Call& call) {
  const std::string below = call.Text("msg_no", 20);
  const Account account = call.Guard();
  // Inside the server 0 means that no number was given. A 0 the game really sent must therefore be
  // answered on its own below, or it would bring back the first page.
  const int64_t from = below.empty() ? 0 : call.Number("msg_no");
  // A number of 0 or below has nothing under it.
  if (!below.empty() && from <= 0) return Answer({{"total_cnt", "0"}, {"mail", Json::array()}});
  // Taken once, so that the whole page is judged new or old against the same moment.
  const std::string dayAgo = DayAgo();
  Json mails = Json::array();
  for (const MailEntry& mail : call.Db().ListMail(account.id, from, kMailPage))
    mails.push_back(MailJson(mail, dayAgo));
  // The count is of this page, not of the whole mailbox. Braced lists are evaluated left to right,
  // so the size is read before the array is moved away; with the entries swapped it would be "0".
  return Answer({{"total_cnt", std::to_string(mails.size())}, {"mail", std::move(mails)}});
}

// The account's id goes to the store with the number, and a false result is answered as kNoMail.
Reply DeleteMail(const Call& call) {
  const int64_t number = call.Number("msg_no");
  const Account account = call.Guard();
  if (!call.Db().DeleteMail(account.id, number)) return Failure(protocol::error::kNoMail);
  return Answer(Json::object());
}

Reply NewMail(const Call& call) {
  const Account account = call.Guard();
  return Answer({{"new_mail", call.Db().HasMail(account.id) ? "1" : "0"}});
}

// A malformed code and an unknown one get the same error. On success the gift itself is not in the
// reply: it waits in the mailbox.
Reply SetCoupon(const Call& call) {
  const std::string code = Upper(call.Text("coupon_no", 64));
  const Account account = call.Guard();
  if (!IsCode(code, 1, 12)) return Failure(protocol::error::kBadCoupon);
  switch (call.Db().UseCoupon(account.id, code, Now())) {
    case CouponUse::Unknown:
      return Failure(protocol::error::kBadCoupon);
    case CouponUse::Used:
      return Failure(protocol::error::kCouponUsed);
    case CouponUse::Mailed:
      break;
  }
  // The game tells of success only through the text of this number.
  const Json reply = {{"result", protocol::result::kDone},
                      {"err_no", std::to_string(protocol::error::kCouponSent)}};
  // Built by hand because it pairs the done result with an error number. The last argument of dump
  // writes characters beyond ASCII as escapes.
  return {std::string(protocol::result::kDone), protocol::error::kCouponSent, reply.dump(-1, ' ', true)};
}

Reply ManagerRequest(const Call& call) {
  const int64_t branch = BranchNumber(call);
  const Account account = call.Guard();
  const ServerSettings settings = call.Current();
  // Without an update address the game gets the address its own request came to, which Dispatch
  // worked out.
  return Answer({{"manager_code", call.Db().ManagerCode(account.id, branch)},
                 {"app_url", settings.updateUrl.empty() ? call.Address() : settings.updateUrl}});
}

// The code is used up in one store call, which also gets the two mails that go with it: one
// telling of the new manager, and the reward.
Reply ManagerAccept(const Call& call) {
  const std::string code = Upper(call.Text("manager_code", 64));
  const Account account = call.Guard();
  if (!IsCode(code, 6, 6)) return Failure(protocol::error::kUnknownCode);
  // Looked up beforehand, so the callback below makes no store call while UseManagerCode is still
  // running.
  const std::string name = NameOf(call, account.id);
  const MailEntry reward{.type = kRewardMail, .fromName = name, .gift = {kCpGift, 0, kStandReward}};
  // The manager mail is made by a callback because its branch number is known only once the code
  // has been found. The reward depends on nothing in the code, so it is passed ready made.
  const CodeUse use = call.Db().UseManagerCode(
      account.id, code, kRewardedStands,
      [&](const CodeUse& found) {
        return MailEntry{.type = kManagerMail,
                         .fromId = std::to_string(account.id),
                         .fromName = name,
                         .branchNo = found.branchNo};
      },
      reward);
  switch (use.outcome) {
    case CodeUse::Unknown:
      return Failure(protocol::error::kUnknownCode);
    case CodeUse::Own:
      return Failure(protocol::error::kOwnCode);
    case CodeUse::Taken:
      return Failure(protocol::error::kStandTaken);
    case CodeUse::Accepted:
      break;
  }
  // Both lookups come after the code was accepted, so the count is read with the new stand in
  // place.
  return Answer({{"requester_name", NameOf(call, use.owner)},
                 {"manager_count", std::to_string(call.Db().ManagedCount(account.id))}});
}

Reply ManagerGetBranch(const Call& call) {
  const Account account = call.Guard();
  Json branches = Json::array();
  for (const Branch& branch : call.Db().Branches(account.id))
    branches.push_back({{"no", std::to_string(branch.branchNo)}, {"nick", NameOf(call, branch.manager)}});
  return Answer({{"branch", std::move(branches)}});
}

// A purchase ends in one of two ways: the ads flag is set on the account, or the reward is mailed.
Reply Purchase(const Call& call) {
  const int64_t number = call.Number("product_no");
  const Account account = call.Guard();
  const ServerSettings settings = call.Current();
  if (!settings.purchases) return Failure(protocol::error::kPurchasesOff);
  const auto product = std::ranges::find(settings.products, number, &Product::number);
  // The CP offers are bought in the game, and the video's CP is no product at all.
  if (product == settings.products.end() || product->cpPriced || product->category == 4)
    return Failure(protocol::error::kBadField);
  // A regular product with no reward number stands for the removal of ads, so nothing is mailed.
  if (product->regular && product->rewardNo == 0) {
    call.Db().SetAdsRemoved(account.id);
    return Answer({{"ads_remove", "1"}});
  }
  // Reward type 101 is mailed as gold: type 101 with quantity 500 becomes a gift of kind 102 and
  // quantity 500. Other types keep their number and must be one of the three kinds below, or
  // nothing is posted.
  const int kind = product->rewardType == 101 ? kGoldGift : product->rewardType;
  if (kind != kGoldGift && kind != kCpGift && kind != kItemGift) return Failure(protocol::error::kBadField);
  call.Db().PostMail(account.id,
                     {.type = kPurchaseMail, .gift = {kind, product->rewardNo, product->rewardQty}});
  // This path leaves the ads flag alone, so the value Guard read still holds.
  return Answer({{"ads_remove", account.adsRemoved ? "1" : "0"}});
}

}  // namespace squeeze::backend
