/*
 * Lets popup tests act as a player does: a test class builds its popups on the screen in its own
 * set-up, after this one's, then taps buttons or pushes the back key.
 */
#pragma once

#include "core/tables/game_tables.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widget.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "support/engine_test.h"

namespace squeeze {

// The English tables, the back key's manager, and a screen to build on.
class ShellTest : public EngineTest {
 protected:
  void SetUp() override {
    back = &Scenes::Kept().AddChild("BackManager").Add<BackManager>();
    screen = &Root().AddChild("screen");
    screen->Add<ui::Canvas>();
  }

  void PressBack() {
    Input::Push(Key::Back);
    Step();
  }
  // Past every opening and cool-down.
  void Settle() { Wait(PopupTween::OpenSeconds() + 0.1f); }
  void Press(const Object& button) {
    // The tap goes to the centre of the button's rectangle on screen, so an opening popup should
    // settle first.
    const Rect rect = button.Get<ui::Widget>().ScreenRect();
    Tap((rect.min + rect.max) / 2.f);
  }
  // An empty reference counts as not shown.
  bool Shown(const Ref<Object>& object) const { return object && object->IsActiveInScene(); }

  GameTables tables{Language::English};
  BackManager* back = nullptr;
  Object* screen = nullptr;
};

}  // namespace squeeze
