#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "field/control/camera_follow_manager.h"

namespace squeeze {

class Camera;

// The sea's camera: it follows the ship from high over its stern, within bounds that widen as it comes
// lower, pans by a drag and zooms by a pinch or the wheel.
class OceanCameraFollowManager : public Component {
 public:
  static inline Ref<OceanCameraFollowManager> _this;
  static constexpr float kFieldOfView = 35;
  static constexpr float kZoomMax = 50;
  static constexpr float kZoomMin = -320;

  explicit OceanCameraFollowManager(CameraCompass compass = {}) : _compass(std::move(compass)) {}

  void SetTargetMain(Object* target, bool bSmooth);
  void SetTargetMain();
  void SetTarget(Object* target);
  Object* GetTartget() const { return _targetMain.Get(); }
  Camera* GetCamera() const;
  void SetInit();
  void CameraInit();
  void CameraMove(const Vec3& vec);
  void CameraZoom(float fZoom);
  void CameraFix();

  float _fSmoothing = 21;
  Vec3 _vecInit{};
  Vec3 _vecOffset{0, 140, -135};
  Vec3 _vecNormalZoom{};
  Vec3 _vecEWNormal{};
  Vec3 _vecSNNormal{};
  Vec3 _vecZoomNormal{};
  Vec3 _vecCamera{};
  Vec3 _vecCameraInit{};
  float _fLeft = 0, _fRight = 0, _fTop = 0, _fBottom = 0;
  float _fZoom = 0;
  bool _bCameraInit = false;

 protected:
  void OnCreated() override;
  void OnLateUpdate() override;

  CameraCompass _compass;
  Ref<Camera> _mainCamera;
  Ref<Object> _target;
  Ref<Object> _targetMain;

 private:
  Vec3 Goal() const;
};

}  // namespace squeeze
