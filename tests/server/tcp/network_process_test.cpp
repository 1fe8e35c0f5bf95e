/*
 * Drives the message client from both ends: bytes are handed straight to ReceiveBytes, or pass
 * through a real loopback socket held by Peer. The client cuts the stream into frames of a decimal
 * length, a # and a JSON message, and gives at most one message to Heard in each engine step, so
 * tests have to step before they look. The client is a single shared instance, which the fixture
 * points at its own receiver and destroys after each test.
 */
#include "server/tcp/network_process.h"

#include <chrono>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/engine_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The span only views the string's memory, so the text must outlive the call that receives it.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class Heard : public INetworkReceiver {
 public:
  void ReceiveMessage(const NetworkMessage& message) override { bodies.push_back(message._Body); }
  std::vector<std::string> bodies;
};

// A message server of one connection on this computer, for the client to talk to.
class Peer {
 public:
  // Port 0 lets the system pick a free port, which getsockname then reads back for Port().
  // Listening starts here, so a client can connect before Accept is called.
  explicit Peer(int port) {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(_listener, 1), 0);
    socklen_t length = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~Peer() {
    Hang();
    close(_listener);
  }

  int Port() const { return port_; }
  // Blocks until a client has connected, so the tests connect first.
  void Accept() { _connection = accept(_listener, nullptr, nullptr); }
  // MSG_NOSIGNAL makes a send to a closed connection fail with an error instead of raising
  // SIGPIPE, which would end the test process.
  void Say(const std::string& bytes) { send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // What arrives within a moment.
  std::string Hear() {
    std::string heard;
    char buffer[256];
    pollfd ready{_connection, POLLIN, 0};
    // Reading ends after 300 ms of silence, or at once when recv reports a closed connection or an
    // error.
    while (poll(&ready, 1, 300) > 0) {
      const ssize_t count = recv(_connection, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      heard.append(buffer, static_cast<size_t>(count));
    }
    return heard;
  }
  void Hang() {
    if (_connection >= 0) close(_connection);
    // The reset to -1 lets the destructor call Hang again without closing the descriptor twice.
    _connection = -1;
  }

 private:
  int _listener = -1;
  int _connection = -1;
  int port_ = 0;
};

class NetworkProcessTest : public EngineTest {
 protected:
  void SetUp() override {
    front = &Root().AddChild("network").Add<NetworkManager_tovrik>();
    NetworkProcess::Instance().SetNetworkReceiver(&heard);
  }
  void TearDown() override {
    // The client holds a pointer to heard, a member of this fixture, so it must go before the
    // fixture does.
    NetworkProcess::Destroy();
    EngineTest::TearDown();
  }

  // Steps, giving the wire time to carry what was sent, until `done` or two seconds have passed.
  void Settle(
      const std::function<bool()>& done = [] { return false; }, int steps = 400) {
    // 400 steps of 5 ms make the two seconds; real sleep is needed because the socket does not
    // follow engine time.
    for (int i = 0; i < steps && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Step();
    }
  }

  NetworkManager_tovrik* front = nullptr;
  Heard heard;
};

TEST_F(NetworkProcessTest, FramesAreCutOneAStepWhateverTheChunksAndWhateverTheyHold) {
  // The length counts characters, not bytes: the JSON has 35 characters but 36 bytes, since é
  // takes two.
  const std::string frame = R"(35#{"_iMessageType":7,"_Body":"héllo"})";
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
    // What must be heard, in order. An empty list means that the input is dropped, as when the
    // length's digits are split or the body itself holds a #.
    std::vector<std::string> bodies;
  } cases[] = {
      {"whole", {frame}, {"héllo"}},
      {"two in one", {frame + R"(33#{"_iMessageType":1,"_Body":"two"})"}, {"héllo", "two"}},
      {"split after the mark", {"35#", frame.substr(3)}, {"héllo"}},
      {"split inside a character", {frame.substr(0, 31), frame.substr(31)}, {"héllo"}},
      {"split in the digits", {"3", frame.substr(1)}, {}},
      {"a negative length", {R"(-3#{"_iMessageType":7,"_Body":"x"})"}, {}},
      {"a length beyond any", {"99999999999#{}"}, {}},
      {"not a message, then one", {"3#abc", frame}, {"héllo"}},
      {"a mark in the body", {R"(33#{"_iMessageType":1,"_Body":"a#b"})"}, {}},
      {"bytes that are no text", {"\xff\xfe\x80", frame}, {"héllo"}},
  };
  NetworkProcess& client = NetworkProcess::Instance();
  for (const Case& test : cases) {
    heard.bodies.clear();
    client.Init();
    for (const std::string& chunk : test.chunks) {
      client.ReceiveBytes(Bytes(chunk));
      Step();
    }
    // With one frame cut per step, the extra steps give frames still queued their turn.
    Step(3);
    EXPECT_EQ(heard.bodies, test.bodies) << test.name;
  }
  // Two frames of one chunk arrive in two steps.
  heard.bodies.clear();
  client.ReceiveBytes(Bytes(frame + frame));
  Step();
  EXPECT_EQ(heard.bodies.size(), 1u);
  Step();
  EXPECT_EQ(heard.bodies.size(), 2u);
}

TEST_F(NetworkProcessTest, TalksToAPeerOnItsPortUntilThePeerHangsUp) {
  // Connect takes no address, so the peer has to be listening on the default port beforehand.
  Peer peer(NetworkProcess::kDefaultPort);
  ASSERT_TRUE(front->Connect());
  peer.Accept();
  EXPECT_TRUE(NetworkProcess::Instance().CheckConnectServer());

  front->Send({7, "héllo"});
  const std::string sent = peer.Hear();
  EXPECT_EQ(sent, R"(35#{"_iMessageType":7,"_Body":"héllo"})");
  // Three bytes of prefix and 36 of JSON.
  EXPECT_EQ(sent.size(), 39u);

  peer.Say(R"(33#{"_iMessageType":1,"_Body":"one"}33#{"_iMessageType":2,"_Body":"two"})");
  Settle([&] { return heard.bodies.size() >= 2; });
  EXPECT_THAT(heard.bodies, ElementsAre("one", "two"));

  // A peer that closes leaves the client idle: not connected, sending nothing, hearing nothing.
  peer.Hang();
  Settle([] { return !NetworkProcess::Instance().CheckConnectServer(); });
  EXPECT_FALSE(NetworkProcess::Instance().CheckConnectServer());
  front->Send({1, "lost"});
  // The condition is never true, so this runs all 20 steps, about 100 ms, in which nothing new may
  // arrive.
  Settle([] { return false; }, 20);
  EXPECT_THAT(heard.bodies, ElementsAre("one", "two"));
}

TEST_F(NetworkProcessTest, GoesAwayCleanlyWhileAReceiveWaitsAndReachesNoUnknownHost) {
  Peer peer(0);
  NetworkProcess& client = NetworkProcess::Instance();
  ASSERT_TRUE(client.ConnectServer("127.0.0.1", peer.Port()));
  peer.Accept();
  Step();
  NetworkProcess::Destroy();
  peer.Say(R"(3#{}})");
  EXPECT_FALSE(NetworkProcess::Exists());

  // Instance makes a new client after Destroy. Names under .invalid are reserved and never
  // resolve, so the lookup must fail.
  EXPECT_FALSE(NetworkProcess::Instance().ConnectServer("no-such-host.invalid", peer.Port()));
  EXPECT_FALSE(NetworkProcess::Instance().CheckConnectServer());
  Step(2);
  EXPECT_THAT(heard.bodies, IsEmpty());
}

}  // namespace
}  // namespace squeeze
