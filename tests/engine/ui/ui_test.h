#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace squeeze::ui {

// A screen canvas on the main scene, and quick ways to put touchable boxes on it.
class UiTest : public EngineTest {
 protected:
  Object& Screen() {
    if (!_screen) {
      _screen = Root().AddChild("screen");
      _screen->Add<Canvas>();
    }
    return *_screen;
  }

  // A touchable box that notes its events in `log` as "name:event".
  Sprite& Box(Object& parent, const std::string& name, Vec2 at, Vec2 size = {100, 100}) {
    auto& box = parent.AddChild(name, {at, 0}).Add<Sprite>();
    box.SetSize(size);
    box.OnPress(this, [this, name] { log += name + ":press "; });
    box.OnClick(this, [this, name] { log += name + ":click "; });
    box.OnRelease(this, [this, name] { log += name + ":release "; });
    box.OnDragEnd(this, [this, name] { log += name + ":dragend "; });
    return box;
  }

  void Drag(Vec2 from, Vec2 to, int moves = 4) {
    Touch(TouchEvent::Kind::Down, from);
    for (int i = 1; i <= moves; ++i) Touch(TouchEvent::Kind::Move, Mix(from, to, float(i) / moves));
    Touch(TouchEvent::Kind::Up, to);
  }

  std::string log;

 private:
  Ref<Object> _screen;
};

}  // namespace squeeze::ui
