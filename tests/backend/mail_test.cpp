/*
 * Tests the pages for mail, coupons, stand managers, purchases and notices over HTTP, while a
 * second Store on the same database plays the operator. What a test writes through that store must
 * show in the running server's next replies, without a restart. Player makes an account with a
 * name, and As builds requests in its name. Gifts from coupons, managers and purchases all arrive
 * as mail, so those tests look for their effect in the mail list.
 */
#include "backend/store.h"
#include "backend_fixture.h"

namespace squeeze::backend {
namespace {

class MailPagesTest : public BackendTest {
 protected:
  // A guest with a save, so that the others see a name.
  std::string Player(const std::string& device, const std::string& name) {
    const std::string id = SignUpGuest(device);
    // The name travels with an upload, so an account that never uploads stays nameless. The save
    // itself does not matter here, and an empty save0 will do.
    Json upload = Upload(id, device, {{"save0", Json::object()}});
    upload["user_name"] = name;
    EXPECT_EQ(Send("5_set_gamedata.php", upload)["result"], "1");
    return id;
  }
  // Extra fields are set after the identity, so one called user_id or device_id would replace it.
  Json As(const std::string& id, const std::string& device, Json fields = Json::object()) {
    Json request = {{"user_id", id}, {"device_id", device}};
    for (auto& [key, value] : fields.items()) request[key] = value;
    return request;
  }
  // Usable only from SetUp on; before that the store is empty.
  Store& Db() { return *store; }

