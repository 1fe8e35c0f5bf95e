#include "server/ads/ad_x_manager.h"

#include <cmath>

#include "core/tables/excel_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Over the cut-ins, the popups and the screen's fades.
constexpr int kClipCanvas = 80;
constexpr Vec2 kBarSize{520, 44};
// The goods that bob across the clip, left to right.
constexpr const char* kGoods[] = {"goods/strawberry", "goods/orange", "goods/waffle", "goods/banana",
                                  "goods/kiwi"};
constexpr float kBobHeight = 26;
constexpr float kBobSpeed = 5;

std::string Text(const std::string& key) { return ExcelDataManager::GameText(key); }

// The clip, hidden, in a player's frame over a dark veil: the sky, the goods of the islands bobbing under
// the sun, a line of text, the time left to the reward and the cross that stops it.
void BuildClip(AdXManager& wrapper) {
  Object& clip = wrapper.Self().AddChild("clip");
  clip.Add<ui::Canvas>().order = kClipCanvas;
  theme::Veil(clip, "veil");
  ui::Sprite& frame = theme::Card(clip, "frame", {640, 1000});
  ui::Sprite& sky = frame.Self().AddChild("sky", {0, 150, 0}).Add<ui::Sprite>("ui/sky");
  sky.SetSize({600, 640});
  sky.SetSliced(false);
  sky.SetDepth(1);
  ui::Sprite& sun = frame.Self().AddChild("sun", {180, 340, 0}).Add<ui::Sprite>("ui/sun");
  sun.SetSize(Vec2(160));
  sun.SetDepth(2);
  Object& goods = frame.Self().AddChild("goods", {0, 120, 0});
  for (int i = 0; i < static_cast<int>(std::size(kGoods)); ++i) {
    ui::Sprite& good =
        goods.AddChild(fmt::format("good{}", i), {-220 + 110.f * i, 0, 0}).Add<ui::Sprite>(kGoods[i]);
    good.SetSize(Vec2(100));
    good.SetDepth(3);
  }
  wrapper._goPicture = goods;
  // The words and the controls lie over the picture.
  Object& front = theme::Layer(frame, "front", 1).Self();
  theme::Heading(front, "text", {0, -260}, Text("ad_clip_text"), {560, 110}).Style().wraps = true;
  ui::Sprite& bar = theme::Bar(front, "time", {0, -390}, kBarSize, theme::BarKind::Progress);
  wrapper._sprProgress = theme::FillOf(bar);
  wrapper._labelWait = theme::ValueOf(bar);
  ui::Sprite& close = theme::IconButton(front, "close", {280, 460}, "ui/icon_close", 80);
  close.OnClick(wrapper, &AdXManager::ButtonClose);
  clip.SetActive(false);
  wrapper._goClip = clip;
}

}  // namespace

AdXManager& AdXManager::_this() {
  if (!__this) {
    Object& object = Scenes::Kept().AddChild("AdXManager");
    AdXManager& wrapper = object.Add<AdXManager>();
    __this = wrapper;
    BuildClip(wrapper);
    wrapper.LoadRV();
  }
  return *__this;
}

void AdXManager::SetAction(Action<> onVideoAdRewarded, Action<std::string> onVideoShowFail,
                           Action<> onVideoClosed) {
  OnVideoAdRewarded = std::move(onVideoAdRewarded);
  OnVideoShowFail = std::move(onVideoShowFail);
  OnVideoClosed = std::move(onVideoClosed);
}

void AdXManager::DeleteAction() { SetAction({}, {}, {}); }

void AdXManager::LoadRV() {
  _bLoaded = false;
  _bLoading = true;
}

void AdXManager::ShowRV() {
  if (!_strLoadFailMsg.empty()) {
    OnVideoShowFail(_strLoadFailMsg);
    return LoadRV();
  }
  if (!_bLoaded || IsShowing()) {
    // A clip on its way is left to come; without one, another is asked for.
    const bool pending = _bLoading;
    OnVideoShowFail(_strLoadFailMsg);
    if (!pending && !IsShowing()) LoadRV();
    return;
  }
  _bLoaded = false;
  _fPlayed = 0;
  _bEarnedThisClip = false;
  LogInfo("ads: the clip plays");
  Show(_goClip, true);
  Play(0);
}

void AdXManager::ButtonClose() {
  if (!IsShowing()) return;
  LogInfo("ads: the clip was {}", _bEarnedThisClip ? "watched" : "closed early");
  Closed();
}

void AdXManager::Closed() {
  Show(_goClip, false);
  _bRewardedAdClosed = true;
  LoadRV();
}

void AdXManager::Play(float fStep) {
  _fPlayed += fStep;
  const float left = std::max(kClipSeconds - _fPlayed, 0.f);
  if (_sprProgress) _sprProgress->SetFillAmount(_fPlayed / kClipSeconds);
  if (_labelWait) {
    _labelWait->SetText(
        left > 0 ? fmt::format(fmt::runtime(Text("ad_clip_wait")), static_cast<int>(std::ceil(left)))
                 : Text("ad_clip_done"));
  }
  if (_goPicture) {
    for (int i = 0; i < _goPicture->ChildCount(); ++i) {
      Object& good = _goPicture->Child(i);
      const Vec3 at = good.LocalPosition();
      good.SetLocalPosition({at.x, kBobHeight * std::sin(_fPlayed * kBobSpeed + i), at.z});
    }
  }
  if (left > 0 || _bEarnedThisClip) return;
  _bEarnedThisClip = true;
  _bRewardedAdEarned = true;
  LogInfo("ads: the clip earned its reward");
  Closed();
}

void AdXManager::OnUpdate() {
  if (_bLoading) {
    // The clip is the game's own: it is always there to play.
    _bLoading = false;
    _bLoaded = true;
    _strLoadFailMsg.clear();
  }
  // The clip keeps playing while the game stands still behind it.
  if (IsShowing()) Play(Time::kStep);
  const bool earned = _bRewardedAdEarned;
  const bool closed = _bRewardedAdClosed;
  _bRewardedAdEarned = false;
  _bRewardedAdClosed = false;
  if (earned) return OnVideoAdRewarded();
  if (closed) OnVideoClosed();
}

}  // namespace squeeze
