#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Camera;
class OceanPlayer;
namespace ui {
class Widget;
}  // namespace ui

// The sea's minimap: a second camera drawn into a corner of the HUD that follows the ship from high above,
// and that flies up to an overview of the sea, which a drag pans and a pinch or the wheel zooms, and back
// down to the ship.
class OceanMinimapManager : public Component {
 public:
  static inline Ref<OceanMinimapManager> _this;
  // How far the camera steps a frame while it flies up or down.
  static constexpr float kFlightStep = 5;
  static constexpr float kFarthestFollow = 400;
  static constexpr float kFarthestOverview = 600;
  // The pan window of the overview point around its default, and how far south of the ship it looks.
  static constexpr float kPanSide = 150;
  static constexpr float kPanNorth = 100;
  static constexpr float kPanSouth = 80;
  static constexpr float kOverviewSouth = 140;
  static constexpr float kZoomStep = 70;

  Ref<Camera> _cameraMain;
  Ref<Object> _target;
  float _fZoomMax = 500;
  float _fZoomMin = 100;
  Ref<OceanPlayer> _scrOceanPlayer;
  float _fSmoothing = 8;
  bool _bEnableMinimap = false;
  bool _bFadeOut = false;
  bool _bFadeIn = false;
  Vec3 _vecTargetInit{};
  Vec3 _vecTarget{};
  Vec3 _vecMinimap{0, 380, -140};
  float _fZoom = 0;
  float _fLeft = 0, _fRight = 0, _fTop = 0, _fBottom = 0;
  Vec3 _vecOffset{};
  Vec3 _vecZoom{};
  bool _bZoom = false;
  Ref<Object> _target_prev;
  Vec3 _vecMain_prev{};

  // Where the camera draws: the HUD's small window while it follows, the large one in the overview.
  Ref<ui::Widget> _widgetInset;
  Ref<ui::Widget> _widgetOverview;
  // The overview's window, shown while the overview is up.
  Ref<Object> _goOverview;

  void Enable();
  void Disable();
  bool IsEnable() const { return _bEnableMinimap; }
  void ZoomIn();
  void ZoomOut();
  void Init();
  void CameraInit();
  void CameraMove(const Vec3& vec);
  void CameraZoomInit();
  void CameraZoom(float fZoom);

  // The touches of the overview's window.
  void ButtonOverview();
  void ButtonClose();
  void ButtonZoom();
  void DragOverview(Vec2 delta);
  void DragOverviewEnd();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Vec3 ShipPosition() const;
  // The camera keeps only its pitch: north stays up.
  void PitchOnly();
  void LookAtShip();
  void Pinch();
  void PlaceInset();

  Vec2 _vecDrag{};
  bool _bDragging = false;
  float _fPinchStart = 0;
  bool _bPinching = false;
};

}  // namespace squeeze