  // The fixture's constructor has started the server on this folder by now, so both have the
  // database open from here on.
  void SetUp() override { store.emplace(folder.Get() / Server::kDatabase); }
  // As a member of the derived class it is destroyed before the server and the folder, so the
  // database is closed before its folder goes.
  std::optional<Store> store;
};

TEST_F(MailPagesTest, AMailIsListedUntilItsOwnerDeletesItOnce) {
  const std::string mina = Player("device-m", "Mina"), joon = Player("device-j", "Joon");
  for (int quantity : {100, 200, 300})
    Db().PostMail(std::stoll(mina), {.type = 1, .gift = {102, 0, quantity}, .message = "Hi [ff0000]you"});
  const Json me = As(mina, "device-m");
  EXPECT_EQ(Send("10_new_mail.php", me)["new_mail"], "1");
  // An empty msg_no asks for the list from the newest mail on; a number asks for the mails older
  // than that one.
  Json list = Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", ""}}));
  ASSERT_EQ(list["total_cnt"], "3");
  ASSERT_EQ(list["mail"].size(), 3u);
  const Json first = list["mail"][0];
  // Numbers travel as text too, so each field must be a JSON string and not merely be there.
  for (const char* key : {"msg_no", "msg_type", "msg_new", "from_id", "from_name", "branch_no", "gift_type",
                          "gift_obj", "gift_qty", "msg_data", "date_time"})
    EXPECT_TRUE(first[key].is_string()) << key;
  EXPECT_EQ(first["gift_qty"], "300") << "newest first";
  EXPECT_EQ(first["msg_new"], "1");
  EXPECT_EQ(first["msg_data"], "Hi [ff0000]you");
  // The whole reply is compared, msg_new included: listing a mail does not mark it as seen.
  EXPECT_EQ(Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", ""}})), list)
      << "listing changes nothing";
  // Older pages by number.
  const Json older = Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", first["msg_no"]}}));
  // The total counts only what is older than the given number: of three mails, two.
  ASSERT_EQ(older["total_cnt"], "2");
  EXPECT_EQ(older["mail"][0]["gift_qty"], "200");

  const std::string number = first["msg_no"];
  // Another player's mail gives the same 51 as a mail already deleted, so the answer does not tell
  // whether the number exists.
  EXPECT_EQ(Send("10_del_mail.php", As(joon, "device-j", {{"msg_no", number}}))["err_no"], "51")
      << "only its owner deletes it";
  EXPECT_EQ(Send("10_del_mail.php", As(mina, "device-m", {{"msg_no", number}}))["result"], "1");
  EXPECT_EQ(Send("10_del_mail.php", As(mina, "device-m", {{"msg_no", number}}))["err_no"], "51");
  EXPECT_EQ(Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", ""}}))["total_cnt"], "2");
  EXPECT_EQ(Send("10_new_mail.php", As(joon, "device-j"))["new_mail"], "0");
  EXPECT_EQ(Send("10_list_mail.php", As(mina, "device-x", {{"msg_no", ""}}))["err_no"], "22")
      << "another device reads nothing";
}

TEST_F(MailPagesTest, ACouponGivesEachPlayerOneGift) {
  const std::string mina = Player("device-m", "Mina"), joon = Player("device-j", "Joon");
  // The last field is the end time: SUMMER24 has none and is accepted below, while OLD ended in
  // 2000 and is refused.
  Db().PutCoupon({"SUMMER24", {104, 0, 50}, "Summer!", ""});
  Db().PutCoupon({"OLD", {104, 0, 50}, "", "2000-01-01 00:00:00"});
  // The rows build on each other. Mina's second try fails with 42 although she types the code in
  // other letters, since case does not count; Joon's still works, since use is tracked for each
  // player. Unknown, expired and malformed codes all get 41.
  struct Case {
    std::string who, code, result, err;
  } cases[] = {
      {mina, "summer24", "1", "40"}, {mina, "SUMMER24", "0", "42"}, {joon, "Summer24", "1", "40"},
      {joon, "WINTER", "0", "41"},   {joon, "OLD", "0", "41"},      {joon, "TOOLONGCOUPON1", "0", "41"},
      {joon, "SUM MER", "0", "41"},
  };
  for (const Case& c : cases) {
    const std::string device = c.who == mina ? "device-m" : "device-j";
    const Json reply = Send("9_set_coupon.php", As(c.who, device, {{"coupon_no", c.code}}));
    EXPECT_EQ(reply["result"], c.result) << c.code;
    EXPECT_EQ(reply["err_no"], c.err) << c.code;
  }
  // Of the seven tries two succeeded, one for each player: a refused code must not leave a mail
  // behind.
  for (const auto& [id, device] : {std::pair{mina, "device-m"}, std::pair{joon, "device-j"}}) {
    const Json list = Send("10_list_mail.php", As(id, device, {{"msg_no", ""}}));
    ASSERT_EQ(list["total_cnt"], "1");
    EXPECT_EQ(list["mail"][0]["gift_type"], "104");
    EXPECT_EQ(list["mail"][0]["msg_data"], "Summer!");
  }
}

TEST_F(MailPagesTest, AManagerCodeLinksOneStandToOneFriend) {
  const std::string mina = Player("device-m", "Mina"), joon = Player("device-j", "Joon");
  // Never uploads, so this account has no name to show.
  const std::string nameless = SignUpGuest("device-n");
  const Json request = As(mina, "device-m", {{"branch_no", 203002004}});
  const Json code = Send("6_set_request.php", request);
  const std::string text = code["manager_code"];
  ASSERT_EQ(text.size(), 6u);
  EXPECT_TRUE(std::ranges::all_of(text, [](char c) { return std::isupper(c) || std::isdigit(c); }));
  EXPECT_EQ(Send("6_set_request.php", request)["manager_code"], text) << "fixed per stand";
  // The code belongs to the stand, not to the player: another branch of the same owner gets a
  // different one.
  EXPECT_NE(Send("6_set_request.php", As(mina, "device-m", {{"branch_no", 203002005}}))["manager_code"],
            text);
  EXPECT_EQ(Send("6_set_request.php", As(mina, "device-m", {{"branch_no", "203002004"}}))["err_no"], "2")
      << "the branch travels as a number";
  EXPECT_EQ(Send("6_get_branch.php", As(mina, "device-m"))["branch"], Json::array());

  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(c));
  // The order matters, as all rows but two try the same code. The owner cannot take her own stand
  // (32), and codes that are unknown or too short give 31. Joon gets it with lower-case letters,
  // and from then on it is taken: both a third player and Joon himself get 33.
  struct Case {
    std::string who, device, code, err;
  } cases[] = {
      {mina, "device-m", text, "32"}, {joon, "device-j", "ZZZZZ9", "31"}, {joon, "device-j", "abc", "31"},
      {joon, "device-j", lower, "0"}, {nameless, "device-n", text, "33"}, {joon, "device-j", text, "33"},
  };
  for (const Case& c : cases) {
    const Json reply = Send("6_set_accept.php", As(c.who, c.device, {{"manager_code", c.code}}));
    EXPECT_EQ(reply["err_no"], c.err) << c.code;
    if (c.err == "0") {
      // The name is that of the stand's owner. The count is of the stands that the accepting
      // player runs, which is why it is 2 after Joon takes another one below.
      EXPECT_EQ(reply["requester_name"], "Mina");
      EXPECT_EQ(reply["manager_count"], "1");
    }
  }
  const Json branches = Send("6_get_branch.php", As(mina, "device-m"))["branch"];
  ASSERT_EQ(branches.size(), 1u);
  EXPECT_EQ(branches[0]["no"], "203002004");
  EXPECT_EQ(branches[0]["nick"], "Joon");
  // One acceptance sends two mails: the owner's is of type 2 and names the friend and the stand,
  // the friend's is of type 4 and brings a gift.
  const Json owners = Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", ""}}))["mail"];
  ASSERT_EQ(owners.size(), 1u);
  EXPECT_EQ(owners[0]["msg_type"], "2");
  EXPECT_EQ(owners[0]["from_name"], "Joon");
  EXPECT_EQ(owners[0]["branch_no"], "203002004");
  const Json managers = Send("10_list_mail.php", As(joon, "device-j", {{"msg_no", ""}}))["mail"];
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0]["msg_type"], "4");
  EXPECT_EQ(managers[0]["gift_type"], "104");

