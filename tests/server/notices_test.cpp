/*
 * Checks how a web page's name, frame and text are worked out, and how the server's notices open
 * one after another in a window that shows such pages. The first three tests call static functions
 * of WebView with no screen at all. The others run on NoticesTest, which puts a notify manager on
 * the screen and reads the open page back from the shown widgets. The fetch and the download talk
 * to a small HTTP server on its own thread, while the test steps the game until the reply is in.
 */
#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "server/server_test.h"
#include "server/share/web_view.h"
#include "shell/mail/notify_manager.h"
#include "shell/popups/back_manager.h"

namespace squeeze {
namespace {

TEST(WebViewFrame, FillsTheUpperNineTenthsAtThePagesShape) {
  struct Case {
    int width, height;
    // The last margin exceeds the second by a tenth of the height, which centres the page in the
    // upper nine tenths: at 1080 by 1920, 278 - 86 = 192. The page is about 1.6 times as high as
    // wide, here 972 by 1556. At 1536 by 2048 the height is the limit, so the side margins grow to
    // 256.
    WebView::Margins margins;
  } cases[] = {
      {1080, 1920, {54, 86, 54, 278}},
      {1080, 2340, {54, 275, 54, 509}},
      {1536, 2048, {256, 102, 256, 307}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WebView::ComputeFrame(c.width, c.height), c.margins) << c.width << "x" << c.height;
}

TEST(WebViewFrame, OnlyPlainFileNamesArePagesOfTheGame) {
  for (const char* name : {"news.html", "Spring sale.html"})
    EXPECT_TRUE(WebView::IsShippedPage(name)) << name;
  // One fault is enough for a refusal: a separator of either kind, a drive, an address, a leading
  // dot, another ending or no name.
  for (const char* name : {"../save0.html", "a/b.html", "..html", "C:\\x.html", "news.txt", "http://x/a.html",
                           ".hidden.html", ""})
    EXPECT_FALSE(WebView::IsShippedPage(name)) << name;
}

// Head, style and script go with their contents, and runs of blanks and line breaks shrink to one
// space. A block starts a new line while inline tags leave no gap, so the bold word and the entity
// after it join up as "harbour!". An escaped "<" stays text and opens no tag.
TEST(WebViewFrame, APageShowsItsWordsAlone) {
  EXPECT_EQ(
      WebView::PageText("<html><head><title>T</title><style>p{}</style></head><body><h1>Sale &amp; fun</h1>"
                        "<script>alert(1)</script><p>Come  to\n the <b>harbour</b>&#33;</p>"
                        "<p>&lt;3 &#x1F34A;</p></body></html>"),
      "Sale & fun\nCome to the harbour!\n<3 🍊");
}

class NoticesTest : public ServerScreenTest {
 protected:
  void SetUp() override {
    ServerScreenTest::SetUp();
    notices = AddNotifyManager(*screen);
    Step();
  }
  // The text of the open page, or "" without one.
  std::string Page() const {
    // Matching the end of the path leaves open where in the scene the window hangs.
    for (const ui::ShownWidget& shown : ui::ShownWidgets())
      if (shown.path.ends_with("WebView/page/view/content/text")) return shown.text;
    return "";
  }
  Ref<NotifyManager> notices;
};

TEST_F(NoticesTest, OnlyNoticesNotHiddenTodayShowOneAfterAnother) {
  TemporaryFolder shipped;
  ASSERT_TRUE(WriteFileSafely(shipped.Get() / "news.html", "<p>[ff0000]Red sale</p>"));
  ASSERT_TRUE(WriteFileSafely(shipped.Get() / "news.js", "x()"));
  WebView::_pathShipped = shipped.Get();
  const std::string today = NotifyManager::Today();
  // Notice 1 was hidden today and stays away. The record of notice 3 is from another day, so that
  // notice shows again and its record is dropped, which leaves one entry of the two.
  app->_savedAppData._listAppDataNotify = {{"1", "news.html", today}, {"3", "news.html", "20000101"}};
  server.On("4_notify.php",
            Json{{"result", "1"},
                 {"err_no", "0"},
                 {"notify", Json::array({{{"notify_no", "1"}, {"notify_url", "news.html"}},
                                         {{"notify_no", "2"}, {"notify_url", "news.html"}},
                                         {{"notify_no", "3"}, {"notify_url", "../save0.html"}}})}});
  // Stands for a screen under the notices, so the count of back actions is 2 while a window is
  // open and must fall to 1, not 0, at the end.
  back->AddAction({&*notices, [] {}});  // the close of a screen below
  notices->SendNotify();
  Settle();
  Step();
  ASSERT_EQ(notices->_listNotify.size(), 2u) << "1 is hidden today; 3 was hidden on another day";
  EXPECT_EQ(app->_savedAppData._listAppDataNotify.size(), 1u);
  EXPECT_EQ(Page(), "[ff0000]Red sale") << "shown as written";
  // The script beside the page reaches the data folder together with it.
  EXPECT_TRUE(std::filesystem::exists(Application::DataFolder() / "news.js"));
  EXPECT_FALSE(std::filesystem::exists(Application::DataFolder() / "news.jpg"))
      << "a missing picture is skipped";
  EXPECT_EQ(back->Count(), 2);

  // Closes notice 2 and records it under today's date; notice 3 then moves to the front and its
  // page opens.
  notices->_listNotify.front()->ButtonDisableOneDay();
  Step();
  ASSERT_EQ(notices->_listNotify.size(), 1u);
  EXPECT_EQ(app->_savedAppData._listAppDataNotify.back()._strNotifyNo, "2");
  EXPECT_EQ(Page(), texts->GetGameText("webview_failed"))
      << "a name that reaches another folder reads nothing";
  EXPECT_EQ(back->Count(), 2) << "one window's action for the other";
  notices->_listNotify.front()->ButtonOk();
  Step();
  EXPECT_TRUE(notices->_listNotify.empty());
  EXPECT_FALSE(WebView::_this->IsOpen());
  EXPECT_EQ(back->Count(), 1) << "the screen below keeps its action";
  EXPECT_FALSE(notices->_goNotifyUI->IsActiveInScene());

  // Once a run.
  server.Forget();
  // The second call sends no request, as the notices were already asked for in this run.
  notices->SendNotify();
  Settle();
  EXPECT_TRUE(server.Pages().empty());
  // Both are static and would carry over into the next test of the same process.
  TorvaneManager::_bNotify = false;
  WebView::_pathShipped.clear();
}

TEST_F(NoticesTest, TheWindowAndItsPanelFitEveryLanguage) {
  for (const Language language : kLanguages) {
    // The language is held in two places: the game's text table, from which the expected words
    // come, and the widgets' own setting.
    texts.emplace(language);
    ui::Text::SetLanguage(CodeOf(language));
    // Enable takes the list as a reply would bring it, without a server. The name does not end in
    // .html, so the window shows the failure text.
    notices->Enable(Json::array({{{"notify_no", "1"}, {"notify_url", "nowhere.txt"}}}));
    Step();
    ASSERT_EQ(notices->_listNotify.size(), 1u) << CodeOf(language);
    EXPECT_EQ(Page(), texts->GetGameText("webview_failed"));
    notices->_listNotify.front()->ButtonOk();
    Wait(0.3f);
  }
  ui::Text::SetLanguage("en");
}

// A web server of pages on this machine, which remembers the address it was last asked for as it came.
class PageServer {
 public:
  explicit PageServer(std::string page) {
    _server.Get(R"(/(.*))", [this, page](const httplib::Request& request, httplib::Response& reply) {
      const std::lock_guard lock(_mutex);
      // The target is the address as sent, with its escapes. This runs on the server's thread,
      // hence the lock here and in Asked.
      _asked = request.target;
      reply.set_content(page, "text/html");
    });
    _server.set_keep_alive_max_count(1);  // so that stopping waits for no open connection
    // Binding before the thread starts means that the port is known by the time Url is called.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PageServer() {
    // Stopping comes first: it ends the listening call, without which the join would wait forever.
    _server.stop();
    _thread.join();
  }
  std::string Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}/{}", _port, path);
  }
  std::string Asked() {
    const std::lock_guard lock(_mutex);
    return _asked;
  }

