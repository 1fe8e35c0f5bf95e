#include "ocean/helicopter_control.h"

#include <algorithm>
#include <cmath>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/util/utility.h"
#include "engine/animation/motion.h"
#include "engine/animation/particles.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/island_layout.h"
#include "engine/render/model_view.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/services/building_function_manager.h"
#include "ocean/map_skill_manager.h"
#include "ocean/ocean_camera_follow_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/scene/game_field_manager.h"

namespace squeeze {
namespace {

// A running helicopter slows to a walk only for a short way; a walking one needs a longer one to run.
constexpr float kRunFromRun = 3.5f;
constexpr float kRunFromWalk = 4.5f;
constexpr float kRunFromStand = 3.5f;
// A step of the flight is the direction's third times this, a second; the last one half of it.
constexpr float kFlightPace = 100;
constexpr float kLastStepPace = 50;
constexpr float kArrival = 0.5f;
// The restore stands in the air in ten passes, a tenth of a second apart.
constexpr int kRestorePasses = 10;
constexpr float kRestorePause = 0.1f;
constexpr float kTouchdownPause = 0.1f;
// The push back from the edge goes this far toward the middle of the world.
constexpr float kMoveBack = 10;
// The ground ray starts a little above the helicopter, which may stand on the ground itself.
constexpr float kRayLift = 0.5f;
// The trigger under the skids that meets the pad.
constexpr float kSkidReach = 0.15f;
// The edge's walls rise far above the flight height.
constexpr float kEdgeHeight = 30;
constexpr float kEdgeThickness = 1;
constexpr float kWaypointPixels = 180;
constexpr float kWaypointLift = 0.05f;
constexpr int kPlayerCharacter = 55;

const ParticleStyle kRotorDust{.sprite = "effects/rotor_dust",
                               .rate = 18,
                               .loops = true,
                               .life = {0.6f, 1.1f},
                               .area = {1.6f, 0.05f, 1.6f},
                               .velocity = {0, 0.4f, 0},
                               .scatter = {1.8f, 0.3f, 1.8f},
                               .drag = 1.2f,
                               .size = {0.35f, 0.6f},
                               .endScale = 2,
                               .colors = {Color::Hex(0xF3E4C2), Color::Hex(0xE8D3A6), Color::Hex(0xFFFFFF)},
                               .fade = 0.6f};
// Thrown out flat from under the rotor as it leaves the ground or comes down on it.
const ParticleStyle kRotorBurst{.sprite = "effects/rotor_dust",
                                .burst = 36,
                                .rate = 30,
                                .duration = 0.8f,
                                .life = {0.5f, 0.9f},
                                .area = {0.6f, 0.1f, 0.6f},
                                .velocity = {0, 0.6f, 0},
                                .scatter = {4.5f, 0.5f, 4.5f},
                                .drag = 2.5f,
                                .size = {0.4f, 0.7f},
                                .endScale = 2.2f,
                                .colors = {Color::Hex(0xFFF8E6), Color::Hex(0xF0E0BE)},
                                .fade = 0.5f};

CharacterPlayer* Avatar() {
  if (!GameFieldManager::_this) return nullptr;
  return GameFieldManager::_this->GetPlayerCharacter().Get();
}

void HideAvatar() {
  if (CharacterPlayer* avatar = Avatar(); avatar && avatar->Self().IsActive()) avatar->Hide(true);
}

UserInfoData* Profile() {
  return GameDataManager::_this ? &GameDataManager::_this->GetUserInfoData() : nullptr;
}

const InventoryData* Owned(int iItemID) {
  return InventoryManager::_this ? InventoryManager::_this->Select(iItemID) : nullptr;
}

// The skill slots while flying: the voyage map beside the helicopter, the advertising pass after it.
void SkyLayout() {
  main_00* hud = main_00::_this.Get();
  if (!hud) return;
  const InventoryData* voyage = Owned(MapSkillManager::kHelicopterMap);
  if (voyage) hud->SetSkill(1, true, voyage);
  if (const InventoryData* pass = Owned(MapSkillManager::kAdCompanyPass))
    hud->SetSkill(voyage ? 2 : 1, true, pass);
}

// On foot: the helicopter, then the advertising pass; the voyage map is kept in the hidden last slot.
void GroundLayout() {
  main_00* hud = main_00::_this.Get();
  if (!hud) return;
  if (const InventoryData* helicopter = Owned(MapSkillManager::kHelicopter))
    hud->SetSkill(0, true, helicopter);
  const InventoryData* voyage = Owned(MapSkillManager::kHelicopterMap);
  const InventoryData* pass = Owned(MapSkillManager::kAdCompanyPass);
  if (voyage) {
    hud->SetSkill(1, false, nullptr);
    hud->SetSkill(2, false, nullptr);
    if (pass) hud->SetSkill(1, true, pass);
    hud->SetSkill(2, false, voyage);
  } else if (pass) {
    hud->SetSkill(1, true, pass);
  }
}

void CamerasInit() {
  if (CameraFollowManager::_this) CameraFollowManager::_this->CameraInit();
  if (OceanCameraFollowManager::_this) OceanCameraFollowManager::_this->CameraInit();
}

void CamerasMove(const Vec3& vec) {
  if (CameraFollowManager::_this) CameraFollowManager::_this->CameraMove(vec);
  if (OceanCameraFollowManager::_this) OceanCameraFollowManager::_this->CameraMove(vec);
}

void CamerasZoom(float fZoom) {
  if (CameraFollowManager::_this) CameraFollowManager::_this->CameraZoom(fZoom);
  if (OceanCameraFollowManager::_this) OceanCameraFollowManager::_this->CameraZoom(fZoom);
}

// The dust under the rotor, and the helicopter's shadow on the ground with it.
void BuildDust(Object& dust) {
  dust.AddChild("dust", {0, 0.05f, 0}).Add<Particles>(kRotorDust);
  ModelView::AddTo(dust.AddChild("shadow"), "helicopter_shadow").moves = true;
}

void BuildBurst(Object& burst) { burst.Add<Particles>(kRotorBurst); }

}  // namespace

// ---- Rules

bool HelicopterControl::IsRun(E_CHARACTER_STATE eState, float fDistance) {
  switch (eState) {
    case E_CHARACTER_STATE::RUN:
      return fDistance > kRunFromRun;
    case E_CHARACTER_STATE::MOVE:
      return fDistance >= kRunFromWalk;
    default:
      return fDistance >= kRunFromStand;
  }
}

bool HelicopterControl::IsLandingAllowed(const Vec3& vecHit) {
  const std::optional<Vec3> ground = Navigation::NearestPoint(vecHit, kLandingReach);
  return ground && glm::distance(*ground, vecHit) <= kLandingReach;
}

// ---- Life

void HelicopterControl::OnCreated() {
  if (!_transPlayer) _transPlayer = Self();
  if (!_rigidbody) _rigidbody = Self().Find<Body>();
  // The dust and its pad lie on the ground beside the helicopter, not under it: nothing touches its own
  // children.
  Object& beside = Self().Parent() ? *Self().Parent() : Self();
  if (!_goHelicopterDust) {
    Object& dust = beside.Spawn("HelicopterDust", BuildDust, Self().LocalPosition());
    _goHelicopterDust = dust;
  }
  if (!_colLandingPad && _goHelicopterDust) {
    _goHelicopterDust->SetLayer(kLayerGround);
    // Its top is the ground itself, so that the ray down meets the same point through it.
    BoxCollider& pad = _goHelicopterDust->Add<BoxCollider>(Vec3(1.2f, 1, 1.2f), Vec3(0, -0.5f, 0));
    pad.SetTrigger(true);
    pad.SetEnabled(false);
    _colLandingPad = pad;
  }
}

void HelicopterControl::OnDestroyed() {
  if (_goHelicopterDust && !_goHelicopterDust->IsInside(Self())) _goHelicopterDust->Destroy();
  if (_goBurst) _goBurst->Destroy();
}

float HelicopterControl::Height() const { return _transPlayer ? _transPlayer->Position().y : 0; }

void HelicopterControl::SetHeight(float fY) {
  if (!_transPlayer) return;
  Vec3 at = _transPlayer->Position();
  at.y = fY;
  _transPlayer->SetPosition(at);
}

void HelicopterControl::KinematicTrue() {
  if (_rigidbody) _rigidbody->SetKinematic(true);
}

void HelicopterControl::Burst() {
  if (_goBurst) _goBurst->Destroy();
  if (!_goHelicopterBurst || !_transPlayer) return;
  Object& beside = Self().Parent() ? *Self().Parent() : Self();
  Object& burst = beside.Spawn("HelicopterBurst", _goHelicopterBurst);
  burst.SetPosition(_goHelicopterDust ? _goHelicopterDust->Position() : _transPlayer->Position());
  _goBurst = burst;
  // It outlives the step that made it only as long as its dust flies.
  burst.DestroyAfter(2);
}

// ---- Take-off

void HelicopterControl::HelicopterUp(int iOption) {
  if (_bHelicopterLock) return;
  AudioManager::This().PlaySound(GameSound::Helicopter, 1.5f, false);
  if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(_transPlayer, true);
  if (OceanCameraFollowManager::_this)
    OceanCameraFollowManager::_this->SetTargetMain(_transPlayer.Get(), true);
  _bHelicopterLock = true;
  if (_rigidbody) _rigidbody->SetKinematic(false);
  Run(IE_HelicopterUp(iOption));
}

Routine HelicopterControl::IE_HelicopterUp(int iOption) {
  Disable();
  if (iOption == 1) {
    // A saved flight comes back already in the air, without the climb.
    co_await Seconds(kRestorePause);
    for (int pass = 1; pass <= kRestorePasses; ++pass) {
      HideAvatar();
      SetHeight(kHeight);
      if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(_transPlayer, true);
      if (pass < kRestorePasses) co_await Seconds(kRestorePause);
    }
  } else {
    Burst();
    _fHelicopterY = Height();
    bool faded = false;
    while (Height() <= kHeight) {
      HideAvatar();
      if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(_transPlayer, true);
      co_await NextStep();
      if (!faded && Height() > kClimbFade) {
        faded = true;
        AudioManager::This().SoundVolumeDown(GameSound::Helicopter);
      }
      SetHeight(Height() + Time::Delta() * _fUpDownSpeed);
    }
    if (_goBurst) _goBurst->Destroy();
  }
  HideAvatar();
  Enable();
  _bHelicopterLock = false;
  AudioManager::This().StopSound();
  if (UserInfoData* profile = Profile()) profile->_bHelicopter = true;
  SkyLayout();
}

// ---- Landing

void HelicopterControl::HelicopterDown() {
  if (_bHelicopterLock) return;
  AudioManager::This().PlaySound(GameSound::Helicopter, 1, false);
  _bHelicopterDown = true;
  _bHelicopterLock = true;
  KinematicTrue();
  if (_colLandingPad) _colLandingPad->SetEnabled(true);
  _co = Run(IE_HelicopterDown());
}

Routine HelicopterControl::IE_HelicopterDown() {
  Disable();
  _fHelicopterY = 0;
  bool faded = false;
  while (_bHelicopterDown) {
    co_await NextStep();
    if (!faded && Height() < kDescentFade) {
      faded = true;
      AudioManager::This().SoundVolumeDown(GameSound::Helicopter);
    }
    const float y = Height() - Time::Delta() * _fUpDownSpeed;
    SetHeight(y);
    if (y < _fHelicopterY) {
      Burst();
      break;
    }
  }
  _bHelicopterDown = false;
  co_await Seconds(kTouchdownPause);
  if (CharacterPlayer* avatar = Avatar(); avatar && _transPlayer) {
    avatar->Hide(false);
    const Vec3 angles = avatar->Self().Angles();
    avatar->Self().SetAngles({angles.x, 180, angles.z});
    avatar->SetPosition(_transPlayer->Position());
    if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(avatar->Self(), true);
    if (OceanCameraFollowManager::_this)
      OceanCameraFollowManager::_this->SetTargetMain(&avatar->Self(), true);
  }
  co_await Seconds(kTouchdownPause);
  _bHelicopterLock = false;
  AudioManager::This().StopSound();
  if (UserInfoData* profile = Profile()) profile->_bHelicopter = false;
  GroundLayout();
  Self().Destroy();
}

void HelicopterControl::OnTriggerEnter(Collider& other) {
  if (other.Self().Layer() != kLayerGround || !_co || !_bHelicopterDown) return;
  Burst();
  _bHelicopterDown = false;
}

// ---- Each frame

void HelicopterControl::LandingTest() {
  if (!_transPlayer) return;
  const Vec3 from = _transPlayer->Position() + Vec3(0, kRayLift, 0);
  if (const std::optional<RayHit> hit = Physics::Raycast({from, -kUp}, _layerMask)) {
    // The pad itself lies flush with the ground, so meeting it gives the same point.
    _vecHit = hit->point;
    if (_goHelicopterDust) {
      _goHelicopterDust->SetPosition(_vecHit);
      _goHelicopterDust->SetRotation(Quat(1, 0, 0, 0));
    }
  }
  main_00* hud = main_00::_this.Get();
  if (!hud) return;
  _bHeliDownImpossible = !IsLandingAllowed(_vecHit);
  hud->SkillIconChange(0, _bHeliDownImpossible ? kLandingRefusedIcon : MapSkillManager::kHelicopter);
  hud->SkillBgIconChange(0, _bHeliDownImpossible ? kLandingRefusedBg : kLandingAllowedBg);
}

void HelicopterControl::OnUpdate() {
  LandingTest();
  if (_bMoveStop || !_bEnable) return;
  WaypointTimer();
  if (Input::TouchCount() == 2) {
    if (!_bTouchMulti) {
      _bTouchMulti = true;
      _fDistanceMulti = Input::FingerSpread();
    }
  } else if (Input::IsHeld()) {
    // While a pinch is still followed no press begins, as on the ground and at sea.
    if (Press(ui::TouchRouter::IsOverWidget(Input::Pointer()))) CamerasInit();
  } else if (Input::Wheel() != 0) {
    CamerasZoom(Input::Wheel() * 10);
  } else if (Release()) {
    Tap();
  }
}

void HelicopterControl::OnLateUpdate() {
  if (_bMoveStop || !_bEnable) return;
  if (Input::TouchCount() == 2 && _bTouchMulti) {
    // By the whole spread since the pinch began, each frame anew: held still, it keeps zooming.
    CamerasZoom(Input::FingerSpread() - _fDistanceMulti);
  } else if (Input::IsHeld()) {
    if (_bTouchMulti) return;
    if (!ui::TouchRouter::IsOverWidget(Input::Pointer()) && _bTouchSingle)
      if (const std::optional<Vec2> back = Drag(kDragPixels)) CamerasMove({back->x, back->y, 0});
  }
  Flight();
  // The mark's pause runs here a second time in the frame, so marks may follow each other at a quarter
  // second.
  WaypointTimer();
}

void HelicopterControl::Tap() {
  if (_bTouchMulti || !_transPlayer) return;
  const std::optional<RayHit> hit = Physics::Pick(Input::Pointer(), _layerMask);
  if (!hit || !hit->object || hit->object->Layer() == kLayerWater) return;
  const float distance = glm::distance(_transPlayer->Position(), hit->point);
  if (IsRun(_eState, distance))
    HelicopterRun(hit->point);
  else
    HelicopterMove(hit->point);
  if (!_goWaypoint || !TakeWaypoint()) return;
  Object& beside = _transPlayer->Parent() ? *_transPlayer->Parent() : *_transPlayer;
  Object& mark = beside.Spawn("WaypointClone", _goWaypoint);
  mark.SetPosition(hit->point);
  mark.DestroyAfter(kWaypointLife);
}

// ---- The flight

void HelicopterControl::FlyTo(const Vec3& vecTarget, E_CHARACTER_STATE eState) {
  if (!_transPlayer) return;
  _eState = eState;
  const Vec3 at = _transPlayer->Position();
  _vecTarget = {vecTarget.x, at.y, vecTarget.z};
  const float distance = glm::distance(at, _vecTarget);
  _vecMove = distance > 0.00001f ? (_vecTarget - at) / distance / 3.f : Vec3();
  const float heading = Utility::GetAngle({at.x, at.z}, {_vecTarget.x, _vecTarget.z});
  _transPlayer->SetAngles({0, heading, 0});
  _fMoveDistance = distance;
  _fMoveDistanceDeltaTime = distance - glm::distance(at + _vecMove * Time::Delta() * kFlightPace, _vecTarget);
}

void HelicopterControl::Flight() {
  if (!_transPlayer || (_eState != E_CHARACTER_STATE::MOVE && _eState != E_CHARACTER_STATE::RUN)) return;
  _fMoveDistance -= _fMoveDistanceDeltaTime;
  const Vec3 at = _transPlayer->Position();
  if (_fMoveDistance <= 0) {
    _transPlayer->SetPosition(at + _vecMove * Time::Delta() * kLastStepPace);
    _eState = E_CHARACTER_STATE::IDLE;
  } else if (glm::distance(at, _vecTarget) >= kArrival) {
    _transPlayer->SetPosition(at + _vecMove * Time::Delta() * kFlightPace);
  } else {
    _transPlayer->SetPosition(_vecTarget);
    _eState = E_CHARACTER_STATE::IDLE;
  }
}

void HelicopterControl::HelicopterStop() {
  _eState = E_CHARACTER_STATE::IDLE;
  _vecMove = {};
  if (_transPlayer) _vecTarget = _transPlayer->Position();
}

void HelicopterControl::MoveBack() {
  if (_coMoveCoercion || !_transPlayer) return;
  _coMoveCoercion = Run(IE_MoveCoercion());
}

Routine HelicopterControl::IE_MoveCoercion() {
  const Vec3 at = _transPlayer->Position();
  const Vec2 home = -Vec2(at.x, at.z);
  const Vec2 u = glm::length(home) > 0.00001f ? glm::normalize(home) : Vec2();
  FlyTo(at + Vec3(u.x, 0, u.y) * kMoveBack, E_CHARACTER_STATE::MOVE);
  while (_transPlayer && glm::distance(_transPlayer->Position(), _vecTarget) >= kArrival) {
    _transPlayer->SetPosition(_transPlayer->Position() + _vecMove * Time::Delta() * kLastStepPace);
    co_await NextStep();
  }
  if (_transPlayer) _transPlayer->SetPosition(_vecTarget);
  _eState = E_CHARACTER_STATE::IDLE;
  _bMoveStop = false;
}

// ---- The template

void BuildHelicopterWaypoint(Object& mark) {
  Object& ring = mark.AddChild("ring", {0, kWaypointLift, 0});
  ring.SetAngles({90, 0, 0});
  ui::Canvas& canvas = ring.Add<ui::Canvas>(ui::Canvas::Space::World);
  canvas.facesCamera = false;
  ring.AddChild("sprite").Add<ui::Sprite>("field/marker").SetSize({kWaypointPixels, kWaypointPixels});
  mark.SetLocalScale(0.5f);
  Motion::Scale(mark, 1, 0.25f, Ease::OutBack);
}

void BuildHelicopter(Object& helicopter) {
  ModelView::AddTo(helicopter.AddChild("model"), "helicopter").moves = true;
  helicopter.Add<SphereCollider>(kSkidReach, Vec3(0, kSkidReach, 0)).SetTrigger(true);
  Body& body = helicopter.Add<Body>();
  body.SetGravity(false);
  HelicopterControl& control = helicopter.Add<HelicopterControl>();
  control._rigidbody = body;
  control._layerMask = MaskOf(HelicopterControl::kLayerGround, 17, HelicopterControl::kLayerWater);
  control._goWaypoint = BuildHelicopterWaypoint;
  control._goHelicopterBurst = BuildBurst;
}

// ---- The island's edge

void MapOcean::OnTriggerEnter(Collider&) {
  if (!MapSkillManager::IsHelicopter()) return;
  if (HelicopterControl* helicopter = MapSkillManager::_this->GetHelicopter()) helicopter->HelicopterStop();
}

void MapOcean::PopupOcean(int iResult) {
  HelicopterControl* helicopter = MapSkillManager::_this ? MapSkillManager::_this->GetHelicopter() : nullptr;
  if (iResult != 1) {
    if (!helicopter) return;
    helicopter->SetMove(true);
    return helicopter->MoveBack();
  }
  GameDataManager* data = GameDataManager::_this.Get();
  BuildingFunctionManager* services = BuildingFunctionManager::_this.Get();
  if (!data || !services) return;
  data->SaveData(false);
  services->SetGameMapDataManager();
  // The home island keeps where the avatar stood, for the way back.
  if (data->GetAreaIndex() == 0)
    if (CharacterPlayer* avatar = Avatar())
      for (MapDataCharacter& record : data->GetMapData(0)._listCharacter)
        if (record._iIndex == kPlayerCharacter) record._vecPosition = avatar->Self().Position();
  services->LoadOcean();
}

void AddMapOcean(Object& root, const IslandLayout& layout, float fMargin) {
  // The land's outline from above: the hull of every point of ground above the water, and of every prop and
  // spot, such as the harbour's ship.
  std::vector<Vec2> points;
  for (const Vertex& vertex : layout.ground.vertices)
    if (vertex.position.y > 0) points.emplace_back(vertex.position.x, vertex.position.z);
  for (const IslandLayout::Prop& prop : layout.props) points.emplace_back(prop.position.x, prop.position.z);
  for (const IslandLayout::Spot& spot : layout.spots) points.emplace_back(spot.position.x, spot.position.z);
  if (points.size() < 3) return;
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vec2> hull(points.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k - 1);

  // The outline pushed out by the margin, corner by corner, so that each wall meets the next end to end.
  const size_t n = hull.size();
  const auto outward = [&](size_t i) {
    const Vec2 along = glm::normalize(hull[(i + 1) % n] - hull[i]);
    return Vec2(along.y, -along.x);  // the hull runs anticlockwise
  };
  std::vector<Vec2> corners;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 before = outward((i + n - 1) % n);
    const Vec2 after = outward(i);
    const Vec2 miter = glm::normalize(before + after);
    corners.push_back(hull[i] + miter * (fMargin / std::max(glm::dot(miter, after), 0.2f)));
  }
  Object& edge = root.AddChild("MapOcean");
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % n];
    const float length = glm::distance(a, b);
    if (length < 0.01f) continue;
    const Vec2 centre = (a + b) * 0.5f + outward(i) * (kEdgeThickness / 2);
    Object& wall = edge.AddChild(fmt::format("edge{}", i), {centre.x, kEdgeHeight / 2, centre.y});
    wall.SetHeading(HeadingOf({b.x - a.x, 0, b.y - a.y}));
    wall.Add<BoxCollider>(Vec3(kEdgeThickness, kEdgeHeight, length + kEdgeThickness)).SetTrigger(true);
    wall.Add<MapOcean>();
  }
}

}  // namespace squeeze
