#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class BoxCollider;
class Collider;
class MiniGameDeliveryEnter;

// A juice or waffle truck on the road: straight legs along its nose, quarter curves through a corner, and
// into a house through an open gate.
class MiniGameDeliveryCar : public Component {
 public:
  // The node code last taken over.
  enum DIRECTION { STRAIGHT = 0, LEFT = 1, RIGHT = 2, END = 3, ARROW = 4, EMPTY = 5 };
  static constexpr const char* kTag = "MiniGame_Delivery_Car";
  // A curve takes this many seconds at speed 2, and a truck off the road this long to be cleared away.
  static constexpr float kCurveTime = 1.5f;
  static constexpr float kRemoveDelay = 3.81f;
  // Half the truck's width: how far its middle may stand outside a gate's box while the truck is in it.
  static constexpr float kGateMargin = 0.5f;

  explicit MiniGameDeliveryCar(int eDelType = 0) : _eDelType(eDelType) {}

  Ref<Object> _meshCar;
  int _eDelType;
  Ref<BoxCollider> _boxCol;
  int _eDir = STRAIGHT;
  Vec3 _vec3_S, _vec3_C, _vec3_G;
  int _iIndex_S = 0;
  int _iIndex_G = 1;
  float _fDis = 0;
  float _fOriRotation = 0;
  float _fRotation = 0;
  float _fTime = 0;
  float _fSpeed = 0;
  bool _bCollision = false;
  bool _bDestroy = false;
  Ref<MiniGameDeliveryEnter> _scrEnter;

  void Create();
  // The next leg from where the truck is to node G, bending by node C unless C is -1.
  void SetTarget(int iIndex_S, int iIndex_G, int iIndex_C);
  void SetIndex(int iIndex_S, int iIndex_G);
  void SetSpeed(float fSpeed) { _fSpeed = fSpeed; }
  int GetDelType() const { return _eDelType; }
  // One step in that mode.
  void Turn(int eDir);
  static Vec3 BezierCurve(const Vec3& a, const Vec3& b, float t);
  static Vec3 BezierCurve(const Vec3& a, const Vec3& b, const Vec3& c, float t);
  // Off the road: hidden at once, and cleared away a little later.
  void Destroy();
  void FinishGame();

 private:
  void OnUpdate() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Straight();
  void Curve(float s);
  // The leg that follows node G once the truck has taken over its code.
  void NextLeg();
  void Remove();
};

// The two kinds of truck, sent out by the screen's buttons.
class MiniGameDeliveryCarManager : public Component {
 public:
  enum DELTYPE { JUICE = 0, WAFFLE = 1 };

  static inline Ref<MiniGameDeliveryCarManager> _this;

  Template _goJuiceCar;
  Template _goWaffleCar;
  std::vector<Ref<MiniGameDeliveryCar>> _listScrCar;
  float _fSpeed = 4;

  void InitGame(int iMap);
  void ClickJuice() { CreateCar(JUICE); }
  void ClickWaffle() { CreateCar(WAFFLE); }
  MiniGameDeliveryCar* CreateCar(DELTYPE eType);
  void RemoveCar(MiniGameDeliveryCar& car);
  void FinishGame();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

}  // namespace squeeze
