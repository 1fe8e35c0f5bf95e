/*
 * Runs the server program as a child process and ends it with signals, to prove that uploads it
 * acknowledged are still there after a restart. In each round a new child opens the same folder,
 * the saves are checked against what the players noted earlier, and then threads upload until a
 * SIGKILL at a random moment. Each save carries its number, so a download tells which upload
 * survived. A second test checks that SIGTERM leads to exit status 0.
 */
#include <atomic>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/store.h"
#include "backend_fixture.h"

namespace squeeze::backend {
namespace {

constexpr int kRounds = 6;
constexpr int kPlayers = 4;

// The real server program as a child process, on a port of its choosing.
class ChildServer {
 public:
  explicit ChildServer(const Path& folder) {
    int output[2];
    // The port then stays 0, which the tests check before they send anything.
    if (pipe(output) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      dup2(output[1], STDOUT_FILENO);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDERR_FILENO);
      execl(SQUEEZE_SERVER_PROGRAM, SQUEEZE_SERVER_PROGRAM, "--port", "0", "--data-dir", folder.c_str(),
            nullptr);
      // Reached only when execl fails. _exit skips the exit handlers and buffered output that the
      // child copied from the test process.
      _exit(127);
    }
    // While the parent holds its own copy of the writing end, read would not see the end of the
    // pipe, and a child that died without a line would hang the test.
    close(output[1]);
    // "Listening on http://127.0.0.1:PORT/"
    std::string line;
    char c = 0;
    while (read(output[0], &c, 1) == 1 && c != '\n') line += c;
    close(output[0]);
    const size_t colon = line.rfind(':');
    if (colon != std::string::npos) port = std::atoi(line.c_str() + colon + 1);
  }
  ChildServer(const ChildServer&) = delete;
  ~ChildServer() { Kill(SIGKILL); }

  void Kill(int signal) {
    // Makes a second call, such as the destructor's, do nothing. It also matters after a failed
    // fork: kill with -1 would signal every process it is allowed to.
    if (_pid <= 0) return;
    kill(_pid, signal);
    // Waiting ensures that the old server is gone before the next one opens the folder.
    waitpid(_pid, &status, 0);
    _pid = 0;
  }

  int port = 0;
  int status = 0;

 private:
  pid_t _pid = 0;
};

// Gives an empty object when no readable reply came, and fails no test, since the server is meant
// to vanish in the middle of requests.
Json Send(int port, std::string_view page, const Json& request) {
  const auto reply = PostForm(port, page, FormOf(request.dump())).Read();
  return reply.value_or(Json::object());
}

// What one player's uploads have come to: the last one acknowledged, and the last one tried.
struct Progress {
  // Uploads count from 0, so -1 stands for none.
  int acknowledged = -1;
  std::string version;
  int tried = -1;
};

// A save of about 200 KB that says which upload it was, in its head and its tail.
Json SaveNumber(int number) {
  // The filler's letter changes with the number, 27 giving b, so parts of two different uploads
  // would rarely pass for one save.
  return {{"save0",
           {{"upload", number}, {"filler", std::string(200 << 10, 'a' + number % 26)}, {"tail", number}}}};
}

TEST(KillTest, AcknowledgedUploadsOutliveSigkill) {
  TemporaryFolder folder;
  std::vector<std::string> ids;
  std::vector<Progress> progress(kPlayers);
  std::mt19937 dice(7);
  for (int round = 0; round < kRounds; ++round) {
    ChildServer child(folder.Get());
    ASSERT_GT(child.port, 0);
    if (ids.empty())
      for (int player = 0; player < kPlayers; ++player)
        ids.push_back(
            Send(child.port, "2_signup.php",
                 {{"platform_type", "1"}, {"platform_id", "device-" + std::to_string(player)}})["user_id"]);

    // After a restart, each player's save is the one last acknowledged, or one tried after it.
    for (int player = 0; player < kPlayers; ++player) {
      const Progress& before = progress[player];
      if (before.tried < 0) continue;
      const std::string device = "device-" + std::to_string(player);
      const Json got = Send(child.port, "5_get_gamedata.php",
                            {{"user_id", ids[player]}, {"device_id", device}, {"type", "0"}});
      if (before.acknowledged < 0 && got.value("result", "") == "104") continue;  // none got through yet
      ASSERT_EQ(got.value("result", ""), "1") << "round " << round << " player " << player;
      const int number = got["game_data"]["save0"]["upload"];
      // The number may be higher than the acknowledged one: the kill can fall after the save was
      // stored but before its answer arrived.
      EXPECT_GE(number, before.acknowledged) << "an acknowledged upload was lost";
      EXPECT_LE(number, before.tried);
      EXPECT_EQ(got["game_data"], SaveNumber(number)) << "the save is whole";
      if (number == before.acknowledged) {
        EXPECT_EQ(got["save_version"], before.version);
      }
    }

    std::atomic<bool> stop = false;
    std::vector<std::thread> players;
    for (int player = 0; player < kPlayers; ++player)
      players.emplace_back([&, player] {
        // Each thread touches only its own player's entry, and the main thread reads the entries
        // after the join, so they need no lock.
        Progress& mine = progress[player];
        const std::string device = "device-" + std::to_string(player);
        while (!stop) {
          const int number = mine.tried + 1;
          // Noted before the request is sent, so that an upload cut off by the kill still counts
          // as tried.
          mine.tried = number;
          const Json reply =
              Send(child.port, "5_set_gamedata.php", Upload(ids[player], device, SaveNumber(number)));
          if (reply.value("result", "") == "1") {
            mine.acknowledged = number;
            mine.version = reply["save_version"];
          } else if (reply.empty()) {
            return;  // the server is gone
          }
        }
      });
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + dice() % 300));
    // Comes before stop is set, while the threads are still sending, so that uploads are caught
    // halfway.
    child.Kill(SIGKILL);
    stop = true;
    for (std::thread& player : players) player.join();
    EXPECT_TRUE(WIFSIGNALED(child.status));
  }
  int acknowledged = 0;
  // A player with nothing acknowledged adds -1 + 1 = 0, so one upload that got through is enough
  // to lift the sum above 0.
  for (const Progress& player : progress) acknowledged += player.acknowledged + 1;
  EXPECT_GT(acknowledged, 0) << "the uploads should have got through now and then";
  EXPECT_TRUE(Store(folder.Get() / Server::kDatabase).IsWhole());
}

TEST(KillTest, StopsCleanlyOnSigterm) {
  TemporaryFolder folder;
  ChildServer child(folder.Get());
  ASSERT_GT(child.port, 0);
  EXPECT_EQ(Send(child.port, "2_signup.php", {{"platform_type", "1"}, {"platform_id", "d"}})["result"], "1");
  child.Kill(SIGTERM);
  ASSERT_TRUE(WIFEXITED(child.status));
  EXPECT_EQ(WEXITSTATUS(child.status), 0);
}

}  // namespace
}  // namespace squeeze::backend
