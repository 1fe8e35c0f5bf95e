#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

// The tutorial's pointers over the screen: highlight boxes that frame a region of a stand or a HUD counter,
// and hands that show where to touch. Callers name them from two fixed tables, in the overlay's own units
// (the 720 x 1280 screen, origin in the centre, y up). They take no touches.
class TutorialEffect : public Component {
 public:
  enum class BOXTYPE {
    NONE = -1,
    J_FRUIT_SLOT,
    J_JUICE_CONTAINER,
    W_WAFFLE_PAN,
    W_PUMP,
    W_WAFFLE_BOARD,
    E_CP,
    E_POP,
    E_GOLD,
    E_HP,
  };
  enum class HANDTYPE {
    NONE = -1,
    J_FRUIT_LEFT,
    J_FRUIT_RIGHT,
    J_JUICE_COLOR,
    J_YELLOW_CONTAINER,
    J_INJECTION,
    W_PAN_LEFT,
    W_PAN_RIGHT,
    W_PAN_BOTTOM,
    W_CREAM,
    W_CHOCO,
    W_WAFFLE,
  };
  struct Box {
    Vec3 _vec3HandLocalPos;
    int _iBoxWidth = 0;
    int _iBoxHeight = 0;
  };

  static inline Ref<TutorialEffect> _this;
  static const std::array<Box, 9> _listBoxJuice;
  static const std::array<Vec3, 11> _listHandJuice;

  // Build a box and a hand under the object given.
  std::function<Object&(Object&)> _goBox;
  std::function<Object&(Object&)> _goHand;
  std::vector<Ref<Object>> _listHand;
  std::vector<Ref<Object>> _listBox;

  // Adds the box (none: removes every box), then the hand (none: removes every hand), and shows the overlay.
  void SetTutoEffect(BOXTYPE eBoxType, HANDTYPE eHandType);
  void RemoveBox();
  void RemoveHand();
  // Removes that one hand, if it is shown.
  void RemoveHand(const Ref<Object>& goHand);
  Ref<Object> GetHandEffect(int iIndex) const;
  void SetBox(Vec3 vecPosition, Vec2 vecSize);
  void SetHand(Vec3 vecPosition);
  void Enable();
  void Disable();

 private:
  void OnCreated() override;
};

// The overlay, hidden, on a canvas of its own over the HUD and the stands.
TutorialEffect& AddTutorialEffect(Object& parent);

}  // namespace squeeze
