/*
 * Covers the TorvaneManager requests that answer through an action given by the caller: deleting
 * mail, listing it, purchases and the branch list. A Listener component writes down what each
 * action reports, in order, so a test can tell success from failure and one call from two. The
 * server's script is set first, then the request is sent, and Settle carries it through to its
 * answer. A damaged reply counts as a failure for mail and purchases, while the branch list runs
 * its action in either case.
 */
#include "server/server_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;

// Something to hang actions on, that records what they heard.
struct Listener : Component {
  std::vector<std::string> heard;
  void Done(std::string what) { heard.push_back(std::move(what)); }
  void Bought(bool bSuccess) { heard.push_back(bSuccess ? "bought" : "refused"); }
};

class MailClientTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    listener = Root().AddChild("listener").Add<Listener>();
  }
  // Binds the text when the action is made, so one method serves many actions and the record shows
  // which of them ran. It needs the listener that SetUp creates.
  Action<> Heard(const std::string& what) { return {&*listener, &Listener::Done, what}; }
  Ref<Listener> listener;
};

// Numbers travel as text in a mail, as they do in the replies, and the client turns them into
// values: gift_qty "50" is read back as 50 further down.
Json Mails(std::initializer_list<int> numbers) {
  Json list = Json::array();
  for (const int number : numbers)
    list.push_back({{"msg_no", std::to_string(number)},
                    {"msg_type", "1"},
                    {"msg_new", "1"},
                    {"from_id", "0"},
                    {"from_name", "Mina"},
                    {"branch_no", "0"},
                    {"gift_type", "102"},
                    {"gift_obj", "0"},
                    {"gift_qty", "50"},
                    {"msg_data", "hi"},
                    {"date_time", "2026-01-02 03:04"}});
  return list;
}

TEST_F(MailClientTest, EachDeletionRunsItsOwnActionOnce) {
  // The server deletes 7 and 9, and has no 8 any more.
  server.On("10_del_mail.php", [](const Json& request) {
    const bool there = request["msg_no"] != "8";
    return protocol::FrameReply(
        WriteJson(Json{{"result", there ? "1" : "0"}, {"err_no", there ? "0" : "51"}}));
  });
  TorvaneManager& client = *TorvaneManager::_this;
  // All three requests are made before any answer is handled, each with its own pair of actions.
  // If the client kept a single pair, the answer for 7 would run the actions meant for 9.
  for (const int number : {7, 8, 9})
    client.DeleteMail(number, Heard("deleted " + std::to_string(number)),
                      Heard("kept " + std::to_string(number)));
  Settle();
  EXPECT_THAT(listener->heard, ElementsAre("deleted 7", "kept 8", "deleted 9"));
  ASSERT_EQ(popups.size(), 1u) << "the refusal tells its number";

  // With the server gone, the mail stays.
  listener->heard.clear();
  // This text has no frame, so the client cannot read a result from it and has to treat the
  // deletion as failed.
  server.On("10_del_mail.php", [](const Json&) { return std::string("not a reply"); });
  client.DeleteMail(10, Heard("deleted"), Heard("kept"));
  Settle();
  EXPECT_THAT(listener->heard, ElementsAre("kept"));
}

TEST_F(MailClientTest, AListIsKeptOnlyWhileTheMailboxWantsIt) {
  TorvaneManager& client = *TorvaneManager::_this;
  // A list is taken whole or not at all. total_cnt has to match the entries, so 3 with two mails
  // keeps none, while 0 with an empty list is a good answer and still reports "listed".
  struct Case {
    Json reply;
    bool wanted;
    int kept;
    std::vector<std::string> heard;
  } cases[] = {
      {{{"result", "1"}, {"err_no", "0"}, {"total_cnt", "2"}, {"mail", Mails({4, 3})}}, true, 2, {"listed"}},
      {{{"result", "1"}, {"err_no", "0"}, {"total_cnt", "0"}, {"mail", Json::array()}}, true, 0, {"listed"}},
      // Closed before the list came.
      {{{"result", "1"}, {"err_no", "0"}, {"total_cnt", "2"}, {"mail", Mails({4, 3})}}, false, 0, {}},
      // A damaged entry keeps none, and the mailbox hears that nothing came.
      {{{"result", "1"}, {"err_no", "0"}, {"total_cnt", "2"}, {"mail", Json::array({Mails({4})[0], 5})}},
       true,
       0,
       {"failed"}},
      {{{"result", "1"}, {"err_no", "0"}, {"total_cnt", "3"}, {"mail", Mails({4, 3})}}, true, 0, {"failed"}},
      {{{"result", "0"}, {"err_no", "99"}}, true, 0, {"failed"}},
  };
  for (const Case& c : cases) {
    // Emptied before each round, so that the count shows what this reply added.
    app->ListMailClear();
    listener->heard.clear();
    server.On("10_list_mail.php", c.reply);
    // An empty action tells the client that the mailbox is closed. The list is then dropped, and
    // the failure action stays silent too, since no one is waiting.
    client.SetListMailAction(c.wanted ? Heard("listed") : Action<>());
    client.SendListMail(Heard("failed"));
    Settle();
    EXPECT_EQ(app->GetListMailCount(), c.kept) << c.reply.dump();
    EXPECT_EQ(listener->heard, c.heard) << c.reply.dump();
  }
  ASSERT_EQ(app->GetListMailCount(), 0);
  server.On("10_list_mail.php", cases[0].reply);
  client.SetListMailAction(Heard("listed"));
  client.SendListMail({});
  Settle();
  // The first entry of the reply, number 4, is also the first in the list.
  const Mail& mail = app->GetListMail(0);
  EXPECT_EQ(std::tie(mail._iMsgNo, mail._bMsgNew, mail._strFromName, mail._iGiftType, mail._iGiftQty),
            std::tuple(4, true, std::string("Mina"), 102, 50));
  // The mailbox was empty when the request went out, so there was no smallest number to ask from
  // and the field is empty.
  EXPECT_EQ(server.Last("10_list_mail.php")["msg_no"], "");
}

