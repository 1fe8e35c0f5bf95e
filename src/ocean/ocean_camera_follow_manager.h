#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Camera;

// The sea's camera: it follows the ship from high over its stern, within bounds that widen as it comes
// lower, pans by a drag and zooms by a pinch or the wheel.
class OceanCameraFollowManager : public Component {
 public:
  static inline Ref<OceanCameraFollowManager> _this;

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

 protected:
  void OnCreated() override { _this = this; }

  Ref<Object> _target;
  Ref<Object> _targetMain;
};

}  // namespace squeeze
