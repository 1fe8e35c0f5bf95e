/*
 * Drives the client's request line against a fake server and notes what its handlers hear. Post
 * hands a request to WWWManager and appends to one list either the reply's text or "failed", so
 * the order of that list is the order in which requests ended. Settle runs the game until the
 * exchange is over. The last test leaves the line aside and follows the watchdog of uploads in
 * NetworkManager through its timings.
 */
#include "server/server_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;

class PipelineTest : public ServerTest {
 protected:
  void Post(const std::string& page, const std::string& json, SERVER_STATE kind = SERVER_STATE::ISSUE) {
    WWWManager::_this->POST(
        page, json, server.Url(), kind,
        {this, [this](SERVER_STATE, std::string text, Action<>) { heard.push_back(text); }}, {},
        {this, [this](SERVER_STATE) { heard.push_back("failed"); }});
  }
  std::vector<std::string> heard;
};

TEST_F(PipelineTest, RequestsGoOneAtATimeAndOldestFirst) {
  // The server echoes each request, so a heard text tells which request was answered and that its
  // name came through unchanged.
  server.On("1_issue.php", [](const Json& request) { return protocol::FrameReply(WriteJson(request)); });
  // Each reply is held for 100 ms while the test steps for 60, so the first request is still
  // unanswered when the counts are taken.
  server.Stall(100);
  Post("1_issue.php", R"({"n":"1"})");
  Post("1_issue.php", R"({"n":"2","name":"미나"})");
  Post("1_issue.php", R"({"n":"3"})");
  // The first is on the wire and the others wait for its reply.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
  while (std::chrono::steady_clock::now() < until) Step();
  EXPECT_EQ(server.Pages().size(), 1u);
  EXPECT_EQ(WWWManager::_this->Waiting(), 2);
  Settle();
  EXPECT_THAT(heard, ElementsAre(R"({"n":"1"})", R"({"n":"2","name":"미나"})", R"({"n":"3"})"));
}

TEST_F(PipelineTest, WhatAReplysHandlerAsksForGoesAheadOfThoseWaiting) {
  server.On("1_issue.php", [](const Json& request) { return protocol::FrameReply(WriteJson(request)); });
  server.Stall(50);
  // The first reply's handler asks for two more, as a login goes on to its download.
  const auto follow = [this](SERVER_STATE, std::string text, Action<>) {
    heard.push_back(text);
    if (text != R"({"n":"1"})") return;
    Post("1_issue.php", R"({"n":"1a"})");
    Post("1_issue.php", R"({"n":"1b"})");
  };
  WWWManager::_this->POST("1_issue.php", R"({"n":"1"})", server.Url(), SERVER_STATE::ISSUE, {this, follow},
                          {});
  Post("1_issue.php", R"({"n":"2"})");
  Post("1_issue.php", R"({"n":"3"})");
  Settle();
  EXPECT_THAT(heard,
              ElementsAre(R"({"n":"1"})", R"({"n":"1a"})", R"({"n":"1b"})", R"({"n":"2"})", R"({"n":"3"})"));
  // Once the handler has returned, a request joins the back of the line again.
  heard.clear();
  Post("1_issue.php", R"({"n":"4"})");
  Post("1_issue.php", R"({"n":"5"})");
  Settle();
  EXPECT_THAT(heard, ElementsAre(R"({"n":"4"})", R"({"n":"5"})"));
}

