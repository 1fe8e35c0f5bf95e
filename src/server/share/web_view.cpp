/*
 * Shows the words of one web or shipped page in a scrolling panel, and separately downloads files
 * to disk. StartWebView builds the panel and then picks a path: a web address goes through
 * Http::Fetch to Fetched, a shipped name through OpenShipped, and either way the result reaches
 * the label by ShowText. The references to the panel's parts are shared by these steps, and
 * DestroyWebview drops the panel and its request before another page opens. The downloader does
 * not touch the panel and keeps a single pair of actions for its downloads.
 */
#include "server/share/web_view.h"

#include <algorithm>
#include <cctype>

#include "core/tables/excel_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Over every screen of every scene, the popups included: the window that opened it keeps its buttons
// outside the frame.
constexpr int kWebCanvas = 90;
constexpr Vec2 kCanvas{720, 1280};
constexpr float kPadding = 28;
// A page's words beyond this many are left out: the panel is for notices, not books.
constexpr int kLongestPage = 4000;

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The text with every block of the tag removed, the tag itself included.
void DropBlocks(std::string& html, const std::string& lower, const std::string& tag, std::string& kept) {
  // Offsets found in `lower` are used on `html`, so `lower` must be the lowercase copy of the same
  // text, byte for byte. With the tag "style", "a<style>x</style>b" becomes "ab"; a block that is
  // not closed takes the rest of the page with it.
  kept.clear();
  size_t at = 0;
  while (at < html.size()) {
    const size_t open = lower.find("<" + tag, at);
    if (open == std::string::npos) break;
    kept.append(html, at, open - at);
    const size_t close = lower.find("</" + tag, open);
    const size_t end = close == std::string::npos ? std::string::npos : lower.find('>', close);
    at = end == std::string::npos ? html.size() : end + 1;
  }
  if (at < html.size()) kept.append(html, at);
  html = kept;
}

std::string Entity(const std::string& name) {
  static const std::pair<const char*, const char*> kNamed[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
  for (const auto& [key, text] : kNamed)
    if (name == key) return text;
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 6) return "";
    char32_t code = 0;
    for (const char c : digits) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) ||
          (!hex && !std::isdigit(static_cast<unsigned char>(c))))
        return "";
      // For "#x41" the code goes 4, then 4 * 16 + 1 = 65, the letter "A"; "#65" reaches the same
      // code in base 10.
      code = code * (hex ? 16 : 10) + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                                ? c - '0'
                                                                : std::tolower(c) - 'a' + 10);
    }
    if (code == 0 || code > 0x10FFFF) return "";
    return EncodeUtf8(std::u32string(1, code));
  }
  return "";
}

}  // namespace

// A tall screen is limited by its width, another by its height. At 720 by 1280 the ratio is 1.78,
// so d = 648: the sides are 36, the top is (1152 - 1036.8) / 2, cut to 57, and the bottom 128 +
// 57.6, cut to 185. At 1080 by 1080 the height decides, and d = 540.
WebView::Margins WebView::ComputeFrame(int iWidth, int iHeight) {
  const float w = static_cast<float>(iWidth), h = static_cast<float>(iHeight);
  const float d = h / w >= 1.7f ? 0.9f * w : 0.8f * h / 1.6f;
  const float top = (0.9f * h - 1.6f * d) / 2;
  const float bottom = 0.1f * h + top;
  const float side = (w - d) / 2;
  return {static_cast<int>(side), static_cast<int>(top), static_cast<int>(side), static_cast<int>(bottom)};
}

