#include "ocean/ocean_minimap_manager.h"

#include <algorithm>

#include "core/tables/excel_data_manager.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ocean/ocean_player.h"
#include "ocean/ocean_scene.h"
#include "ocean/voyage_00.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Where the camera starts over the ship, looking down at it with north up.
constexpr Vec3 kFollowOffset{0, 160, -70};
constexpr float kFieldOfView = 40;
// The overview's window lies over the HUD and under the screens it might open.
constexpr int kOverviewCanvas = 2;
constexpr Vec2 kInsetAt{-262, 322};
constexpr float kInsetSize = 164;
constexpr Vec2 kOverviewSize{640, 780};
// The wheel's notch and the pinch's pixels, in metres of height.
constexpr float kWheelStep = 40;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

void ShowHudColumns(bool bShow) {
  if (!voyage_00::_this) return;
  Show(voyage_00::_this->_goGameUILeft, bShow);
  Show(voyage_00::_this->_goGameUIBottom, bShow);
}

// A cream rim round a window, in four strips, so that nothing of the interface lies over the picture inside.
void Rim(Object& parent, Vec2 size, float width) {
  constexpr Color kRim{1, 0.96f, 0.86f, 1};
  const Vec2 strips[][2] = {{{0, (size.y + width) / 2}, {size.x + 2 * width, width}},
                            {{0, -(size.y + width) / 2}, {size.x + 2 * width, width}},
                            {{-(size.x + width) / 2, 0}, {width, size.y}},
                            {{(size.x + width) / 2, 0}, {width, size.y}}};
  for (size_t i = 0; i < std::size(strips); ++i) {
    ui::Sprite& strip =
        parent.AddChild(fmt::format("rim{}", i), {strips[i][0], 0}).Add<ui::Sprite>("ui/white");
    strip.SetSliced(false);
    strip.SetSize(strips[i][1]);
    strip.SetTint(kRim);
    strip.SetDepth(1);
    // The rim only frames: the window inside takes the taps, and the sea round it its own.
    strip.SetSeeThrough(true);
  }
}

}  // namespace

void OceanMinimapManager::OnCreated() {
  _this = this;
  _bEnableMinimap = false;
  _bFadeOut = false;
  _bFadeIn = false;
  _vecTarget = {};
  _vecTargetInit = {};
}

void OceanMinimapManager::OnDestroyed() {
  if (_this == this) _this = {};
}

void OceanMinimapManager::OnStart() {
  if (!_scrOceanPlayer) _scrOceanPlayer = OceanPlayer::_this;
  if (!_target && _scrOceanPlayer) _target = _scrOceanPlayer->Self();
  if (_target) {
    Self().SetPosition(_target->Position() + kFollowOffset);
    Self().LookAt(_target->Position());
  }
  _vecOffset = _target ? Self().Position() - _target->Position() : kFollowOffset;
  _vecZoom = glm::normalize(_vecOffset) * kZoomStep;
  _bZoom = false;
  PlaceInset();
}

Vec3 OceanMinimapManager::ShipPosition() const {
  if (_scrOceanPlayer) return _scrOceanPlayer->Self().Position();
  return _target_prev ? _target_prev->Position() : Vec3();
}

void OceanMinimapManager::PitchOnly() {
  const Vec3 angles = Self().Angles();
  Self().SetAngles({angles.x, 0, 0});
}

void OceanMinimapManager::LookAtShip() { Self().LookAt(ShipPosition()); }

void OceanMinimapManager::Enable() {
  if (_bEnableMinimap) return;
  _bEnableMinimap = true;
  _bFadeOut = true;
  _bFadeIn = false;
  _vecMain_prev = Self().Position();
  if (_cameraMain) _cameraMain->farthest = kFarthestOverview;
  _target_prev = _target;
  _target = {};
  _vecTarget = _vecMinimap;
  _vecTargetInit = _vecMinimap;
  _fLeft = _vecMinimap.x - kPanSide;
  _fRight = _vecMinimap.x + kPanSide;
  _fTop = _vecMinimap.z - kPanSouth;
  _fBottom = _vecMinimap.z + kPanNorth;
  const Vec3 ship = ShipPosition();
  _vecTarget.x = std::clamp(ship.x, _fLeft, _fRight);
  _vecTarget.z = std::clamp(ship.z - kOverviewSouth, _fTop, _fBottom);
}

