#pragma once

#include <string>

#include "shell/theme/theme.h"

// The one rule for a button that cannot act now: it keeps its place, drawn grey, and a press says why in a
// toast instead of doing nothing. Its handler asks first:
//
//   theme::Unavailable(pause, "maingame_menu_before_start");
//   void ClickMenu() { if (theme::Refused(*_pause)) return; ... }
//   theme::Available(pause);  // its own tone again
namespace squeeze::theme {

// Greys the button; `reason` is the game text that a press shows while it stays so.
void Unavailable(ui::Sprite& button, std::string reason);
// Gives the button back its own tone, and its presses to its handler.
void Available(ui::Sprite& button);
bool IsAvailable(const ui::Sprite& button);
// For the handler, before it acts: false when the button may act; otherwise its reason is shown, and true.
bool Refused(const ui::Sprite& button);

}  // namespace squeeze::theme
