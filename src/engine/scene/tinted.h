#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace squeeze {

// A component that is drawn in a colour, which tweens and clips can change: a widget, a panel, a model.
class Tinted : public Component {
 public:
  Color Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint.WithAlpha(Clamp01(tint.a)); }
  float Alpha() const { return _tint.a; }
  void SetAlpha(float alpha) { _tint.a = Clamp01(alpha); }

 private:
  Color _tint;
};

}  // namespace squeeze
