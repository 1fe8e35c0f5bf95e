#include <mutex>
#include <set>

#include "core/rules/inventory_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "server/server_test.h"
#include "shell/mail/menu_mailbox_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/special_popups.h"

namespace squeeze {
namespace {

Json MailJson(int number, int type, int giftType, int quantity, bool fresh = false, std::string message = "",
              std::string from = "Mina") {
  auto text = [](int value) { return std::to_string(value); };
  return {{"msg_no", text(number)},
          {"msg_type", text(type)},
          {"msg_new", fresh ? "1" : "0"},
          {"from_id", "0"},
          {"from_name", from},
          {"branch_no", "0"},
          {"gift_type", text(giftType)},
          {"gift_obj", "0"},
          {"gift_qty", text(quantity)},
          {"msg_data", message},
          {"date_time", "2026-01-02 03:04"}};
}

class MailboxTest : public ServerScreenTest {
 protected:
  void SetUp() override {
    ServerScreenTest::SetUp();
    bag = screen->AddChild("bag").Add<InventoryManager>();
    box = AddMailbox(*screen, AddPopupGiftAccept(*screen), AddPopupManagerAccept(*screen));
    AddPopupManager(*screen);  // the game scene answers the back key
    // The server deletes each mail once.
    server.On("10_del_mail.php", [this](const Json& request) {
      const std::lock_guard lock(mutex);
      const bool first = deleted.insert(request["msg_no"].get<std::string>()).second;
      return protocol::FrameReply(
          WriteJson(Json{{"result", first ? "1" : "0"}, {"err_no", first ? "0" : "51"}}));
    });
    Step();
  }
  void Serve(Json mails) {
    server.On("10_list_mail.php", Json{{"result", "1"},
                                       {"err_no", "0"},
                                       {"total_cnt", std::to_string(mails.size())},
                                       {"mail", std::move(mails)}});
  }
  int Rows() const { return static_cast<int>(box->_listInstantiate.size()); }
  void Open() {
    box->Enable();
    Settle();
    Wait(0.6f);
  }
  int Asked(const std::string& page) const {
    int count = 0;
    for (const std::string& asked : server.Pages()) count += asked == page;
    return count;
  }

  Ref<InventoryManager> bag;
  Ref<menu_mailbox_00> box;
  std::mutex mutex;
  std::set<std::string> deleted;
};

TEST_F(MailboxTest, TheBoxClosesWhateverTheListDoes) {
  // No list at all: the box says so, and its close and the back key work.
  Open();
  ASSERT_TRUE(box->IsOpen());
  EXPECT_EQ(box->_goNotExistList->Text(), texts->GetGameText("mail_list_failed"));
  // The popup that says the server did not answer goes first, then the box.
  EXPECT_EQ(back->Count(), 2);
  Input::Push(Key::Back);
  Step();
  Wait(0.6f);
  EXPECT_TRUE(box->IsOpen());
  Input::Push(Key::Back);
  Step();
  EXPECT_FALSE(box->IsOpen());
  EXPECT_EQ(back->Count(), 0);

  // A list that comes after the box closed is dropped.
  Serve(Json::array({MailJson(3, 1, 102, 10)}));
  server.Stall(200);
  box->Enable();
  Step();
  box->ButtonClose();
  Settle();
  server.Stall(0);
  EXPECT_EQ(app->GetListMailCount(), 0);
  EXPECT_EQ(Rows(), 0);

  // New mail first, each group in the box's order; a mail of no known type is listed but does nothing.
  Serve(Json::array({MailJson(3, 1, 102, 10), MailJson(4, 5, 0, 0), MailJson(5, 1, 104, 2, true)}));
  Open();
  ASSERT_EQ(Rows(), 3);
  std::vector<int> order;
  for (const Ref<Object>& row : box->_listInstantiate)
    order.push_back(row->Find<mail_scroll>()->GetMail()._iMsgNo);
  EXPECT_THAT(order, testing::ElementsAre(5, 3, 4));
  box->_listInstantiate[2]->Find<mail_scroll>()->ButtonScroll();
  Settle();
  EXPECT_EQ(back->Count(), 1) << "no accept popup opened";
  EXPECT_FALSE(box->_goNotExistList->Self().IsActiveInScene());
}

TEST_F(MailboxTest, EachConfirmedDeletionGrantsItsOwnMailOnce) {
  Serve(Json::array({MailJson(7, 1, 102, 50), MailJson(8, 3, 104, 5)}));
  Open();
  ASSERT_EQ(Rows(), 2);
  const int gold = bag->GetGold(), cp = bag->GetCp();
  const Mail seven = box->_listInstantiate[0]->Find<mail_scroll>()->GetMail();
  const Mail eight = box->_listInstantiate[1]->Find<mail_scroll>()->GetMail();
  // Both accepted before either answer, one of them twice, and the box closed meanwhile.
  box->AcceptMail(seven);
  box->AcceptMail(eight);
  box->AcceptMail(seven);
  box->ButtonClose();
  Settle();
  EXPECT_EQ(bag->GetGold() - gold, 50);
  EXPECT_EQ(bag->GetCp() - cp, 5);
  EXPECT_EQ(Asked("10_del_mail.php"), 2);
  // A mail the server no longer has grants nothing.
  box->AcceptMail(seven);
  Settle();
  EXPECT_EQ(bag->GetGold() - gold, 50);
}

TEST_F(MailboxTest, RowsFitInEveryLanguage) {
  const std::string longest = "[ff0000]" + std::string(200, 'W');
  std::string han;
  for (int i = 0; i < 120; ++i) han += "新";
  Serve(Json::array({MailJson(1, 1, 102, 10, true, longest, std::string(40, 'M')),
                     MailJson(2, 2, 0, 0, true, "", han), MailJson(3, 3, 107, 1),
                     MailJson(4, 4, 104, 10, false, han), MailJson(5, 9, 0, 0, false, han)}));
  // The rows stay while their popups are looked at.
  server.On("10_del_mail.php", Json{{"result", "0"}, {"err_no", "51"}});
  for (const Language language : kLanguages) {
    texts.emplace(language);
    ui::Text::SetLanguage(CodeOf(language));
    Open();
    ASSERT_EQ(Rows(), 5) << CodeOf(language);
    std::string shown;
    for (const ui::ShownWidget& widget : ui::ShownWidgets())
      if (widget.path.find("mail0/message") != std::string::npos) shown = widget.text;
    EXPECT_TRUE(shown.starts_with("[ff0000]")) << "the server's text is shown as written";
    // Each accept popup fits what it is given, even a gift of an item the game does not know.
    for (int row = 0; row < 4; ++row) {
      ASSERT_EQ(Rows(), 5) << "the box is still open";
      box->_listInstantiate[row]->Find<mail_scroll>()->ButtonScroll();
      Wait(0.6f);
      Input::Push(Key::Back);  // the popups' back accepts, as their OK does
      Settle();
      Wait(0.3f);
      Input::Push(Key::Back);  // and the refusal's popup goes
      Step();
      Wait(0.3f);
    }
    box->ButtonClose();
    Settle();
  }
  ui::Text::SetLanguage("en");
}

}  // namespace
}  // namespace squeeze
