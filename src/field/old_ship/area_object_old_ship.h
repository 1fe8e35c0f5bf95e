#pragma once

#include "engine/base/math.h"
#include "field/objects/area_object_base.h"

namespace squeeze {

class Collider;

// The way into the old ship's wreck on island 0: 0 ready, 1 gone, 2 used. Its button shows while the avatar
// stands at it during the quest that sends the player in.
class AreaObjectOldShip : public AreaObejctBase {
 public:
  static constexpr int kQuest = 22;

  Ref<Object> _goButton;
  Ref<Collider> _col;

  void SetMapOption(int iMapOption) override;
  void TriggerEnable(bool bEnable);
  void ButtonOldShip();

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Vec3 _vecButtonSize{1};
};

}  // namespace squeeze