TEST_F(MailClientTest, APurchaseHearsTheOneAnswerOfItsRequest) {
  TorvaneManager& client = *TorvaneManager::_this;
  Action<bool> bought = {&*listener, &Listener::Bought};
  // The row that removes the ads comes last, because _bAdsRemove is static and the rows before it
  // expect it to be false.
  struct Case {
    std::string reply;
    std::string heard;
    bool adsRemoved;
    size_t popups;
  } cases[] = {
      {WriteJson(Json{{"result", "1"}, {"err_no", "0"}, {"ads_remove", "0"}}), "bought", false, 0},
      {WriteJson(Json{{"result", "0"}, {"err_no", "61"}}), "refused", false, 1},
      {WriteJson(Json{{"result", "1"}, {"err_no", "0"}}), "refused", false, 0},  // damaged: not bought
      {"garbage", "refused", false, 0},
      {WriteJson(Json{{"result", "1"}, {"err_no", "0"}, {"ads_remove", "1"}}), "bought", true, 0},
  };
  for (const Case& c : cases) {
    listener->heard.clear();
    popups.clear();
    server.Forget();
    // The garbage goes out unframed, so it fails at the frame; the other replies get through that
    // and are judged by their fields.
    server.On("11_purchase.php", [text = c.reply](const Json&) {
      return text == "garbage" ? text : protocol::FrameReply(text);
    });
    client.Purchase(109001, bought);
    client.Purchase(109001, bought);  // a second tap while the first is on its way
    // The flag is up as soon as Purchase returns and goes down with the answer, whatever that is.
    // While it is up a further call is dropped, which is why one page is asked for and one action
    // runs.
    EXPECT_TRUE(client.IsPurchasing());
    Settle();
    EXPECT_THAT(listener->heard, ElementsAre(c.heard)) << c.reply;
    EXPECT_EQ(server.Pages(), std::vector<std::string>{"11_purchase.php"});
    EXPECT_EQ(server.Last("11_purchase.php")["product_no"], "109001");
    EXPECT_EQ(TorvaneManager::_bAdsRemove, c.adsRemoved);
    EXPECT_EQ(popups.size(), c.popups) << c.reply;
    EXPECT_FALSE(client.IsPurchasing());
  }
  // A static flag outlives the fixture, so it is put back for the tests that follow.
  TorvaneManager::_bAdsRemove = false;
}

TEST_F(MailClientTest, TheArrivalsSaveWaitsForTheBranchListAndRunsEitherWay) {
  TorvaneManager& client = *TorvaneManager::_this;
  // A good list, a refusal and a text without a frame. The save hangs on this action, so it has to
  // run after each of them, or a failed list would cost the player the save.
  for (const std::string& page :
       {WriteJson(Json{{"result", "1"}, {"err_no", "0"}, {"branch", Json::array()}}),
        WriteJson(Json{{"result", "0"}, {"err_no", "0"}}), std::string("garbage")}) {
    listener->heard.clear();
    server.On("6_get_branch.php",
              [page](const Json&) { return page == "garbage" ? page : protocol::FrameReply(page); });
    client.SendManagerGetBranch(Heard("saved"));
    Settle();
    EXPECT_THAT(listener->heard, ElementsAre("saved")) << page;
  }
}

TEST_F(MailClientTest, TheReviewAddressCarriesItsValuesEncoded) {
  app->_savedAppData._strUserID = "12";
  // The id holds characters that mean something in an address: the space becomes %20, & becomes
  // %26 and = becomes %3D. Left as they are, "&c=d" would be read as a field of its own.
  app->_appData._strUUID = "a b&c=d";
  EXPECT_EQ(TorvaneManager::ReviewUrl(),
            server.Url() + "9_set_review.php?user_id=12&device_id=a%20b%26c%3Dd&store_no=1");
}

}  // namespace
}  // namespace squeeze