void OceanMinimapManager::Disable() {
  if (!_bEnableMinimap) return;
  _bFadeIn = true;
  _bFadeOut = false;
  _vecMain_prev = ShipPosition() + _vecOffset;
}

void OceanMinimapManager::ZoomIn() {
  if (_bZoom) return;
  _bZoom = true;
  _vecOffset -= _vecZoom;
}

void OceanMinimapManager::ZoomOut() {
  if (!_bZoom) return;
  _bZoom = false;
  _vecOffset += _vecZoom;
}

void OceanMinimapManager::Init() {
  if (_target) Self().SetPosition(_target->Position() + _vecOffset);
}

void OceanMinimapManager::CameraInit() { _vecTargetInit = _vecTarget; }

void OceanMinimapManager::CameraMove(const Vec3& vec) {
  const float a = 3000 / _vecTarget.y;
  _vecTarget.x = std::clamp(_vecTargetInit.x + vec.x / a, _fLeft, _fRight);
  _vecTarget.z = std::clamp(_vecTargetInit.z + vec.y / a, _fTop, _fBottom);
}

void OceanMinimapManager::CameraZoomInit() { _fZoom = _vecTarget.y; }

void OceanMinimapManager::CameraZoom(float fZoom) {
  const float h = std::max(std::min(_fZoom + fZoom, _fZoomMax), _fZoomMin);
  _vecTarget = {_vecTarget.x, h, -7 * h / 19};
  _fTop = _vecTarget.z - kPanSouth;
  _fBottom = _vecTarget.z + kPanNorth;
}

void OceanMinimapManager::OnLateUpdate() {
  const float follow = std::clamp(_fSmoothing * Time::Delta(), 0.f, 1.f);
  if (!_bEnableMinimap) {
    if (_target) {
      const Vec3 at = Self().Position();
      Self().SetPosition(at + (_target->Position() + _vecOffset - at) * follow);
    }
  } else if (_bFadeIn) {
    // Down at the ship's height: an idle ship leaves the camera level with the point, which is as good.
    if (Self().Position().y <= _vecMain_prev.y) {
      PitchOnly();
      _bFadeIn = false;
      _bEnableMinimap = false;
      _vecTarget = {};
      if (_cameraMain) _cameraMain->farthest = kFarthestFollow;
      _target = _target_prev;
    } else {
      _vecMain_prev = ShipPosition() + _vecOffset;
      Self().SetPosition(MoveTowards(Self().Position(), _vecMain_prev, kFlightStep));
      LookAtShip();
      PitchOnly();
    }
  } else if (_bFadeOut) {
    // Up at the overview's height, reached exactly or passed, the flight is over.
    if (Self().Position().y < _vecTarget.y) {
      Self().SetPosition(MoveTowards(Self().Position(), _vecTarget, kFlightStep));
      LookAtShip();
    } else {
      _bFadeOut = false;
    }
    PitchOnly();
  } else {
    const Vec3 at = Self().Position();
    Self().SetPosition(at + (_vecTarget - at) * follow);
    Pinch();
  }
  PlaceInset();
}

void OceanMinimapManager::Pinch() {
  if (!_goOverview || !_goOverview->IsActiveInScene()) return;
  if (const float wheel = Input::Wheel(); wheel != 0) {
    CameraZoomInit();
    CameraZoom(-wheel * kWheelStep);
  }
  const auto& touches = Input::Touches();
  if (touches.Count() < 2) {
    _bPinching = false;
    return;
  }
  const float spread = glm::distance(touches[0].point, touches[1].point);
  if (!_bPinching) {
    _bPinching = true;
    _fPinchStart = spread;
    CameraZoomInit();
    return;
  }
  // Fingers apart come down to the sea; together they rise.
  CameraZoom(_fPinchStart - spread);
}

void OceanMinimapManager::PlaceInset() {
  if (!_cameraMain) return;
  const bool overview = _bEnableMinimap && _widgetOverview && _widgetOverview->IsShown();
  const Ref<ui::Widget>& window = overview ? _widgetOverview : _widgetInset;
  // A camera with an inset is never the main one, so a hidden window keeps an inset of no size.
  if (!window || !window->IsShown()) {
    _cameraMain->inset = Camera::Inset{};
    return;
  }
  const Rect rect = window->ScreenRect();
  _cameraMain->inset = Camera::Inset{rect.Centre(), rect.Size()};
}

// ---- The touches