 private:
  httplib::Server _server;
  std::mutex _mutex;
  std::string _asked;
  int _port = 0;
  std::thread _thread;
};

TEST_F(NoticesTest, ARemotePageIsFetchedAndShownAsText) {
  PageServer pages("<h1>Spring</h1><p>Sale &amp; <i>more</i></p>");
  WebView::_this->StartWebView(pages.Url("spring sale.html"));
  EXPECT_EQ(Page(), texts->GetGameText("webview_loading"));
  // The page is read on every fiftieth pass only, and the loop ends on such a pass: a text that
  // arrives at pass 120 is noticed at 150. After 2000 passes it gives up, and the check below
  // fails.
  for (int i = 0; i < 2000 && (i % 50 != 0 || Page() == texts->GetGameText("webview_loading")); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Page(), "Spring\nSale & more");
  EXPECT_EQ(pages.Asked(), "/spring%20sale.html");
  WebView::_this->DestroyWebview();
  Step();
  EXPECT_EQ(Page(), "");
}

struct Progress : Component {
  std::vector<float> heard;
  int finished = 0;
  void Heard(float f) { heard.push_back(f); }
  void Finished() { ++finished; }
};

TEST_F(NoticesTest, ADownloadTellsItsProgressAndItsEnd) {
  PageServer pages("the file");
  Progress& progress = Root().AddChild("progress").Add<Progress>();
  // The actions are set before the download starts, so that the first report, 0, is heard as well.
  WebDownloadManager::_this->SetAction({&progress, &Progress::Heard}, {&progress, &Progress::Finished});
  const Path file = Application::DataFolder() / "downloaded.txt";
  WebDownloadManager::_this->Download(pages.Url("file.txt"), file);
  for (int i = 0; i < 2000 && progress.finished == 0; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(progress.finished, 1);
  EXPECT_THAT(progress.heard, testing::ElementsAre(0.f, 1.f));
  EXPECT_EQ(ReadFile(file), "the file");
}

}  // namespace
}  // namespace squeeze
