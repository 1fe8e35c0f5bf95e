/*
 * Builds the title scene without a server and follows what a touch, the back key or the login
 * popup makes of it. Pages that would be posted are caught by a hook and kept in a list, and save
 * files are written by hand to stand for a device's history. Open brings the title to the point
 * where it waits for a touch, and most tests go on from there. The loading and game scenes are
 * empty unless a test registers the real ones. Tests that open the title repeatedly clear both the
 * scene and the kept objects in between.
 */
#include "core/game_data_manager.h"
#include "core/save/save_files.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "server/app_data_manager.h"
#include "server/server_game_data_manager.h"
#include "server/transport/www_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/title/title_03.h"
#include "shell/title/title_popups.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class TitleScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    Http::SetReachable(true);
    // Empty scenes let the title ask for a change of scene without the rest of the game being
    // built.
    Scenes::Register(kLoadingScene, [](Object&) {});
    Scenes::Register(kGameScene, [](Object&) {});
    WWWManager::onPost = [this](const std::string& page) { pages.push_back(page); };
  }
  void TearDown() override {
    // The hook is static and holds this fixture's address, so it must be cleared before the
    // fixture goes.
    WWWManager::onPost = nullptr;
    EngineTest::TearDown();
  }
  // The title, as the server's reply to the version check leaves it: ready for a touch. No server answers
  // here; the pages asked for are kept.
  // The title without its save-sync service, which asks nothing at its start.
  void Open() {
    BuildTitleScene(Root());
    // Removed before the first step, so that it never gets to start.
    ServerGameDataManager::_this->Self().Destroy();
    Step(2);
    Title().TouchScreenEnable();
    // Drops what the opening itself asked for; what is listed afterwards came from the test's own
    // actions.
    pages.clear();
  }
  static constexpr const char* kSearch = "2_search.php";
  std::vector<std::string> pages;
  // Good only while a title is open, as the pointer is dereferenced unchecked.
  Title_03& Title() { return *Title_03::_this; }
  bool LoginShown() { return Title()._scrLoginPopUp->Self().IsActiveInScene(); }
  void Write(std::string_view name) {
    ASSERT_TRUE(SaveFiles::Write(FileText{SaveFiles::PathOf(name), "{}"}));
  }
};

TEST_F(TitleScreenTest, ATouchDecidesByTheFilesOnTheDevice) {
  struct Case {
    const char* files;
    bool app, game;
    bool login, search, appKept, backedUp;
  };
  // Only both files together lead on to the search page. An account without its game is deleted
  // and the login shown, and a game without its account is copied to the backup folder before the
  // login.
  const Case cases[] = {
      {"neither", false, false, true, false, false, false},
      {"both", true, true, false, true, true, false},
      {"only the account", true, false, true, false, false, false},
      // The game is kept aside, as a login will write a new one over it.
      {"only the game", false, true, true, false, false, true},
  };
  for (const Case& c : cases) {
    // Both files are removed first, so that a case does not inherit those of the one before.
    SaveFiles::Delete(SaveFiles::kAppFile);
    SaveFiles::Delete(GameDataManager::kFile);
    if (c.app) Write(SaveFiles::kAppFile);
    if (c.game) Write(GameDataManager::kFile);
    Open();
    ASSERT_TRUE(Title().IsTouchScreenShown()) << c.files;
    Title().TouchScreen();
    Step();
    EXPECT_EQ(LoginShown(), c.login) << c.files;
    EXPECT_EQ(!pages.empty() && pages.front() == kSearch, c.search) << c.files;
    EXPECT_EQ(SaveFiles::Exists(SaveFiles::kAppFile), c.appKept) << c.files;
    EXPECT_FALSE(Title().IsTouchScreenShown()) << c.files;
    const Path backups = Application::DataFolder() / "backup";
    EXPECT_EQ(std::filesystem::exists(backups), c.backedUp) << c.files;
    if (c.backedUp) {
      // Takes the first folder found. Backups are deleted at the end of every case, so it is the
      // one just made.
      const Path folder = std::filesystem::directory_iterator(backups)->path();
      EXPECT_EQ(ReadFile(folder / "save0.sav"), "{}") << c.files;
    }
    std::filesystem::remove_all(backups);
    // Back to the title, as the game does.
    Scenes::Kept().DestroyChildren();
    // The managers that outlive a scene sit under the kept objects and the rest under the root;
    // both must go before the title is built again.
    Root().DestroyChildren();
    Step();
  }
}

