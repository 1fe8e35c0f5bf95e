#pragma once

#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// The star of a new popularity level: it waits on a popup until the player confirms, then flies to its
// place among the HUD's ten stars, and only as it lands is the popularity credited. From its showing to its
// end it takes every touch, and the back key only confirms it.
class star_pop_00 : public Component {
 public:
  static constexpr float kFlightSeconds = 1;
  static constexpr float kLandDelay = 0.1f;
  static constexpr float kEndDelay = 1.5f;

  // The object that flies, the star on it, the trail and the burst, the popup and the cover.
  Ref<Object> _goStarParent;
  Ref<Object> _goStar;
  Ref<Object> _goParticle_1;
  Ref<Object> _goParticle_2;
  Ref<Object> _goBGPopup;
  Ref<Object> _goBlack;

  Vec3 _vec3GoalPos{};
  Vec3 _vec3OriPos{};
  Action<> _actionStop;
  int _iStarIndex = 0;
  int _iAreaIndex = 0;
  int _iIncreasePop = 0;
  int _iSellPointIndex = -1;
  int _iLeftCustomerCount = 0;

  // `vecGoal` is the world place of the HUD's star `iStarIndex`, the island's level before the gain.
  void Enable(Vec3 vecGoal, int iStarIndex, int iAreaIndex, int iIncreasePop, Action<> actionStop,
              int iSellPointIndex, int iLeftCustomerCount);
  void ButtonConfirm();
  void StarMove();
  void TweenComplete();
  void StarStop();
  void Disable();
  bool IsFlying() const { return _bFlying; }

 private:
  void EnableEnd();
  // The back key while the star flies.
  void Hold() {}

  bool _bFlying = false;
  bool _bConfirmed = false;
};

// Builds the popup, hidden, under `parent`, which shows it.
star_pop_00& AddStarPopup(Object& parent);

}  // namespace squeeze
