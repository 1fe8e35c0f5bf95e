#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Animator;
class BoxCollider;
class Camera;
class Collider;

// The swinging gate in front of a house: shut, a truck drives past; open, the next truck at its node turns
// in.
class MiniGameDeliveryEnter : public Component {
 public:
  // The side of the road the house stands on, as a truck sees it.
  enum DIRECTION { LEFT = 0, RIGHT = 1 };
  static constexpr const char* kTag = "MiniGame_Delivery_Enter";

  explicit MiniGameDeliveryEnter(DIRECTION eDir = LEFT) : _eDir(eDir) {}

  Ref<BoxCollider> _boxCol;
  Ref<Animator> _anim;
  // The boom that the player sees swing, and its headings shut and open.
  Ref<Object> _goSwing;
  float _fSwingShut = 0;
  float _fSwingOpen = 0;
  DIRECTION _eDir;
  float _fOriRotation = 0;
  float _fTurnAngle = 0;
  bool _bTurn = false;

  // Opens a shut gate, shuts an open one.
  void TurnTest();
  void SetTurnAngle(float fAngle);
  bool GetTurn() const { return _bTurn; }
  int GetDirection() const { return _eDir; }
  // Whether a point stands inside the gate's box, however it is turned.
  bool Contains(const Vec3& point, float margin = 0) const;

 private:
  void OnCreated() override;
};

// A house that orders juice or waffles, and takes the truck that turns in at its gate.
class MiniGameDeliveryBuilding : public Component {
 public:
  enum ORDERTYPE { JUICE = 0, WAFFLE = 1, EMPTY = 2 };

  Ref<Camera> _camera;
  Ref<Animator> _anim;
  Ref<MiniGameDeliveryEnter> _scrEnter;
  ORDERTYPE _eOrderType = EMPTY;
  Vec3 _vec3ViewPos;
  int _iIndex = 0;

  void Order(int iIndex);
  void BlinkOrder();
  void TimeOver();
  void DisableOrder();
  void SetCameraViewPos();
  Vec3 GetPos() const;
  // The delivered animation has played.
  void AnimationEnd();
  // A truck has come in, of the kind given.
  void Arrive(int iDelType);

 private:
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;
};

// The orders: one more house at a time, while fewer than the row's count wait.
class MiniGameDeliveryOrderManager : public Component {
 public:
  static inline Ref<MiniGameDeliveryOrderManager> _this;

  // The houses of the town in play.
  Ref<Object> _transHouseParent;
  std::vector<Ref<MiniGameDeliveryBuilding>> _listBuilding;
  // The houses without an order.
  std::vector<int> _test;
  int _iLimitCount = 0;
  float _fCreateTime = 0;

  void InitGame();
  void StartGame();
  void LimitCountAdd(int iBuildingNum);

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  Routine IEOrder();
};

}  // namespace squeeze
