#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

// The look of every screen: the parts that layouts build from. Layouts give names, places, sizes and texts;
// the colours, fonts, pictures and motion are all chosen here.
//
//   auto& card = theme::Card(root, "card", {600, 420});
//   popup._labelTitle = theme::Heading(card, "title", {0, 150});
//   theme::Button(card, "yes", {130, -140}, "Yes").OnClick(popup, &PopupManager::ButtonYes);
namespace squeeze::theme {

using ui::Node;

// Grey is a button that cannot be chosen now, or one that is not the chosen one of a row.
enum class Tone { Orange, Green, Grey };

// ---- Text
// A heading in dark brown.
ui::Label& Heading(Node parent, std::string name, Vec2 at, std::string text = "", Vec2 size = {520, 64});
// Body text in dark brown; it wraps within the size.
ui::Label& Body(Node parent, std::string name, Vec2 at, Vec2 size, std::string text = "");
// White with an outline: for text over pictures and buttons.
ui::Label& Caption(Node parent, std::string name, Vec2 at, Vec2 size, std::string text = "",
                   float fontSize = 32);
// Small, light-brown text for details and hints.
ui::Label& Note(Node parent, std::string name, Vec2 at, Vec2 size, std::string text = "");
// A note that speaks up, in a warm red, when what it says has just mattered; and quiet again.
void NoteSpeaksUp(ui::Label& note, bool speaks);

// ---- Surfaces
// A cream panel with a white rim, a lip and a soft shadow.
ui::Sprite& Panel(Node parent, std::string name, Vec2 size, Vec2 at = {});
// A panel that stands alone on the screen, such as a popup: it pops up when shown, and takes every touch
// that would reach what lies behind it.
ui::Sprite& Card(Node parent, std::string name, Vec2 size, Vec2 at = {});
// A dark veil over the whole screen that swallows touches, behind a card.
ui::Sprite& Veil(Node parent, std::string name);
// A darker inset, for lists and fields.
ui::Sprite& Well(Node parent, std::string name, Vec2 size, Vec2 at = {});
// A layer of a screen: a panel as large as the screen, drawn over the layers of lower order.
ui::Panel& Layer(Node parent, std::string name, int order = 0);

// ---- Buttons. Each squashes when pressed. Their captions are the child label "label".
ui::Sprite& Button(Node parent, std::string name, Vec2 at, std::string text = "", Tone tone = Tone::Orange,
                   Vec2 size = {240, 96});
// A square button with a picture, such as the menu or a close cross. `picture` is a sprite name.
ui::Sprite& IconButton(Node parent, std::string name, Vec2 at, std::string picture, float size = 96,
                       Tone tone = Tone::Orange);
// Repaints a button in another tone, its caption's outline with it. For one that cannot act now, see
// unavailable.h.
void SetTone(ui::Sprite& button, Tone tone);
// The caption of a button, to change its text.
ui::Label& CaptionOf(const ui::Widget& button);
// A red mark with an exclamation, over the corner of a button: something new waits behind it.
ui::Sprite& Badge(Node parent, std::string name, Vec2 at);

// A row of tabs, named "tab0", "tab1"...; the chosen one stands forward. See tabs.h.
class Tabs;
Tabs& TabStrip(Node parent, std::string name, Vec2 at, const std::vector<std::string>& texts, float width);

// ---- Lists
// A scrolling list in a well. Rows made with Row on its Content() line up in the next step.
ui::ScrollView& List(Node parent, std::string name, Vec2 at, Vec2 size, float rowHeight);
// One row of a list: a light strip, with an optional picture on the left and text beside it.
ui::Sprite& Row(Node parent, std::string name, float width, float height, std::string picture = "",
                std::string text = "");

// ---- Values
ui::Slider& Slider(Node parent, std::string name, Vec2 at, float width);
// A bar that fills from the left: health in red, progress in green.
enum class BarKind { Health, Progress };
ui::Sprite& Bar(Node parent, std::string name, Vec2 at, Vec2 size, BarKind kind = BarKind::Health);
// The fill of a bar, to set its amount.
ui::Sprite& FillOf(const ui::Widget& bar);
// An on/off switch: see toggle.h.
class Toggle;
Toggle& Switch(Node parent, std::string name, Vec2 at, bool on = false);
ui::TextField& Field(Node parent, std::string name, Vec2 at, float width, std::string hint = "");

// A rounded pill with a value, and an icon that overhangs its left end: coins, gems, the day. `icon` is a
// sprite name; `plus` adds a small green button at its right end, named "plus".
ui::Sprite& Pill(Node parent, std::string name, Vec2 at, float width, std::string icon, std::string text = "",
                 bool plus = false);
// The label of a pill or a bar.
ui::Label& ValueOf(const ui::Widget& pill);

// ---- The talk box along the bottom of the screen, with a name plate and a portrait in a circle. Its parts
// are the children "name/label", "portrait/face" (a sprite), "text" and "next".
ui::Sprite& TalkBox(Node parent, std::string name, std::string speaker = "", std::string text = "");

// A small card with a picture and a count in its corner: the goods at hand.
ui::Sprite& Chip(Node parent, std::string name, Vec2 at, std::string picture, std::string count = "");

// ---- The top bar of the field: the sky-blue fade, the pills "day", "coins" and "gems", the "health" bar
// and the "menu" button.
ui::Widget& TopBar(Node parent, std::string name);

}  // namespace squeeze::theme
