#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Camera;

// The five reference points laid out in the island scene that fix the camera's pan and zoom axes: the root,
// and one toward each compass direction around it. East lies screen-left of west, north screen-up.
struct CameraCompass {
  Ref<Object> _goCompassEWSN;
  Ref<Object> _goCompassE;
  Ref<Object> _goCompassW;
  Ref<Object> _goCompassS;
  Ref<Object> _goCompassN;
};

// Lays the compass out under `parent`, around `root`, for a camera turned to `yaw` degrees: east and west
// across the screen, south and north along it.
CameraCompass PlaceCameraCompass(Object& parent, const Vec3& root, float yaw);

// The island's one camera. It glides after a target from a fixed offset; a drag pans it freely (and stops the
// following until a target is set again), a pinch zooms it along a fixed axis, and it stays inside a pan
// rectangle on the ground that narrows as the camera rises. Stands, scripts, service panels and the old ship
// change its offset and zoom through the operations here.
class CameraFollowManager : public Component {
 public:
  static inline Ref<CameraFollowManager> _this;

  // On the island scene's camera object, after its camera.
  explicit CameraFollowManager(CameraCompass compass) : _compass(std::move(compass)) {}

  Camera& GetCamera() const;
  Ref<Object> GetTartget() const { return _targetMain; }

  void SetTargetMain(Ref<Object> target, bool bSmooth);
  // Frames `target` without following it as the main target.
  void SetTarget(Ref<Object> target) { _target = target; }
  // Frames the main target again.
  void SetTargetMain() { _target = _targetMain; }
  // Nothing followed; the camera at its starting place.
  void SetInit();

  void CameraRange();
  void CameraRangeShip();
  bool CheckCameraOffset(const Vec3& vecCamera) const;

  // A press began: the pan starts from here.
  void CameraInit();
  // `vec` is the drag from the press point: press point minus the pointer now, in pixels.
  void CameraMove(const Vec3& vec);
  void CameraZoom(float fZoom);

  // The selling framing, with the seller on the left or right of the stand.
  void SetTrade(bool bEnable, bool bRight);

  void EventZoomIn();
  void EventZoomOut();
  void EventZoomInDelay() { _vecOffset = _vecEventZoomIn; }
  void EventZoomOutDelay() { _vecOffset = _vecEventZoomOut; }

  void CameraZoomOutForBuildingUIOpen();
  void CameraZoomOutForBuildingUIClose();
  void SetCameraZoomOutForBuildingUI(bool bBuilding) { _bBuilding = bBuilding; }
  bool GetCameraZoomOutForBuildingUI() const { return _bBuilding; }
  void CameraZoomInForOldShip();

  float _fSmoothing = 21;
  Vec3 _vecInit{-20, 41, -70};
  Vec3 _vecOffset{17, 38, -48};
  Vec3 _vecEventZoomIn{11.64882f, 26.03854f, -32.890785f};
  Vec3 _vecEventZoomOut{17, 38, -48};
  Vec3 _vecNormalOffset{17, 38, -48};
  Vec3 _vecTradeLeft{-12, 33.2f, -37.5f};
  Vec3 _vecTradeLeftEulerAngles{41.22246f, 24.42779f, 2.98639f};
  Vec3 _vecTradeRight{12, 33.2f, -37.5f};
  Vec3 _vecTradeRightEulerAngles{41.22246f, -24.42779f, 2.98639f};
  Vec3 _vecNormalEulerAngles{};
  Vec3 _vecEWNormal{};
  Vec3 _vecSNNormal{};
  Vec3 _vecZoomNormal{};
  float _fZoom = 0;
  float _fZoomMin = -50;
  float _fZoomMax = 30;
  float _fZoomPrev = 0;
  Vec3 _vecNormalZoom{};
  Vec3 _vecNormalZoomPrev{};
  Vec3 _vecCamera{};
  Vec3 _vecCameraInit{};
  float _fLeft = -40;
  float _fRight = 80;
  float _fTop = -20;
  float _fBottom = -100;
  bool _bTrade = false;
  bool _bTradeRight = false;
  bool _bBuilding = false;

 private:
  void OnCreated() override;
  void OnLateUpdate() override;

  // The old ship is one fixed room: no pan, no zoom, a rectangle of its own.
  static bool IsOldShip();
  Vec3 Clamped(Vec3 position) const;

  CameraCompass _compass;
  // The camera on the same object.
  Ref<Camera> _mainCamera;
  Ref<Object> _target;
  Ref<Object> _targetMain;
};

// Keeps a name tag or icon turned toward the island camera: along the line from the camera with
// `UsePosition`, or simply as the camera is turned without it.
class Billboard3D : public Component {
 public:
  bool UsePosition = false;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<Camera> cam;
};

}  // namespace squeeze
