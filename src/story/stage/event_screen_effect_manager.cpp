/*
 * Covers and uncovers the scene with a tinted full-screen layer or a grid of growing and shrinking
 * tiles, and runs timed effects: plain waits, the rest between two days and the days-left picture.
 * The fades share the layer's opacity and the rows' active flags: a fade out leaves the scene
 * covered, and a later fade in or FadeInit uncovers it. Effects take a completion and run it after
 * their last step, so a caller chains the next step there. The builder at the end makes the tiles
 * and the layer and hands both to the manager.
 */
#include "story/stage/event_screen_effect_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "field/control/camera_follow_manager.h"
#include "shell/scene/game_field_manager.h"
#include "story/effects/cut_in_manager.h"
#include "story/effects/effect_dday.h"

namespace squeeze {
namespace {

constexpr float kMosaicStep = 0.03f;
constexpr float kMosaicWait = 0.03f;
constexpr float kFadeInStep = 0.03f;
constexpr float kFadeOutStep = 0.06f;
constexpr float kFadeWait = 0.01f;
constexpr float kFirstWait = 0.1f;
constexpr float kInstantOutWait = 0.5f;
constexpr int kRestCutIn = 0;

// Without game data the answer is no, so the camera still returns to the player.
bool Flying() {
  GameDataManager* data = GameDataManager::_this.Get();
  return data && data->GetUserInfoData()._bHelicopter;
}

// At the end of every fade out the camera comes back to the player, unless the player flies.
void FollowPlayer(bool bSmooth) {
  if (Flying()) return;
  CameraFollowManager* camera = CameraFollowManager::_this.Get();
  GameFieldManager* field = GameFieldManager::_this.Get();
  if (!camera || !field || !field->GetPlayerCharacter()) return;
  camera->SetTargetMain(field->GetPlayerCharacter()->Self(), bSmooth);
}

// Takes the callable into a local before calling it, so it does not depend on the caller's
// variable while it runs; an empty one does nothing. The manager's methods write ::squeeze::Run
// for this one, because a plain Run there means the member that starts a routine.
void Run(Action<>& action) {
  if (Action<> run = std::move(action)) run();
}

}  // namespace

// ---- The mosaic

void ScreenEffectMosaicRow::Progress(float p) {
  // The share is the scale of a tile: 1 fills its cell, 0 leaves nothing to see.
  for (const Ref<ui::Sprite>& box : _listBox)
    if (box) box->Self().SetLocalScale({p, p, 1});
}

void ScreenEffectMosaic::Progress(float p) {
  for (const Ref<ScreenEffectMosaicRow>& row : _listRow)
    if (row) row->Progress(p);
}

// Switches the rows and not the grid's root, since the rows' active state is what IsMosaic reads.
void ScreenEffectMosaic::Enable() {
  for (const Ref<ScreenEffectMosaicRow>& row : _listRow)
    if (row) row->Self().SetActive(true);
}

void ScreenEffectMosaic::Disable() {
  for (const Ref<ScreenEffectMosaicRow>& row : _listRow)
    if (row) row->Self().SetActive(false);
}

// ---- The fades

void EventScreenEffectManager::OnStart() {
  SetAlpha(0);
  ShowMosaic(false);
  Block(false);
}

// A switched-off layer counts as 0 whatever opacity its sprite still holds.
float EventScreenEffectManager::FadeAlpha() const {
  return _sprFade && _sprFade->Self().IsActive() ? _sprFade->Alpha() : 0.0f;
}

bool EventScreenEffectManager::IsMosaic() const {
  if (!_scrScreenEffectMosaic) return false;
  const auto& rows = _scrScreenEffectMosaic->_listRow;
  return std::any_of(rows.begin(), rows.end(),
                     [](const Ref<ScreenEffectMosaicRow>& row) { return row && row->Self().IsActive(); });
}

// The exact comparison holds because the smooth fades clamp their last turn to 0 or 1. A mosaic
// fade out ends with the layer at 0, so a scene covered by tiles answers false here and true in
// IsMosaic.
bool EventScreenEffectManager::IsFade() const { return FadeAlpha() != 0; }

// 0 is black and 1 is white; another number keeps the present colour. The layer keeps its opacity,
// as the fade drives it, while the tiles are made opaque because they cover by size.
void EventScreenEffectManager::ApplyColor(int iColor) {
  if (!_sprFade || (iColor != 0 && iColor != 1)) return;
  const Color colour = iColor == 0 ? Color(0, 0, 0, _sprFade->Alpha()) : Color(1, 1, 1, _sprFade->Alpha());
  _sprFade->SetTint(colour);
  if (_scrScreenEffectMosaic)
    for (const Ref<ScreenEffectMosaicRow>& row : _scrScreenEffectMosaic->_listRow)
      if (row)
        for (const Ref<ui::Sprite>& box : row->_listBox)
          if (box) box->SetTint(colour.WithAlpha(1));
}

void EventScreenEffectManager::SetAlpha(float alpha) {
  if (_sprFade) _sprFade->SetAlpha(alpha);
}

void EventScreenEffectManager::ShowMosaic(bool bShow) {
  if (!_scrScreenEffectMosaic) return;
  if (bShow)
    _scrScreenEffectMosaic->Enable();
  else
    _scrScreenEffectMosaic->Disable();
}

// The layer takes touches while it covers the scene; at opacity 0 it lets them through by itself.
void EventScreenEffectManager::Block(bool bBlock) {
  if (_sprFade) _sprFade->SetTouchable(bBlock);
}

void EventScreenEffectManager::FadeIn(int iColor, int iType, Action<> action, bool /*bSmooth*/) {
  if (_sprFade) _sprFade->Self().SetActive(true);
  // The handle is kept so that FadeInit can stop the fade midway.
  _coFade = Run(FadeInRoutine(iColor, iType, std::move(action)));
}

Routine EventScreenEffectManager::FadeInRoutine(int iColor, int iType, Action<> action) {
  ApplyColor(iColor);
  switch (iType) {
    case Mosaic: {
      ShowMosaic(true);
      // The layer stays opaque through the first wait and the first smaller size, 0.97, and goes
      // at the second, 0.94. From there the tiles alone hide the scene.
      SetAlpha(1);
      float p = 1;
      _scrScreenEffectMosaic->Progress(p);
      co_await Seconds(kFirstWait);
      for (bool first = true; p > 0; first = false) {
        p = std::max(0.0f, p - kMosaicStep);
        _scrScreenEffectMosaic->Progress(p);
        if (!first) SetAlpha(0);
        co_await Seconds(kMosaicWait);
      }
      SetAlpha(0);
      _scrScreenEffectMosaic->Progress(0);
      ShowMosaic(false);
      break;
    }
    case Instant:
      SetAlpha(0);
      co_await Seconds(kFirstWait);
      ShowMosaic(false);
      break;
    case Smooth: {
      float alpha = 1;
      // The layer turns opaque before the tiles go, so after a mosaic fade out the scene does not
      // show between the two.
      SetAlpha(alpha);
      ShowMosaic(false);
      co_await Seconds(kFirstWait);
      while (alpha > 0) {
        alpha = std::max(0.0f, alpha - kFadeInStep);
        SetAlpha(alpha);
        co_await Seconds(kFadeWait);
      }
      Block(false);
      break;
    }
    default:
      break;
  }
  ::squeeze::Run(action);
}

void EventScreenEffectManager::FadeOut(int iColor, int iType, Action<> action, bool bSmooth) {
  Block(true);
  if (_sprFade) _sprFade->Self().SetActive(true);
  _coFade = Run(FadeOutRoutine(iColor, iType, std::move(action), bSmooth));
}

Routine EventScreenEffectManager::FadeOutRoutine(int iColor, int iType, Action<> action, bool bSmooth) {
  ApplyColor(iColor);
  switch (iType) {
    case Mosaic: {
      ShowMosaic(true);
      SetAlpha(0);
      float p = 0;
      _scrScreenEffectMosaic->Progress(p);
      co_await Seconds(kFirstWait);
      while (p < 1) {
        p = std::min(1.0f, p + kMosaicStep);
        _scrScreenEffectMosaic->Progress(p);
        // The growing tiles do the covering here, so the layer is held clear.
        SetAlpha(0);
        co_await Seconds(kMosaicWait);
      }
      _scrScreenEffectMosaic->Progress(1);
      break;
    }
    case Instant:
      SetAlpha(1);
      co_await Seconds(kInstantOutWait);
      ShowMosaic(false);
      break;
    case Smooth: {
      float alpha = 0;
      SetAlpha(alpha);
      ShowMosaic(false);
      co_await Seconds(kFirstWait);
      while (alpha < 1) {
        alpha = std::min(1.0f, alpha + kFadeOutStep);
        SetAlpha(alpha);
        co_await Seconds(kFadeWait);
      }
      break;
    }
    default:
      break;
  }
  // Reached for every type, even an unknown one, and before the completion, so a completion that
  // aims the camera elsewhere has the last word.
  FollowPlayer(bSmooth);
  ::squeeze::Run(action);
}

void EventScreenEffectManager::FadeInit() {
  // The fade is stopped before the reset; a turn still to come would otherwise set the opacity or
  // tiles again.
  _coFade.Stop();
  SetAlpha(0);
  ShowMosaic(false);
  Block(false);
  if (_sprFade) _sprFade->Self().SetActive(false);
}

// ---- Timed effects

void EventScreenEffectManager::Delay(int iTime, Action<> action) {
  // The handle is not kept, so FadeInit does not end this wait.
  Run(Wait(static_cast<float>(iTime) * kDelayUnit, std::move(action)));
}

// The desktop has no vibrator to ask; the effect goes on at once, as it does on a phone.
void EventScreenEffectManager::VibrateDevice(int /*iTime*/, Action<> action) { ::squeeze::Run(action); }

void EventScreenEffectManager::VibrateCamera(Action<> action) {
  Run(Wait(kCameraSeconds, std::move(action)));
}

Routine EventScreenEffectManager::Wait(float seconds, Action<> action) {
  co_await Seconds(seconds);
  ::squeeze::Run(action);
}

void EventScreenEffectManager::NextDay(Action<> actionUpdate, Action<> actionEnd) {
  if (_sprFade) _sprFade->Self().SetActive(true);
  Run(NextDayRoutine(std::move(actionUpdate), std::move(actionEnd)));
}

// The update runs at the halfway point, with the cut-in still enabled and the lights in their rest
// state. The end runs after another kRestSeconds, once both are put back.
Routine EventScreenEffectManager::NextDayRoutine(Action<> actionUpdate, Action<> actionEnd) {
  if (CutInManager* cutIns = CutInManager::_this.Get()) cutIns->Enable(kRestCutIn);
  PlayRestLightAnim(true);
  co_await Seconds(kRestSeconds);
  ::squeeze::Run(actionUpdate);
  co_await Seconds(kRestSeconds);
  // Looked up again, not kept from the start, since the cut-ins may have gone during the waits.
  if (CutInManager* cutIns = CutInManager::_this.Get()) cutIns->Disable();
  PlayRestLightAnim(false);
  ::squeeze::Run(actionEnd);
}

void EventScreenEffectManager::DdayAnimation(int iDays, Action<> actionFinish) {
  // The days-left picture is the field effects' own, built once with the interface.
  if (EffectDday* picture = EffectDday::_this.Get())
    picture->SetDay(iDays, std::move(actionFinish));
  else
    ::squeeze::Run(actionFinish);
}

void EventScreenEffectManager::SetAreaLightAnim() {
  // Set before the search, so that a scene with no tagged lights is not searched again at each
  // rest. Calling this method directly searches anew.
  _bLightsCollected = true;
  const List<Ref<Object>> tagged = Scenes::FindTagged("LightAnim");
  if (tagged.empty()) return;
  _listRestLightAnimator.clear();
  for (const Ref<Object>& object : tagged) {
    if (!object) continue;
    if (Ref<Animator> animator = object->Find<Animator>()) {
      animator->SetEnabled(true);
      _listRestLightAnimator.push_back(animator);
    }
  }
}

void EventScreenEffectManager::PlayRestLightAnim(bool bState) {
  if (!_bLightsCollected) SetAreaLightAnim();
  for (const Ref<Animator>& animator : _listRestLightAnimator)
    if (animator) animator->SetBool("bState", bState);
}

// ---- The layers

EventScreenEffectManager& AddEventScreenEffectManager(Object& parent) {
  Object& object = parent.AddChild("EventScreenEffectManager");
  // Over every screen and popup of the scene, so that a fade covers them too.
  object.Add<ui::Canvas>().order = 60;
  EventScreenEffectManager& manager = object.Add<EventScreenEffectManager>();

  // No panels: a layer as large as the screen would count as interface under every tap on the island.
  Object& mosaicRoot = object.AddChild("mosaic");
  constexpr float kTile = ScreenEffectMosaic::kTile;
  // Rows run down from the root and tiles right; the root sits so that the grid covers the screen.
  const float width = kTile * ScreenEffectMosaic::kColumns;
  const float height = kTile * ScreenEffectMosaic::kRows;
  // The offsets 120 and 40 cancel those of the tiles and rows below, which centres the grid on its
  // parent. With tiles of 100 in 10 columns, x would be -570, putting the first tile's centre at
  // -450 and the last at 450.
  Object& grid =
      mosaicRoot.AddChild("grid", {-(120 - kTile / 2 + width / 2), 40 - kTile / 2 + height / 2, 0});
  ScreenEffectMosaic& mosaic = grid.Add<ScreenEffectMosaic>();
  for (int i = 0; i < ScreenEffectMosaic::kRows; ++i) {
    Object& rowObject = grid.AddChild(fmt::format("row{}", i), {0, -40 - kTile * static_cast<float>(i), 0});
    ScreenEffectMosaicRow& row = rowObject.Add<ScreenEffectMosaicRow>();
    for (int j = 0; j < ScreenEffectMosaic::kColumns; ++j) {
      Object& tile =
          rowObject.AddChild(fmt::format("tile{}", j), {120 + kTile * static_cast<float>(j), 0, 0});
      ui::Sprite& box = tile.Add<ui::Sprite>("story/mosaic_tile");
      // A hair larger than the grid, so that full tiles leave no seams.
      box.SetSize({kTile + 1, kTile + 1});
      box.SetDepth(1);
      row._listBox.push_back(box);
    }
    mosaic._listRow.push_back(row);
  }
  manager._scrScreenEffectMosaic = mosaic;

  ui::Sprite& fade = object.AddChild("fade").Add<ui::Sprite>("ui/white");
  fade.SetSliced(false);
  fade.SetSize({kScreenSize.x + 40, kScreenSize.y + 40});
  // Starts fully clear, so the new layer hides nothing before the first fade.
  fade.SetTint({0, 0, 0, 0});
  manager._sprFade = fade;
  return manager;
}

}  // namespace squeeze