void OceanMinimapManager::ButtonOverview() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (_bEnableMinimap || !voyage_00::_this || !voyage_00::_this->IsOceanUI()) return;
  Show(_goOverview, true);
  // The HUD's columns would lie over the picture: they wait beneath until the ship is back.
  ShowHudColumns(false);
  Enable();
  if (BackManager::_this) BackManager::_this->AddAction({this, &OceanMinimapManager::ButtonClose});
}

void OceanMinimapManager::ButtonClose() {
  if (!_goOverview || !_goOverview->IsActive()) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (BackManager::_this) BackManager::_this->DeleteAction();
  Show(_goOverview, false);
  ShowHudColumns(true);
  Disable();
}

void OceanMinimapManager::DragOverview(Vec2 delta) {
  if (!_bEnableMinimap || _bFadeOut || _bFadeIn || _bPinching) return;
  if (!_bDragging) {
    _bDragging = true;
    _vecDrag = {};
    CameraInit();
  }
  // The sea follows the finger.
  _vecDrag += delta;
  CameraMove({-_vecDrag.x, -_vecDrag.y, 0});
}

void OceanMinimapManager::DragOverviewEnd() { _bDragging = false; }

void OceanMinimapManager::ButtonZoom() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (_bZoom) {
    ZoomOut();
  } else {
    ZoomIn();
  }
}

// ---- The layout

void BuildOceanMinimap(Object& root, Object& canvas) {
  Object& eye = root.AddChild("minimap_camera", kFollowOffset);
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.farthest = OceanMinimapManager::kFarthestFollow;
  camera.inset = Camera::Inset{};
  OceanMinimapManager& minimap = eye.Add<OceanMinimapManager>();
  minimap._cameraMain = camera;

  // The small window rides in the HUD's left column, so that it slides away with it.
  Ref<Object> column;
  if (const Ref<Object> hud = canvas.FindChild("voyage_00")) column = hud->FindChild("left");
  if (!column) {
    column = &canvas.AddChild("minimap_column");
    column->Add<ui::Canvas>();
  }
  Object& frame = column->AddChild("minimap", {kInsetAt, 0});
  ui::Sprite& window = frame.AddChild("window").Add<ui::Sprite>("ui/white");
  window.SetSliced(false);
  window.SetSize(Vec2(kInsetSize));
  // All but invisible: the camera's picture lies under the interface in this window's place, and the window
  // only takes the tap that opens the overview.
  window.SetAlpha(0.001f);
  window.SetTouchable(true);
  window.OnClick(minimap, &OceanMinimapManager::ButtonOverview);
  minimap._widgetInset = window;
  Rim(frame, Vec2(kInsetSize), 8);
  // The lens in its corner brings the camera 70 metres nearer the ship, and back.
  ui::Sprite& lens = frame.AddChild("zoom", {62, -62, 0}).Add<ui::Sprite>("ui/icon_telescope");
  lens.SetSize(Vec2(44));
  lens.SetDepth(2);
  lens.SetTouchable(true);
  lens.SetTouchMargin({8, 8});
  lens.OnClick(minimap, &OceanMinimapManager::ButtonZoom);

  // The overview: a large window over the sea in a rim, with the way back to the ship beneath it.
  Object& overview = canvas.AddChild("minimap_overview");
  overview.Add<ui::Canvas>().order = kOverviewCanvas;
  Object& body = overview.AddChild("card", {0, -20, 0});
  ui::Sprite& chart = body.AddChild("chart").Add<ui::Sprite>("ui/white");
  chart.SetSliced(false);
  chart.SetSize(kOverviewSize);
  chart.SetAlpha(0.001f);
  chart.SetTouchable(true);
  chart.OnDrag(minimap, &OceanMinimapManager::DragOverview);
  chart.OnDragEnd(minimap, &OceanMinimapManager::DragOverviewEnd);
  minimap._widgetOverview = chart;
  Rim(body, kOverviewSize, 12);
  ui::Sprite& foot = theme::Panel(body, "foot", {kOverviewSize.x + 24, 150}, {0, -kOverviewSize.y / 2 - 80});
  foot.SetTouchable(true);
  theme::Note(foot, "hint", {0, 38}, {600, 40}, Text("minimap_hint")).SetDepth(3);
  ui::Sprite& back =
      theme::Button(foot, "close", {0, -22}, Text("minimap_close"), theme::Tone::Green, {320, 84});
  back.OnClick(minimap, &OceanMinimapManager::ButtonClose);
  minimap._goOverview = overview;
  overview.SetActive(false);
}

}  // namespace squeeze
