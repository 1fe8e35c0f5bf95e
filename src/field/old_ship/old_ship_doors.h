#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

class Animator;
class Collider;
class NavObstacle;

// The old ship's doors are numbered by the last two characters of the object above their parts.
struct OldShipDoorNumber {
  // The number of the door whose part this is, or -1.
  static int Of(const Object& part);
};

// One door: "iState" 0 shut, 1 opening. While it stands shut it bars the way; its opening clip lets the
// avatar through and calls DoorIdle at its end. The lock shows at a shut door that was pushed from the wrong
// side, until its own clip calls StopParticle.
class OldShipDoor : public Component {
 public:
  Ref<Animator> _animDoor;
  Ref<Object> _goLock;
  Ref<NavObstacle> _navMeshObstacle;

  void DoorOpen();
  void DoorIdle();
  bool DoorOpenCheck() const;
  void PlayParticle();
  void StopParticle();

 private:
  void OnStart() override;
};

// The door trigger on the side a door opens from; the avatar is walked through to `_transPlayerPos`.
class OldShipDoorOpen : public Component {
 public:
  Ref<Object> _transPlayerPos;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// The door trigger on the far side, where a shut door only shows its lock.
class OldShipDoorClose : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

// The seventeen doors, by number from 11. The doors themselves stay switched off: they act only through
// these calls and their clips.
class OldShipDoorManager : public Component {
 public:
  static inline Ref<OldShipDoorManager> _this;

  std::vector<Ref<OldShipDoor>> _listOldShipDoor;

  // Each takes a door trigger and addresses the door by the trigger's number.
  void DoorOpen(const Object& goDoor);
  void DoorClose(const Object& goDoor);
  bool DoorOpenCheck(const Object& goDoor) const;

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override;
  OldShipDoor* Door(const Object& goDoor) const;
};

// The twelve roofs: roof n covers every room but room n, so the room the avatar is in shows and the rest
// lie dark. Passing a door lifts all of them, and the door's clip then lays the one for the room beyond.
class OldShipRoofManager : public Component {
 public:
  static inline Ref<OldShipRoofManager> _this;

  std::vector<Ref<Object>> _listOldShipRoof;
  Ref<Object> _goEnteredDoor;

  void AllRoofControl(bool bControl);
  void SetEnteredDoor(const Object& goDoor) { _goEnteredDoor = const_cast<Object*>(&goDoor); }
  // After the entered door's clip: the roof for the room beyond it, and the door forgotten.
  void DoorOpen();
  void DoorOpen(const Object& goDoor);
  void DoorClose(const Object& goDoor);

 private:
  void OnCreated() override { _this = this; }
  void ShowOnly(int iRoof);
};

// A chest of the old ship. It flings its lid open at every touch; only the diary chest (type 4) gives
// anything, once a visit.
class FruitOldShipBox : public Component {
 public:
  static constexpr int kDiaryChest = 4;

  Ref<Animator> _animator;
  int _iType = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// A mark on the floor: "TriggerIn" switches its collider off when anyone steps on it, "TriggerOut" on.
class FruitOldShipMark : public Component {
 public:
  Ref<Collider> _boxCollider;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// The way out, in the first room. Its button shows while anyone stands at it.
class AreaObjectOldShipGate : public Component {
 public:
  static inline Ref<AreaObjectOldShipGate> _this;

  Ref<Object> _goButton;

  void ButtonOldShipGate();
  void ButtonClose();

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Vec3 _vecButtonSize{1};
};

}  // namespace squeeze
