/*
 * Sends a running server requests that it must turn down or treat as plain text, then shows that a
 * save stored beforehand is still there under its old version. The fixture uploads that save on
 * construction, and ExpectUnchanged downloads it again after the bad input, which also proves that
 * the server still answers. Malformed forms go through the HTTP client, while oversized and
 * half-finished requests are written to raw sockets, because a client library would complete them.
 * The last test uploads from many threads at once and checks that versions and saves do not mix.
 */
#include <set>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend_fixture.h"

namespace squeeze::backend {
namespace {

class BadInputTest : public BackendTest {
 protected:
  // The base constructor has already started the server, so requests can be sent from here. kSave
  // has its value too, since default member initializers run before the constructor's body.
  BadInputTest() {
    id = SignUpGuest("device-a");
    version = Send("5_set_gamedata.php", Upload(id, "device-a", kSave))["save_version"];
  }

  // Nothing that came before has changed, and the server still answers.
  void ExpectUnchanged(const std::string& what) {
    const Json got = Send("5_get_gamedata.php", Owner(id, "device-a"));
    EXPECT_EQ(got["game_data"], kSave) << what;
    // The data alone would not show a write that stored an equal save, so the version is compared
    // as well.
    EXPECT_EQ(got["save_version"], version) << what;
  }