TEST_F(TitleScreenTest, AnUnreadableGameStopsAtTheLoadingPopupAndNoGoesBackToTheTitle) {
  // Replaces the empty loading scene from SetUp, as this test needs its popup.
  Scenes::Register(kLoadingScene, BuildLoadingScene);
  Scenes::Register(kTitleScene, BuildTitleScene);
  Write(SaveFiles::kAppFile);
  // The text breaks off after the colon, so it cannot be read as JSON though the file exists.
  ASSERT_TRUE(SaveFiles::Write(FileText{SaveFiles::PathOf(GameDataManager::kFile), "{\"_iGold\": "}));
  Scenes::Load(kTitleScene);
  StepUntil([] { return Title_03::_this.Get() != nullptr; });
  // Keeps hold of the first manager without keeping it alive, to show later that it was destroyed.
  const Ref<GameDataManager> first = GameDataManager::_this;
  // The server's login hands over to the files on the device.
  first->SetActionLoadGame(false);
  first->LoadGame();
  StepUntil([] { return LoadingScenePopupManager::_this && LoadingScenePopupManager::_this->IsEnable(); });
  // Time enough for a wrongly started game scene to show itself.
  Wait(1);
  EXPECT_FALSE(Scenes::IsLoaded(kGameScene));
  EXPECT_TRUE(SaveFiles::Exists(GameDataManager::kFile));  // kept for the player to decide

  LoadingScenePopupManager::_this->ButtonPopupNo();
  // The new title may exist while the loading scene is still going, so both conditions are
  // awaited.
  StepUntil([] { return Title_03::_this && !LoadingManager::_this; });
  EXPECT_FALSE(first);
  ASSERT_TRUE(GameDataManager::_this);
  // The new manager must not carry over the first one's request, or the title would leave again at
  // once.
  EXPECT_FALSE(GameDataManager::_this->IsSceneLoadAsked());
}

TEST_F(TitleScreenTest, TheTitleSpeaksThePlayersLanguageAndItsMusicPlays) {
  struct Case {
    const char* language;
    const char* logo;
    const char* touch;
  };
  const Case cases[] = {{"ko", "title/Logo", "화면을 터치하세요"},
                        {"ja", "title/Logo_jp", "タッチしてスタート"},
                        {"en", "title/Logo_en", "Touch to Start"},
                        {"zh-hant", "title/Logo_ch-trad", "點擊螢幕開始"}};
  for (const Case& c : cases) {
    // Stored before the title is built, which is when the language is chosen.
    Settings::SetString("SystemLanguage", c.language);
    Open();
    EXPECT_EQ(Title()._sprTitleLogo->Picture(), c.logo) << c.language;
    EXPECT_EQ(Title()._goTouchScreen->FindChild("start")->Get<ui::Label>().Text(), c.touch) << c.language;
    EXPECT_EQ(ui::Text::Language(), c.language);
    EXPECT_EQ(AudioManager::This().GetLastMusicId(), GameMusic::BGM_Title);
    EXPECT_EQ(Title()._labelVersion->Text(), "v" + AppDataManager::_this->_appData._strAppVersion);
    Scenes::Kept().DestroyChildren();
    Root().DestroyChildren();
    Step();
  }
  // The language is static and would otherwise stay Chinese for the tests that follow.
  ui::Text::SetLanguage("en");
}

TEST_F(TitleScreenTest, OfflineATouchSaysSoAndTheTitleStays) {
  Open();
  // The connection is cut only after the title is ready, so the touch is what finds it missing.
  Http::SetReachable(false);
  Title().TouchScreen();
  Step();
  EXPECT_TRUE(Title().IsTouchScreenShown());
  EXPECT_TRUE(Title()._scrTitleNormalPop->IsShown());
  EXPECT_EQ(Title()._scrTitleNormalPop->_card._labelTitle->Text(), "No Connection");
}

