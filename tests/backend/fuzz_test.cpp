/*
 * Posts 3000 randomly damaged requests to a running server and checks that each gets either the
 * fixed refusal or a framed ASCII reply whose result and error number are strings. Each round
 * picks a valid request from a table, damages it in one of five ways and sends it. At the end the
 * first account must still be found, and the database must pass its own check once the server is
 * gone.
 */
#include <random>

#include "backend/store.h"
#include "backend_fixture.h"

namespace squeeze::backend {
namespace {

constexpr int kMutations = 3000;

class FuzzTest : public BackendTest {};

// Valid requests of every page, bent at random: flipped bytes, cut short, wrapped deep, bad encodings and
// sizes. Each answer must be a refusal or a framed reply of the usual shape, and the server must stay whole.
TEST_F(FuzzTest, MutatedRequestsFindNothing) {
  // The requests below name this real account, so those whose damage spares the id can get beyond
  // the account lookup.
  const std::string id = SignUpGuest("device-a");
  const Json owner = Owner(id, "device-a");
  const std::vector<std::pair<std::string, Json>> seeds = {
      {"1_issue.php", {{"store_no", "1"}, {"app_version", "1.0.0"}, {"lang_code", "en"}}},
      {"1_update.php", {{"store_no", "1"}, {"app_version", "1.0.0"}, {"lang_code", "en"}}},
      {"2_search.php", {{"platform_type", "1"}, {"platform_id", "device-a"}}},
      {"2_signup.php", {{"platform_type", "1"}, {"platform_id", "device-b"}}},
      {"3_app_login.php",
       {{"user_id", id},
        {"device_id", "device-a"},
        {"push_id", "t"},
        {"push_type", "1"},
        {"app_version", "1.0.0"},
        {"db_version", "0"},
        {"lang_code", "ja"},
        {"store_no", "1"}}},
      {"5_chk_gamedata.php", {{"user_id", id}, {"type", "0"}}},
      {"5_get_gamedata.php", owner},
      {"5_set_gamedata.php",
       Upload(id, "device-a", {{"save0", {{"n", {1, 2.5, "삼"}}, {"m", {{"k", nullptr}}}}}})},
      {"8_assign.php",
       {{"platform_type", "2"}, {"platform_id", "p"}, {"user_id", id}, {"device_id", "device-a"}}},
      {"8_set_alarm.php",
       {{"user_id", id}, {"device_id", "device-a"}, {"push_game", "1"}, {"push_marketing", "0"}}},
      {"8_language.php", {{"user_id", id}, {"device_id", "device-a"}, {"lang_code", "zh-hant"}}},
      {"8_reset.php", owner},
      {"4_notify.php", {{"store_no", "1"}, {"app_version", "1.0.0"}, {"lang_code", "ko"}}},
      {"6_set_request.php", {{"user_id", id}, {"device_id", "device-a"}, {"branch_no", 203001001}}},
      {"6_set_accept.php", {{"user_id", id}, {"device_id", "device-a"}, {"manager_code", "ABC123"}}},
      {"6_get_branch.php", owner},
      {"9_set_coupon.php", {{"user_id", id}, {"device_id", "device-a"}, {"coupon_no", "SPRING"}}},
      {"10_list_mail.php", {{"user_id", id}, {"device_id", "device-a"}, {"msg_no", ""}}},
      {"10_del_mail.php", {{"user_id", id}, {"device_id", "device-a"}, {"msg_no", "1"}}},
      {"10_new_mail.php", owner},
      {"11_purchase.php", {{"user_id", id}, {"device_id", "device-a"}, {"product_no", "109001"}}},
  };
  // The fixed seed makes a failing round come up again. The standard leaves the distribution's
  // algorithm open, so the sequence repeats only with the same library.
  std::mt19937 dice(20261229);
  // Gives 0 to below - 1. below must not be 0, or the subtraction wraps round to the largest
  // size_t.
  auto roll = [&](size_t below) { return std::uniform_int_distribution<size_t>(0, below - 1)(dice); };
  int framed = 0;
  for (int i = 0; i < kMutations; ++i) {
    const auto& [page, request] = seeds[roll(seeds.size())];
    std::string json = request.dump();
    std::string form;
    switch (roll(5)) {
      case 0:  // flipped bytes
        // One to four flips of a single bit each. Two may hit the same bit and cancel out, which
        // leaves a valid request.
        for (size_t flips = 1 + roll(4); flips > 0; --flips)
          json[roll(json.size())] ^= static_cast<char>(1 << roll(8));
        form = FormOf(json);
        break;
      case 1:  // cut short
        // At most size - 1 characters remain, so the closing brace is lost every time, and the
        // text may even be empty.
        form = FormOf(json.substr(0, roll(json.size())));
        break;
      case 2: {  // a value replaced by deep nesting
        // The search starts at a random place to reach different fields; when no colon follows,
        // the request goes out as it is. The depth is 1 to 200, opened with [ or { but closed with
        // ] either way.
        const size_t at = json.find(':', roll(json.size()));
        const size_t depth = 1 + roll(200);
        if (at != std::string::npos)
          json.insert(at + 1, std::string(depth, roll(2) ? '[' : '{') + std::string(depth, ']'));
        form = FormOf(json);
        break;
      }
      case 3: {  // the encoding bent
        std::string data = protocol::Encode(json);
        // Index 7 picks the zero byte written out in the literal, so a NUL can land in the data
        // too.
        data[roll(data.size())] = "=+/!-_A\0"[roll(8)];
        // The size is right about half the time and otherwise one too small, so bent data is tried
        // with both.
        form = "data=" + httplib::detail::encode_query_param(data) +
               "&size=" + std::to_string(data.size() - roll(2));
        break;
      }
      default:  // a field's text swapped for another kind of value
        json = request.dump();
        for (const char* other : {"1", "[]", "{}", "null", "\"\"", "-0.0e-0"}) {
          // Finds a name followed by a text value. In "a":"xy" the match is at 2 and end is 7, so
          // the four characters from 4 on go, which are the value with both its quotes.
          const size_t quote = json.find("\":\"", roll(json.size()));
          // Leaves only the loop, not the switch, so the form is still built below.
          if (quote == std::string::npos) break;
          const size_t end = json.find('"', quote + 3);
          if (end != std::string::npos && roll(3) == 0) json.replace(quote + 2, end - quote - 1, other);
        }
        form = FormOf(json);
    }
    const Answer answer = PostRaw(page, form);
    ASSERT_NE(answer.status, 0) << "no answer to " << page << " " << json;
    if (answer.body == protocol::RefusalReply()) continue;
    const auto text = protocol::ReadReply(answer.body);
    ASSERT_TRUE(text) << answer.body;
    // Some seeds hold Korean text, so a byte of 0x80 or more here would mean that a reply passed
    // text on unescaped.
    ASSERT_TRUE(std::ranges::all_of(*text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // Parsed with exceptions on: text that is not JSON throws and fails the test.
    const Json reply = Json::parse(*text);
    ASSERT_TRUE(reply["result"].is_string()) << *text;
    ASSERT_TRUE(reply["err_no"].is_string()) << *text;
    ++framed;
  }
  EXPECT_GT(framed, kMutations / 2) << "most mutations should reach the pages";
  EXPECT_EQ(Send("2_search.php", {{"platform_type", "1"}, {"platform_id", "device-a"}})["user_id"], id);
  // The server is stopped first, so that the check sees the database as it was left on disk, with
  // nothing writing to it.
  server.reset();
  EXPECT_TRUE(Store(folder.Get() / Server::kDatabase).IsWhole());
}

}  // namespace
}  // namespace squeeze::backend