TEST_F(PipelineTest, OnlyAWellFramedReplyReachesItsDispatcher) {
  struct Case {
    std::string body;
    std::string heard;  // "failed" when dropped
  };
  // The size counts the encoded characters, not the decoded ones: QUJD has 4 and yields the 3 of
  // "ABC". A reply passes only with ret=1, a numeric size and data of that length; an unknown
  // field before them does no harm.
  const Case cases[] = {
      {"ret=1,size=4,data=QUJD", "ABC"},
      {"ret=1,size=5,data=QUJD", "failed"},
      {"ret=0", "failed"},
      {"ret=0,size=4,data=QUJD", "failed"},
      {"ret=1,size=4", "failed"},
      {"ret=1,size=four,data=QUJD", "failed"},
      {"hello", "failed"},
      {"", "failed"},
      {"x=2,ret=1,size=4,data=QUJD", "ABC"},
      // The framing holds, but the payload is no encoding: it decodes to nothing.
      {"ret=1,size=3,data=QUJ", ""},
  };
  for (const Case& c : cases) {
    server.On("1_issue.php", [body = c.body](const Json&) { return body; });
    heard.clear();
    Post("1_issue.php", "{}");
    Settle();
    // Exactly one entry per request: a dropped reply fails once, and the line is free afterwards.
    EXPECT_THAT(heard, ElementsAre(c.heard)) << c.body;
    EXPECT_FALSE(WWWManager::_this->IsRequesting()) << c.body;
  }
}

TEST_F(PipelineTest, ARequestWithoutAReplyTimesOutAndFreesTheLine) {
  WWWManager::_fTimeout = 0.3f;
  server.On("1_issue.php", Json{{"result", "1"}});
  // The reply comes 1.5 s later, long after the limit of 0.3 s. It is not heard at all, since the
  // final list holds just the failure and the second request's reply.
  server.Stall(1500);
  Post("1_issue.php", "{}");
  Settle();
  EXPECT_THAT(heard, ElementsAre("failed"));
  server.Stall(0);
  Post("1_issue.php", "{}");
  Settle();
  EXPECT_THAT(heard, ElementsAre("failed", R"({"result":"1"})"));
}

TEST_F(PipelineTest, NobodyListeningFailsTheRequest) {
  // Starting a server and deleting it gives an address with a port on which nobody listens any
  // more.
  FakeServer* gone = new FakeServer;
  const std::string url = gone->Url();
  delete gone;
  WWWManager::_this->POST(
      "1_issue.php", "{}", url, SERVER_STATE::ISSUE, {}, {},
      {this, [this](SERVER_STATE kind) { heard.push_back(std::to_string(static_cast<int>(kind))); }});
  Settle();
  // The failure handler receives the kind of the request that failed, here ISSUE, whose value is
  // 0.
  EXPECT_THAT(heard, ElementsAre("0"));
}

TEST_F(PipelineTest, TheUploadWatchdogShowsTheBarThenGivesUpOnce) {
  NetworkManager& network = *NetworkManager::_this;
  int failed = 0;
  network.StartNectworkCheck({this, [&] { ++failed; }});
  Wait(0.3f);
  EXPECT_FALSE(network.IsProgressBarShown());
  Wait(0.3f);
  EXPECT_TRUE(network.IsProgressBarShown());
  // A second upload meanwhile keeps the first one's clock.
  Wait(4);
  // The first upload is 4.6 s old here and 8.6 s old after the next wait, when its failure has
  // come. Had this call restarted the clock, only 4 s would have passed. Its own action is not run
  // either, as the count stays at 1.
  network.StartNectworkCheck({this, [&] { ++failed; }});
  Wait(4);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(network.IsProgressBarShown());
  // Giving up hides the bar but leaves the check on until a reply ends it.
  EXPECT_TRUE(network.GetProgressCheck());
  // A reply, however late, ends the wait.
  network.NetworkConnectSuccess();
  EXPECT_FALSE(network.GetProgressCheck());

  network.StartNectworkCheck({this, [&] { ++failed; }});
  network.NetworkConnectSuccess();
  // Longer than the 8.6 s within which the first upload failed, so an ended watch would have shown
  // itself.
  Wait(10);
  EXPECT_EQ(failed, 1);

  Http::SetReachable(false);
  // Without a network the action runs within the call itself, with no wait.
  network.StartNectworkCheck({this, [&] { ++failed; }});
  EXPECT_EQ(failed, 2);
}

}  // namespace
}  // namespace squeeze