std::string WebView::PageText(const std::string& strHtml) {
  std::string html = strHtml, kept;
  // Scripts go first, so a "</head" written inside one cannot end the head early.
  for (const char* tag : {"script", "style", "head"}) DropBlocks(html, Lower(html), tag, kept);
  std::string text;
  bool blank = false;
  for (size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<') {
      const size_t end = html.find('>', i);
      if (end == std::string::npos) break;
      std::string tag = Lower(html.substr(i + 1, end - i - 1));
      // Opening and closing tags count alike. In "<p>one</p><p>two</p>" the first "</p>" breaks
      // the line, and the "<p>" after it finds that break and adds none.
      if (!tag.empty() && tag[0] == '/') tag.erase(0, 1);
      const std::string name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
      static const char* kBreaks[] = {"br", "p",  "div", "li", "tr", "h1", "h2",
                                      "h3", "h4", "h5",  "h6", "ul", "ol"};
      if (std::ranges::any_of(kBreaks, [&](const char* b) { return name == b; }) && !text.empty() &&
          text.back() != '\n') {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text += '\n';
      }
      i = end + 1;
      continue;
    }
    std::string piece(1, c);
    if (c == '&') {
      const size_t end = html.find(';', i);
      // An entity's name may take up to nine bytes. An "&" with no ";" that near is kept as an
      // ordinary character.
      if (end != std::string::npos && end - i <= 10) {
        piece = Entity(html.substr(i + 1, end - i - 1));
        i = end + 1;
      } else {
        ++i;
      }
    } else {
      ++i;
    }
    for (const char p : piece) {
      const bool space = p == ' ' || p == '\t' || p == '\r' || p == '\n';
      if (space) {
        // White space is noted here and written when a visible character follows, so a run of it
        // shrinks to one space. None is noted at the start of the text or straight after a line
        // break.
        blank = !text.empty() && text.back() != '\n';
        continue;
      }
      if (blank) text += ' ';
      blank = false;
      text += p;
    }
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The size is tested first, since front() needs a character and ".html" alone names no page.
// "news.html" passes; "news.HTML" and "a/news.html" do not.
bool WebView::IsShippedPage(const std::string& strUrl) {
  return strUrl.size() > 5 && strUrl.ends_with(".html") && strUrl.front() != '.' &&
         strUrl.find_first_of("/\\:") == std::string::npos && strUrl.find("..") == std::string::npos;
}

void WebView::OnCreated() {
  _this = this;
  if (_pathShipped.empty()) _pathShipped = EngineOptions().resourceFolder / "Pages";
}

void WebView::OnDestroyed() {
  // A newer instance may have taken `_this`, and its reference must stay.
  if (_this.Get() == this) _this = nullptr;
}

void WebView::StartWebView(std::string url, std::vector<float>) {
  DestroyWebview();
  const Margins frame = ComputeFrame(_iScreenOriWidth, _iScreenOriHeight);
  // The frame in the screen's pixels, in the canvas's own units.
  const float sx = kCanvas.x / static_cast<float>(_iScreenOriWidth);
  const float sy = kCanvas.y / static_cast<float>(_iScreenOriHeight);
  const Vec2 size{(_iScreenOriWidth - frame.left - frame.right) * sx,
                  (_iScreenOriHeight - frame.top - frame.bottom) * sy};
  // Half the difference of opposite margins moves the panel off the canvas centre: on a 720 by
  // 1280 screen, (185 - 57) / 2 = 64 upwards.
  const Vec2 centre{(frame.left - frame.right) * sx / 2, (frame.bottom - frame.top) * sy / 2};

  Object& view = Self().AddChild("WebView");
  view.Add<ui::Canvas>().order = kWebCanvas;
  ui::Sprite& panel = theme::Panel(view, "page", size, centre);
  panel.SetTouchable(true);
  ui::ScrollView& scroll = panel.Self().AddChild("view").Add<ui::ScrollView>();
  scroll.SetSize(size - Vec2(kPadding * 2));
  scroll.SetTouchable(true);
  ui::Label& label = theme::Body(scroll.Content(), "text", {}, {size.x - kPadding * 2, 64});
  label.Style().align = ui::Align::Left;
  label.Style().wraps = true;
  // Set before the branches below, since ShowText does nothing without the label and the scroll
  // view.
  _goView = view;
  _scrollView = scroll;
  _labelText = label;

  if (url.starts_with("http://") || url.starts_with("https://")) {
    std::string address;
    for (const char c : url) address += c == ' ' ? std::string("%20") : std::string(1, c);
    // Shown before the request starts, so that it cannot replace the answer's text.
    ShowText(ExcelDataManager::Get().GetGameText("webview_loading"));
    _request = Http::Fetch(address, {}, {this, &WebView::Fetched});
    return;
  }
  if (!IsShippedPage(url)) {
    LogInfo("web view: {} is neither a web address nor a page of the game", url);
    return ShowText(ExcelDataManager::Get().GetGameText("webview_failed"));
  }
  OpenShipped(url);
}

void WebView::OpenShipped(const std::string& strName) {
  const std::string stem = strName.substr(0, strName.size() - 5);
  std::string page;
  for (const char* extension : {".jpg", ".js", ".html"}) {
    const std::string name = stem + extension;
    const std::optional<std::string> bytes = ReadFile(_pathShipped / name);
    // A page may come without a picture or a script.
    if (!bytes) continue;
    if (!WriteFileSafely(Application::DataFolder() / name, *bytes))
      LogInfo("web view: {} was not copied", name);
    if (std::string_view(extension) == ".html") page = *bytes;
  }
  const std::optional<std::string> copied = ReadFile(Application::DataFolder() / strName);
  // An empty `page` means that the shipped page is absent or blank; a copy left from an earlier
  // opening is then not shown instead.
  if (page.empty() || !copied) return ShowText(ExcelDataManager::Get().GetGameText("webview_failed"));
  ShowText(PageText(*copied));
}

void WebView::Fetched(HttpRequest request) {
  if (!IsOpen()) return;
  if (!request.Succeeded()) {
    LogInfo("web view: the page did not load");
    return ShowText(ExcelDataManager::Get().GetGameText("webview_failed"));
  }
  ShowText(PageText(request.Text()));
}

void WebView::ShowText(const std::string& strText) {
  if (!_labelText || !_scrollView) return;
  std::string text =
      CountCharacters(strText) > kLongestPage ? FirstCharacters(strText, kLongestPage) + "..." : strText;
  // Line breaks stay; everything else from outside is shown as written.
  std::string shown;
  size_t start = 0;
  for (size_t end = text.find('\n');; end = text.find('\n', start)) {
    shown +=
        ui::Text::Literal(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    shown += '\n';
    start = end + 1;
  }
  // Measured on the escaped text, the one that will be drawn. The height gets 8 to spare and is at
  // least 64: a layout 300 high gives 308, one 40 high gives 64.
  const float width = _labelText->Size().x;
  const ui::TextLayout layout = ui::Text::LayOut(shown, _labelText->Style(), {width, 0});
  const Vec2 size{width, std::max(64.f, layout.size.y + 8)};
  _labelText->SetSize(size);
  // Its top left at the top left of what scrolls.
  _labelText->Self().SetLocalPosition({size.x / 2, -size.y / 2, 0});
  _labelText->SetText(shown);
  _scrollView->SetContentSize(_labelText->Size());
  _scrollView->Reset();
}

void WebView::DestroyWebview() {
  _request.Cancel();
  _request = {};
  if (_goView) _goView->Destroy();
  _goView = {};
}

// ---- Downloads

void WebDownloadManager::OnDestroyed() {
  if (_this.Get() == this) _this = nullptr;
}

// To be called before Download, which reports 0 at once. The pair is shared: setting it during a
// download changes who hears that one's end.
void WebDownloadManager::SetAction(Action<float> actionProgress, Action<> actionFinish) {
  _actionProgress = std::move(actionProgress);
  _actionFinish = std::move(actionFinish);
}

void WebDownloadManager::Download(const std::string& adress, Path strFileRoot) {
  if (_actionProgress) _actionProgress(0);
  Http::Fetch(adress, {.timeout = 120, .maxReplyBytes = size_t{64} << 20},
              {this, &WebDownloadManager::Finished, std::move(strFileRoot)});
}

void WebDownloadManager::Finished(Path file, HttpRequest request) {
  // The file is written before the progress action is looked at, so it lands on disk without a
  // listener too. A failure reports no 1, yet the finish action still runs, so finishing alone
  // does not mean success.
  if (request.Succeeded() && WriteFileSafely(file, request.Text()) && _actionProgress) _actionProgress(1);
  if (_actionFinish) _actionFinish();
}

void AddWebServices(Object& parent) {
  Object& holder = parent.AddChild("WebServices");
  holder.Add<WebView>();
  holder.Add<WebDownloadManager>();
}

}  // namespace squeeze