  const Json kSave = {{"save0", {{"gold", 120}}}};
  std::string id, version;
};

// Nested(2) gives [[]], which is valid JSON: depth is the only difficulty in it.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(BadInputTest, EachGetsAnErrorReplyAndChangesNothing) {
  const std::string upload = Upload(id, "device-a", {{"save0", {{"gold", 1}}}}).dump();
  std::string deepSave = upload;
  // dump() writes no spaces, so the ten characters of {"gold":1} are found just as typed. Only
  // that value becomes deep; the rest stays a valid upload.
  deepSave.replace(deepSave.find(R"({"gold":1})"), 10, Nested(100000));
  std::string badUtf8 = upload;
  // \xc3 opens a two-byte sequence and \x28 cannot continue it. The text is bent after dump(),
  // which would throw on invalid UTF-8.
  badUtf8.replace(badUtf8.find("Mina"), 4, "Mi\xc3\x28");
  // In the first case %2B stands for a plus sign, so the data is the four characters QU+B: the
  // size matches and only the encoding can be at fault. For two of a field, substr(1) drops the
  // upload's opening brace, so user_id appears twice with the same value.
  struct Case {
    const char* what;
    std::string page;
    std::string form;
    int status;  // of the HTTP answer; 200 ones are framed failures
  } cases[] = {
      {"not the encoding", "5_set_gamedata.php", "data=QU%2BB&size=4", 400},
      {"size that is not the length", "5_set_gamedata.php", "data=" + protocol::Encode(upload) + "&size=12",
       400},
      {"no form", "5_set_gamedata.php", "", 400},
      {"not JSON", "5_set_gamedata.php", FormOf(upload.substr(0, upload.size() - 1)), 200},
      {"JSON, but not an object", "5_set_gamedata.php", FormOf("[" + upload + "]"), 200},
      {"deep nesting", "5_set_gamedata.php", FormOf(deepSave), 200},
      {"deep nesting alone", "2_search.php", FormOf(Nested(200000)), 200},
      {"bad UTF-8", "5_set_gamedata.php", FormOf(badUtf8), 200},
      {"two of a field", "5_set_gamedata.php", FormOf(R"({"user_id":")" + id + R"(",)" + upload.substr(1)),
       200},
      {"unknown page", "0_drop.php", FormOf(upload), 404},
      {"a path beyond the pages", "backup/../5_set_gamedata.php", FormOf(upload), 404},
  };
  for (const auto& [what, page, form, status] : cases) {
    const Answer answer = PostRaw(page, form);
    EXPECT_EQ(answer.status, status) << what;
    // A 200 means that the failure is told inside a framed reply the game can read; the 400 and
    // 404 answers carry the bare refusal text.
    if (status == 200) {
      const auto reply = answer.Read();
      ASSERT_TRUE(reply) << what;
      EXPECT_EQ((*reply)["result"], "0") << what;
      EXPECT_EQ((*reply)["err_no"], "2") << what;
    } else {
      EXPECT_EQ(answer.body, protocol::RefusalReply()) << what;
    }
    // Checked after each case, so that a change is blamed on the request that made it.
    ExpectUnchanged(what);
  }
}

// Declares a body of 4194305 bytes, one over 4 MiB, but sends only the first five. An answer
// therefore shows that the server decided by Content-Length alone, without waiting for the rest.
TEST_F(BadInputTest, BodiesOver4MbAreRefusedUnread) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server->Port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string head = fmt::format(
      "POST /5_set_gamedata.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
      "application/x-www-form-urlencoded\r\n"
      "Content-Length: {}\r\n\r\ndata=",
      (size_t{4} << 20) + 1);
  ASSERT_EQ(send(socket, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
  std::string answer;
  char part[512];
  // The answer may come in several parts. The loop ends when the server closes the connection (0)
  // or on an error (-1).
  for (ssize_t got; (got = recv(socket, part, sizeof part, 0)) > 0;) answer.append(part, got);
  close(socket);
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer;
  EXPECT_NE(answer.find("Connection: close"), std::string::npos)
      << "the rest of the body must not be read as a request";
  EXPECT_TRUE(answer.ends_with("\r\n\r\n" + protocol::RefusalReply())) << answer;
  ExpectUnchanged("after a body too large");
}

// Pasted into a statement, this text would close a quoted value and run commands of its own. Here
// it serves as platform id, device, names, and key and value of a save; the search must find it,
// and the save and user name must come back unchanged.
TEST_F(BadInputTest, SqlInAnyFieldIsOnlyText) {
  const std::string sql = R"(1'); DELETE FROM saves; DROP TABLE accounts; --)";
  const Json identity = {{"platform_type", "1"}, {"platform_id", sql}};
  const std::string other = Send("2_signup.php", identity)["user_id"];
  EXPECT_EQ(Send("2_search.php", identity)["user_id"], other);
  Json upload = Upload(other, sql, {{"save0", {{sql, sql}}}});
  upload["user_name"] = sql;
  upload["frn_name"] = sql;
  EXPECT_EQ(Send("5_set_gamedata.php", upload)["result"], "1");
  EXPECT_EQ(Send("5_get_gamedata.php", Owner(other, sql))["game_data"]["save0"][sql], sql);
  EXPECT_EQ(Send("2_search.php", identity)["user_name"], sql);
  ExpectUnchanged("after SQL in the fields");
}

// A socket that sends half a request and then nothing.
class StalledClient {
 public:
  explicit StalledClient(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // The blank line that ends the headers is left out, so the server has to wait for more.
    const std::string_view half =
        "POST /5_set_gamedata.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 900\r\n";
    connected = connected && send(_socket, half.data(), half.size(), 0) == static_cast<ssize_t>(half.size());
  }
  // A copy would close the same socket a second time.
  StalledClient(const StalledClient&) = delete;
  ~StalledClient() { close(_socket); }

  bool connected = false;

 private:
  int _socket;
};

TEST_F(BadInputTest, StalledClientsDoNotHoldUpTheOthers) {
  // Keeps the eight connections open until the test ends. If they did block the server, the ten
  // second read timeout in PostForm would turn the wait into a failure.
  std::vector<std::unique_ptr<StalledClient>> stalled;
  for (int i = 0; i < 8; ++i) {
    stalled.push_back(std::make_unique<StalledClient>(server->Port()));
    ASSERT_TRUE(stalled.back()->connected);
  }
  for (int i = 0; i < 4; ++i) ExpectUnchanged("while others stall");
}

// Uploads that arrive together share a commit: each must still get its own version and keep its own save.
TEST_F(BadInputTest, ACrowdUploadingAtOnceIsAllAnsweredAndKeptApart) {
  constexpr int kPlayers = 64;
  // versions has its full size before the threads start, so each thread writes an element of its
  // own and no lock is needed. By then ids is only read.
  std::vector<std::string> ids, versions(kPlayers);
  for (int i = 0; i < kPlayers; ++i) ids.push_back(SignUpGuest("crowd-" + std::to_string(i)));
  auto saveOf = [](int i) {
    return Json{{"save0", {{"player", i}, {"filler", std::string(50 << 10, 'x')}}}};
  };
  std::vector<std::thread> players;
  for (int i = 0; i < kPlayers; ++i)
    players.emplace_back([&, i] {
      const auto reply = PostForm(server->Port(), "5_set_gamedata.php",
                                  FormOf(Upload(ids[i], "crowd-" + std::to_string(i), saveOf(i)).dump()))
                             .Read();
      if (reply && (*reply)["result"] == "1") versions[i] = (*reply)["save_version"];
    });
  for (std::thread& player : players) player.join();
  // A failed upload leaves an empty string, so two failures shrink the set just as two equal
  // versions do. A single failure shows below, where the empty string meets the stored version.
  EXPECT_EQ(std::set<std::string>(versions.begin(), versions.end()).size(), size_t{kPlayers});
  for (int i = 0; i < kPlayers; ++i) {
    const Json got = Send("5_get_gamedata.php", Owner(ids[i], "crowd-" + std::to_string(i)));
    EXPECT_EQ(got["save_version"], versions[i]);
    EXPECT_EQ(got["game_data"], saveOf(i));
  }
}

}  // namespace
}  // namespace squeeze::backend
