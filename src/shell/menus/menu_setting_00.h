#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// The settings screen: sound, music, vibration, notices, language, the account and the coupon.
// TODO: the screen and its options; until it exists there are no options to apply, and its cover stays down.
class menu_setting_00 : public Component {
 public:
  static inline Ref<menu_setting_00> _this;

  // Applies the stored options to the screen.
  void Setting() {}

  Ref<Object> _goBlackCover;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