TEST_F(TitleScreenTest, TheTermsArePagedAndBothMustBeTickedBeforeALogin) {
  // A separator always divides: two give three pages, none gives one, and a lone separator gives
  // two empty pages.
  EXPECT_THAT(LoginPopUp::Pages("a<%>b<%>c"), testing::ElementsAre("a", "b", "c"));
  EXPECT_THAT(LoginPopUp::Pages("one page"), testing::ElementsAre("one page"));
  EXPECT_THAT(LoginPopUp::Pages("<%>"), testing::ElementsAre("", ""));

  Open();
  LoginPopUp& login = *Title()._scrLoginPopUp;
  Title().EnableLoginPopUp();
  // The pages are set by hand, so the test does not depend on the real terms or their length.
  login._listAgree1Text = {"a", "b", "c"};
  login.Agree_1();
  EXPECT_EQ(login._labelPage->Text(), "1 / 3");
  EXPECT_FALSE(login._goBtnLeft->IsActive());
  login.NextPage();
  EXPECT_TRUE(login._goBtnLeft->IsActive() && login._goBtnRight->IsActive());
  login.NextPage();
  login.NextPage();  // stays on the last
  EXPECT_EQ(login._labelPage->Text(), "3 / 3");
  EXPECT_FALSE(login._goBtnRight->IsActive());
  login._listAgree2Text = {"only"};
  login.Agree_2();
  // With a single page there is nothing to count, so the counter is hidden.
  EXPECT_FALSE(login._labelPage->Self().IsActive());
  login.ButtonAgreeExit();

  login.ChechBoxTrue_1();
  // Only the first box is ticked, so the login must stop at a popup and post nothing.
  login.GuestLogin();
  Step();
  EXPECT_TRUE(Title()._scrTitleNormalPop->IsShown());
  EXPECT_THAT(pages, testing::IsEmpty());
  login.CheckBox_2();
  Wait(1);
  Title()._scrTitleNormalPop->ButtonOk();
  // With the second box ticked as well, the same press posts a page and closes the login.
  login.GuestLogin();
  Step();
  EXPECT_THAT(pages, testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(login.Self().IsActive());
}

// The viewer's last row was crowded: the counter all but on the close button, and that on the card's edge.
TEST_F(TitleScreenTest, TheTermsViewersPartsStandApartWithinItsCard) {
  constexpr float kRoom = 16;
  Open();
  LoginPopUp& login = *Title()._scrLoginPopUp;
  Title().EnableLoginPopUp();
  login._listAgree1Text = {"a", "b", "c"};
  login.Agree_1();
  // The middle page of three is the one that shows both arrows, and so all five parts at once.
  login.NextPage();
  // Lets the card finish opening, as a rectangle read during the motion would be too small.
  Wait(1);
  Object& card = *login._goAgree->FindChild("card");
  const Rect inside = card.Get<ui::Widget>().ScreenRect();
  std::vector<const ui::Widget*> parts;
  for (const char* name : {"page", "counter", "left", "right", "close"})
    parts.push_back(&card.FindChild(name)->Get<ui::Widget>());
  for (size_t i = 0; i < parts.size(); ++i) {
    const Rect rect = parts[i]->ScreenRect();
    const std::string name = parts[i]->Self().Name();
    EXPECT_TRUE(parts[i]->IsShown()) << name;
    EXPECT_GE(rect.min.x - inside.min.x, kRoom) << name;
    EXPECT_GE(inside.max.x - rect.max.x, kRoom) << name;
    EXPECT_GE(rect.min.y - inside.min.y, kRoom) << name;
    EXPECT_GE(inside.max.y - rect.max.y, kRoom) << name;
    for (size_t j = i + 1; j < parts.size(); ++j) {
      // The first rectangle is grown by kRoom on every side, so any overlap means that the two are
      // closer than 16. Parts side by side with a gap of 10 would overlap by 6 and fail.
      const Rect apart = Rect{rect.min - kRoom, rect.max + kRoom}.Overlap(parts[j]->ScreenRect());
      EXPECT_TRUE(apart.IsEmpty()) << name << " and " << parts[j]->Self().Name();
    }
  }
}

TEST_F(TitleScreenTest, TheBackKeyOnAnEmptyTitleAsksWhetherToLeave) {
  Open();
  Input::Push(Key::Back);
  Step();
  TitleNormalPopup& popup = *Title()._scrTitleNormalPop;
  ASSERT_TRUE(popup.IsShown());
  EXPECT_EQ(popup._card._labelTitle->Text(), "Leaving?");
  // Asked again while it is up, it changes in place and the key still answers it: no, the game goes on.
  Wait(PopupTween::OpenSeconds() + 0.1f);
  // Both actions are left empty, so the key's answer can only close the popup.
  Title().TitlePopupYesNo("Leaving?", "Really?", {}, {});
  // The second press waits out the back key's cool time, so that it counts as a new one.
  Wait(BackManager::kCoolTime + 0.1f);
  Input::Push(Key::Back);
  Step();
  EXPECT_FALSE(popup.IsShown());
  EXPECT_FALSE(Application::IsQuitting());
}

}  // namespace
}  // namespace squeeze
