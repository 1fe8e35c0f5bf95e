/*
 * Exercises the app record, the mailbox held in memory and the application's pause handling, on
 * the scripted server that ServerTest provides. The mail tests change the list through app and see
 * its smallest number appear in the request values. The record test takes a device through saving,
 * removing all data and loading again. The pause tests call SetPaused in pairs, true then false,
 * because the return is what sets off the behaviour they check.
 */
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "ocean/ocean_manager.h"
#include "server/server_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;

Mail MailOf(int msgNo, int branchNo) {
  Mail mail;
  mail._iMsgNo = msgNo;
  mail._iBranchNo = branchNo;
  return mail;
}

TEST_F(ServerTest, TheMailboxSortsByBranchAndKeepsOrderWithin) {
  // Mails 2 and 4 have branches 5003 and 2001, so they come first with the higher branch ahead.
  // Mails 1 and 3 share branch 0 and stay in the order they were added.
  for (const auto& [msg, branch] : {std::pair{1, 0}, {2, 5003}, {3, 0}, {4, 2001}})
    app->AddMail(MailOf(msg, branch));
  std::vector<int> order;
  for (const Mail& mail : app->GetSortListMail()) order.push_back(mail._iMsgNo);
  EXPECT_THAT(order, ElementsAre(2, 4, 1, 3));
  // A number that is not in the list is ignored, and the count stays at four.
  app->DeleteListMail(99);
  EXPECT_EQ(app->GetListMailCount(), 4);
  app->DeleteListMail(3);
  EXPECT_EQ(app->GetSmallestMsgNo(), 1);
  EXPECT_EQ(app->GetListMailCount(), 3);
  // The mail request asks from the smallest number on.
  EXPECT_EQ(TorvaneManager::Values().msgNo, "1");
  app->ListMailClear();
  EXPECT_EQ(TorvaneManager::Values().msgNo, "");
}

TEST_F(ServerTest, TheDeviceKeepsItsIdThroughWithdrawal) {
  const std::string id = app->_appData._strUUID;
  EXPECT_EQ(id.size(), 32u);
  app->SetAppDataNotify("5", "https://example.org/a", "20260601");
  // The same id 5 again adds no second entry, and the first address stays.
  app->SetAppDataNotify("5", "https://example.org/b", "20260602");
  ASSERT_EQ(app->_savedAppData._listAppDataNotify.size(), 1u);
  EXPECT_EQ(app->_savedAppData._listAppDataNotify[0]._strNotifyUrl, "https://example.org/a");
  ASSERT_TRUE(app->SaveData());
  GameDataManager::RemoveAllData();
  EXPECT_FALSE(SaveFiles::Exists(SaveFiles::kAppFile));
  EXPECT_EQ(AppDataManager::DeviceId(), id);
  // A new record starts from the defaults, the graphics by the machine's memory.
  app->LoadSaveData();
  EXPECT_EQ(app->_savedAppData._strConnectedPlatformType, "1");
  EXPECT_EQ(app->_savedAppData._strAppVersionPre, "1.1.1");
  EXPECT_TRUE(app->_savedAppData._listAppDataNotify.empty());
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

TEST_F(ServerTest, AReturnFromTheStoreAfterAnUpdateChoiceQuits) {
  Application& application = Application::Get();
  ApplicationStateManager& state = *ApplicationStateManager::_this;
  application.SetPaused(true);
  application.SetPaused(false);
  EXPECT_FALSE(Application::IsQuitting());
  // The choice to update changes what the next return does: going to the background still quits
  // nothing, and coming back from it does.
  state.AppUpdate();
  application.SetPaused(true);
  EXPECT_FALSE(Application::IsQuitting());
  application.SetPaused(false);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(ServerTest, ComingBackAtSeaAsksForNewMailOnce) {
  Application& application = Application::Get();
  server.On("10_new_mail.php", Json{{"result", "1"}, {"err_no", "0"}, {"new_mail", "0"}});
  for (const bool atSea : {false, true}) {
    server.Forget();
    Object& sea = Root().AddChild("sea");
    if (atSea) sea.Add<OceanManager>();
    Step();
    application.SetPaused(true);
    application.SetPaused(false);
    Settle();
    EXPECT_EQ(server.Pages(),
              atSea ? std::vector<std::string>{"10_new_mail.php"} : std::vector<std::string>{})
        << atSea;
    // The round's object goes before the next one adds its own, so a sea left over cannot answer
    // for it.
    sea.Destroy();
    Step();
  }
}

TEST_F(ServerTest, AnErrorPopupTakesTheActionOfTheScreenItShowsOn) {
  int title = 0, game = 0;
  const Action<> inGame = {this, [&] { ++game; }};
  const Action<> atTitle = {this, [&] { ++title; }};
  // The action is picked when the popup is raised, not when it is confirmed. This one is raised
  // before the title opens and confirmed after, and it still runs the game's action.
  ApplicationStateManager::ErrorMessagePopupOk("", "x", inGame, atTitle);
  server.On("1_issue.php", Json{{"result", "0"}, {"err_no", "0"}});
  OpenTitle();
  ApplicationStateManager::ErrorMessagePopupOk("", "x", inGame, atTitle);
  ASSERT_EQ(popups.size(), 2u);
  popups[0].ok();
  popups[1].ok();
  EXPECT_EQ(game, 1);
  EXPECT_EQ(title, 1);
}

}  // namespace
}  // namespace squeeze
