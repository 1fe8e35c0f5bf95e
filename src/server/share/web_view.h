#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/scene/component.h"

namespace squeeze {

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

// A page inside the game: its words in a scrolling panel, over everything, in a frame computed from the
// screen's size. A remote page (http or https) is fetched and shown as text; a page shipped with the game is
// named by a plain file name, copied with its picture and script companions into the data folder, and read
// from there. At most one is open. It lives across scenes.
class WebView : public Component {
 public:
  static inline Ref<WebView> _this;

  // The frame's margins in the screen's own pixels.
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Margins&) const = default;
  };
  // A frame d wide and 1.6 d high, centred across and within the upper nine tenths.
  static Margins ComputeFrame(int iWidth, int iHeight);
  // Words of a page: no tags, scripts or styles; breaks where blocks end; entities read.
  static std::string PageText(const std::string& strHtml);
  // A shipped page's name: a plain file name ending in ".html", nothing that reaches another folder.
  static bool IsShippedPage(const std::string& strUrl);

  // The margins argument is not used: the frame is computed.
  void StartWebView(std::string url, std::vector<float> fMargins = {});
  void DestroyWebview();
  bool IsOpen() const { return static_cast<bool>(_goView); }
  std::pair<float, float> GetScreenOriValue() const {
    return {static_cast<float>(_iScreenOriWidth), static_cast<float>(_iScreenOriHeight)};
  }

  // Where shipped pages come from; the resources' "Pages" folder unless a test says otherwise.
  static inline Path _pathShipped;

  int _iScreenOriWidth = 720;
  int _iScreenOriHeight = 1280;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Fetched(HttpRequest request);
  void ShowText(const std::string& strText);
  void OpenShipped(const std::string& strName);

  Ref<Object> _goView;
  Ref<ui::ScrollView> _scrollView;
  Ref<ui::Label> _labelText;
  HttpRequest _request;
};

// Downloads a file in the background, telling its progress from 0 to 1 and its end.
class WebDownloadManager : public Component {
 public:
  static inline Ref<WebDownloadManager> _this;

  void SetAction(Action<float> actionProgress, Action<> actionFinish);
  void Download(const std::string& adress, Path strFileRoot);

  Action<float> _actionProgress;
  Action<> _actionFinish;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void Finished(Path file, HttpRequest request);
};

// Both, under `parent`, which outlives scenes.
void AddWebServices(Object& parent);

}  // namespace squeeze