  // A stand of a player without a name is run by someone the others still see named.
  const std::string other =
      Send("6_set_request.php", As(nameless, "device-n", {{"branch_no", 203001001}}))["manager_code"];
  EXPECT_EQ(Send("6_set_accept.php", As(joon, "device-j", {{"manager_code", other}}))["manager_count"], "2");
  // Only a name that is not empty is required.
  EXPECT_FALSE(
      Send("6_get_branch.php", As(nameless, "device-n"))["branch"][0]["nick"].get<std::string>().empty());

  // A new game drops the stands' managers and their mail, and gives new codes.
  EXPECT_EQ(Send("8_reset.php", As(mina, "device-m"))["result"], "1");
  EXPECT_EQ(Send("6_get_branch.php", As(mina, "device-m"))["branch"], Json::array());
  EXPECT_EQ(Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", ""}}))["total_cnt"], "0");
  // The request is the one used at the start, for the same account and branch, so the different
  // code can only come from the reset.
  EXPECT_NE(Send("6_set_request.php", request)["manager_code"], text);
}

TEST_F(MailPagesTest, APurchaseMailsTheCataloguesRewardOnlyWhenTheOperatorAllows) {
  ServerSettings settings;
  settings.products = {
      {.number = 109001, .category = 1, .rewardType = 104, .rewardQty = 100},
      {.number = 109005, .category = 2, .rewardType = 101, .rewardQty = 5000},
      {.number = 109015,
       .category = 1,
       .rewardType = 107,
       .rewardNo = 107018001,
       .rewardQty = 1,
       .regular = true},
      {.number = 109018, .category = 1, .rewardType = 107, .regular = true},
      {.number = 109009, .category = 3, .rewardType = 107, .rewardNo = 107028001, .cpPriced = true},
      {.number = 109014, .category = 4, .rewardType = 104, .rewardQty = 10}};
  // Replaces the server that the fixture started with one that knows these products. The folder
  // stays the same, so the store opened in SetUp still works on this server's database.
  Start(settings);
  const std::string mina = Player("device-m", "Mina");
  auto buy = [&](const std::string& product) {
    return Send("11_purchase.php", As(mina, "device-m", {{"product_no", product}}));
  };
  EXPECT_EQ(buy("109001")["err_no"], "61") << "off unless the operator turns purchases on";
  Db().SetOperatorValue(operator_key::kPurchases, "on");
  // 109005 has reward type 101 in the catalogue, but its mail carries gift type 102 with the
  // quantity unchanged. 109015 shows rewardNo passed on as gift_obj, which is 0 for products
  // without one. 109009 with cpPriced set, 109014 of category 4 and the unlisted 999999 are
  // refused with 2.
  struct Case {
    std::string product, err, giftType, giftObj, giftQty;
  } cases[] = {
      {"109001", "0", "104", "0", "100"},
      {"109005", "0", "102", "0", "5000"},
      {"109015", "0", "107", "107018001", "1"},
      {"109009", "2", "", "", ""},
      {"109014", "2", "", "", ""},
      {"999999", "2", "", "", ""},
  };
  for (const Case& c : cases) {
    const Json reply = buy(c.product);
    ASSERT_EQ(reply["err_no"], c.err) << c.product;
    const Json list = Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", ""}}));
    // A refused purchase has no mail of its own, and the first in the list would belong to an
    // earlier one.
    if (c.err != "0") continue;
    const Json mail = list["mail"][0];
    EXPECT_EQ(mail["msg_type"], "3");
    // Comparing Json values checks the type as well: the text "100" does not equal the number 100.
    EXPECT_EQ(std::tuple(mail["gift_type"], mail["gift_obj"], mail["gift_qty"]),
              std::tuple(Json(c.giftType), Json(c.giftObj), Json(c.giftQty)))
        << c.product;
  }
  // Taken just before the next purchase, so the comparison does not depend on how many rows above
  // succeeded.
  const std::string mails = Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", ""}}))["total_cnt"];
  EXPECT_EQ(buy("109018")["ads_remove"], "1");
  EXPECT_EQ(Send("10_list_mail.php", As(mina, "device-m", {{"msg_no", ""}}))["total_cnt"], mails)
      << "the end of ads comes with no mail";
  // The purchase has to be kept with the account, since a later login must still report it.
  EXPECT_EQ(Send("3_app_login.php", {{"user_id", mina},
                                     {"device_id", "device-m"},
                                     {"push_id", ""},
                                     {"push_type", "1"},
                                     {"app_version", "1.0.0"},
                                     {"db_version", "0"},
                                     {"lang_code", "en"},
                                     {"store_no", "1"}})["ads_remove"],
            "1");
  // Turning purchases off applies even to a product that was sold a moment ago.
  Db().SetOperatorValue(operator_key::kPurchases, "off");
  EXPECT_EQ(buy("109001")["err_no"], "61");
}

TEST_F(MailPagesTest, TheOperatorsChangesTakeHoldWhileTheServerRuns) {
  const Json title = {{"store_no", "1"}, {"app_version", "1.4.0"}, {"lang_code", "en"}};
  EXPECT_EQ(Send("4_notify.php", title)["notify"], Json::array());
  EXPECT_EQ(Send("1_update.php", title)["result"], "1");
  const int64_t first = Db().AddNotice("https://example.org/a");
  Db().AddNotice("https://example.org/b");
  // The requests come from version 1.4.0, which is below 2.0, so the update page changes its
  // result from 1 to 102.
  Db().SetOperatorValue(operator_key::kMinimumVersion, "2.0");
  Db().SetOperatorValue(operator_key::kUpdateUrl, "https://example.org/get");
  const Json notices = Send("4_notify.php", title)["notify"];
  ASSERT_EQ(notices.size(), 2u);
  // Notices come in the order they were added, so the second one is at index 1.
  EXPECT_EQ(notices[1]["notify_url"], "https://example.org/b");
  const Json update = Send("1_update.php", title);
  EXPECT_EQ(update["result"], "102");
  EXPECT_EQ(update["app_url"], "https://example.org/get");
  Db().RemoveNotice(first);
  // An empty minimum lifts the demand. The update address stays set, and on its own it does not
  // ask for an update.
  Db().SetOperatorValue(operator_key::kMinimumVersion, "");
  EXPECT_EQ(Send("4_notify.php", title)["notify"].size(), 1u);
  EXPECT_EQ(Send("1_update.php", title)["result"], "1");

  // The review is offered once there is somewhere to send it, and the visit goes there.
  const std::string mina = Player("device-m", "Mina");
  const Json login = {{"user_id", mina},   {"device_id", "device-m"}, {"push_id", ""},
                      {"push_type", "1"},  {"app_version", "1"},      {"db_version", "0"},
                      {"lang_code", "en"}, {"store_no", "1"}};
  // The login offers the review as an entry of type 11 in config_data, so the entries are searched
  // rather than one position read.
  auto offered = [&] {
    const Json reply = Send("3_app_login.php", login);
    for (const Json& entry : reply["config_data"])
      if (entry["type"] == "11") return true;
    return false;
  };
  httplib::Client browser("127.0.0.1", server->Port());
  EXPECT_FALSE(offered());
  // With no address set, the page answers 404 instead of redirecting.
  EXPECT_EQ(browser.Get("/9_set_review.php?user_id=1&device_id=x&store_no=1")->status, 404);
  Db().SetOperatorValue(operator_key::kReviewUrl, "https://example.org/review");
  EXPECT_TRUE(offered());
  // The client does not follow redirects unless told to, so the 302 and its Location can be
  // examined here and example.org is not contacted.
  const auto visit = browser.Get("/9_set_review.php?user_id=1&device_id=x&store_no=1");
  EXPECT_EQ(visit->status, 302);
  EXPECT_EQ(visit->get_header_value("Location"), "https://example.org/review");
}

}  // namespace
}  // namespace squeeze::backend
