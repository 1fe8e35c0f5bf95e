/*
 * Builds the interface's parts as small trees of objects and gives them their shared colours,
 * sizes and pictures. A builder places a child under the given node, adds sprites and labels to it
 * and returns the component a caller is likely to need. Inner parts carry fixed names such as
 * "label", "fill" and "knob", and CaptionOf, ValueOf, FillOf, Tabs and Toggle find them again by
 * those names, so renaming one breaks its lookup. Depths order the pieces within a part, with
 * captions above faces and icons.
 */
#include "shell/theme/theme.h"

#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "engine/ui/grid.h"
#include "engine/ui/press_scale.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/tabs.h"
#include "shell/theme/toggle.h"

namespace squeeze::theme {
namespace {

// ---- The palette of the interface
constexpr Color kInk = Color::Hex(0x6B3A1E);
constexpr Color kSoftInk = Color::Hex(0xA87A50);
// A note that speaks up: the health bar's red, dark enough to read on cream.
constexpr Color kSpeakingNote = Color::Hex(0xD8324E);
constexpr Color kOrangeEdge = Color::Hex(0xC0601A);
constexpr Color kGreenEdge = Color::Hex(0x2E7D22);
constexpr Color kGreyEdge = Color::Hex(0x5C5C5C);
constexpr Color kGreyCaption = Color::Hex(0xCECECE);
// The picture on a button that cannot act now shows through its grey, as a ghost of itself.
constexpr Color kVeil = Color::Hex(0x2A1A10).WithAlpha(0.45f);
constexpr Color kTrackOn = Color::Hex(0x74D145);
constexpr Color kTrackOff = Color::Hex(0xD8BE92);
// The text field's caret, in the buttons' orange, apart from the ink of the letters.
constexpr const char* kCaret = "[ff8f1f]|[-]";

// ---- Sizes of text, in pixels
constexpr float kHeadingSize = 46;
constexpr float kBodySize = 32;
constexpr float kNoteSize = 26;
constexpr float kButtonSize = 40;
constexpr float kValueSize = 34;
constexpr float kOutline = 3;
// Touch targets are never smaller than this.
constexpr float kSmallestTouch = 64;

// How far each picture's shadow and rim reach beyond the shape that a layout asks for: left, top, right,
// bottom.
struct Margins {
  // These widen the drawn picture and not the layout: positions and sizes passed to the builders
  // speak of the bare shape, so neighbours may be set by their shapes while shadows spill over.
  float left, top, right, bottom;
};
constexpr Margins kPanelMargins{12, 12, 12, 16};
constexpr Margins kButtonMargins{10, 8, 10, 12};
constexpr Margins kPillMargins{8, 8, 8, 12};
constexpr Margins kTalkMargins{12, 12, 12, 14};

Object& Place(Node parent, std::string name, Vec2 at, float z = 0) {
  return parent.object.AddChild(std::move(name), {at, z});
}

// A sprite that draws `size` of shape, with its shadow outside it; the object stays at the shape's centre.
ui::Sprite& Framed(Object& object, const std::string& picture, Vec2 size, const Margins& margins) {
  auto& sprite = object.Add<ui::Sprite>(picture);
  const Vec2 whole = size + Vec2(margins.left + margins.right, margins.top + margins.bottom);
  sprite.SetSize(whole);
  // The pivot counts from the bottom left and makes up for uneven margins. A 240 by 92 button is
  // drawn 260 by 112 with its pivot at (0.5, 58 / 112), a little above the middle, because the
  // shadow below is deeper than the rim above.
  sprite.SetPivot({(size.x / 2 + margins.left) / whole.x, (size.y / 2 + margins.bottom) / whole.y});
  return sprite;
}

ui::Label& MakeLabel(Object& object, std::string text, Vec2 size, float fontSize, Color color) {
  auto& label = object.Add<ui::Label>(std::move(text));
  label.SetSize(size);
  label.SetTint(color);
  label.Style().size = fontSize;
  label.Style().shrinks = true;
  return label;
}

void Outline(ui::Label& label, Color edge) {
  label.Style().outline = edge;
  label.Style().outlineWidth = kOutline;
}

ui::Sprite& Icon(Object& parent, const std::string& name, const std::string& picture, Vec2 at, float height) {
  auto& icon = parent.AddChild(name, {at, 0}).Add<ui::Sprite>(picture);
  const Vec2 natural = icon.NaturalSize();
  // The picture keeps its proportions: one of 80 by 40 at height 70 becomes 140 by 70. A picture
  // without a height gives a square instead of a division by zero.
  icon.SetSize(natural.y > 0 ? natural * (height / natural.y) : Vec2(height));
  icon.SetDepth(2);
  return icon;
}

// A missing child throws a fault that names the widget's path, so a wrong widget shows up at the
// lookup and not later as an empty reference.
ui::Label& Child(const ui::Widget& widget, std::string_view name) {
  const Ref<Object> child = widget.Self().FindChild(name);
  if (!child) throw Fault("{} has no {}", widget.Self().Path(), name);
  return child->Get<ui::Label>();
}

}  // namespace

// ---- Text

ui::Label& Heading(Node parent, std::string name, Vec2 at, std::string text, Vec2 size) {
  return MakeLabel(Place(parent, std::move(name), at), std::move(text), size, kHeadingSize, kInk);
}

ui::Label& Body(Node parent, std::string name, Vec2 at, Vec2 size, std::string text) {
  auto& label = MakeLabel(Place(parent, std::move(name), at), std::move(text), size, kBodySize, kInk);
  label.Style().wraps = true;
  return label;
}

ui::Label& Caption(Node parent, std::string name, Vec2 at, Vec2 size, std::string text, float fontSize) {
  auto& label = MakeLabel(Place(parent, std::move(name), at), std::move(text), size, fontSize, kWhite);
  Outline(label, kInk);
  return label;
}

ui::Label& Note(Node parent, std::string name, Vec2 at, Vec2 size, std::string text) {
  auto& label = MakeLabel(Place(parent, std::move(name), at), std::move(text), size, kNoteSize, kSoftInk);
  label.Style().wraps = true;
  return label;
}

// Passing false brings back the colour that Note starts with, so the call can be repeated with the
// current state.
void NoteSpeaksUp(ui::Label& note, bool speaks) { note.SetTint(speaks ? kSpeakingNote : kSoftInk); }

// ---- Surfaces

ui::Sprite& Panel(Node parent, std::string name, Vec2 size, Vec2 at) {
  return Framed(Place(parent, std::move(name), at), "ui/panel", size, kPanelMargins);
}

ui::Sprite& Card(Node parent, std::string name, Vec2 size, Vec2 at) {
  Object& object = Place(parent, std::move(name), at);
  // The card has a panel of its own, sized to the bare shape without the shadow.
  object.Add<ui::Panel>().SetSize(size);
  auto& card = Framed(object, "ui/panel", size, kPanelMargins);
  // Nothing behind a card can be pressed through it.
  card.SetTouchable(true);
  // Whoever shows the card gets the growth from this component, and the shops' card layers look it
  // up on the card, so it has to stay on this same object.
  object.Add<PopIn>();
  return card;
}

ui::Sprite& Veil(Node parent, std::string name) {
  // The z of 1 puts the veil behind a card placed at 0 in the same layer. It takes touches, so
  // what lies under the layer cannot be pressed past the card's edges.
  Object& object = Place(parent, std::move(name), {}, 1);
  object.Add<ui::Panel>().SetSize(kScreenSize);
  auto& veil = object.Add<ui::Sprite>("ui/white");
  veil.SetSize(kScreenSize + 8.f);
  veil.SetTint(kVeil);
  veil.SetTouchable(true);
  veil.SetSliced(false);
  return veil;
}

ui::Sprite& Well(Node parent, std::string name, Vec2 size, Vec2 at) {
  auto& well = Place(parent, std::move(name), at).Add<ui::Sprite>("ui/well");
  well.SetSize(size);
  return well;
}

ui::Panel& Layer(Node parent, std::string name, int order) {
  // A higher order gives a lower z, which is nearer to the viewer: order 3 stands at -3.
  Object& object = Place(parent, std::move(name), {}, -order);
  auto& layer = object.Add<ui::Panel>();
  layer.SetSize(kScreenSize);
  return layer;
}

// ---- Buttons

namespace {

// Orange leaves the switch for the last return, so a tone without a case of its own also comes out
// orange. EdgeOf follows the same pattern, and a new tone needs a case in both.
const char* ButtonPicture(Tone tone) {
  switch (tone) {
    case Tone::Green:
      return "ui/button_green";
    case Tone::Grey:
      return "ui/button_grey";
    case Tone::Orange:
      break;
  }
  return "ui/button_orange";
}

Color EdgeOf(Tone tone) {
  switch (tone) {
    case Tone::Green:
      return kGreenEdge;
    case Tone::Grey:
      return kGreyEdge;
    case Tone::Orange:
      break;
  }
  return kOrangeEdge;
}

}  // namespace

ui::Sprite& Button(Node parent, std::string name, Vec2 at, std::string text, Tone tone, Vec2 size) {
  // Each side is raised on its own, so a request of 120 by 40 becomes 120 by 64. The caption's box
  // is cut from the raised size.
  size = glm::max(size, Vec2(kSmallestTouch));
  Object& object = Place(parent, std::move(name), at);
  auto& button = Framed(object, ButtonPicture(tone), size, kButtonMargins);
  button.SetTouchable(true);
  object.Add<ui::PressScale>();
  // The lip takes the bottom of the face, so the caption sits a little high.
  auto& caption = MakeLabel(object.AddChild("label", {0, 4, 0}), std::move(text), size - Vec2(36, 30),
                            kButtonSize, kWhite);
  caption.SetDepth(1);
  Outline(caption, EdgeOf(tone));
  if (tone == Tone::Grey) caption.SetTint(kGreyCaption);
  return button;
}

// Changes the looks alone: the picture, the caption's tint and its edge. The button goes on taking
// touches, so a caller that greys it must deal with presses itself. The outline's width stays as
// Button set it.
void SetTone(ui::Sprite& button, Tone tone) {
  button.SetPicture(ButtonPicture(tone));
  ui::Label& caption = CaptionOf(button);
  caption.SetTint(tone == Tone::Grey ? kGreyCaption : kWhite);
  caption.Style().outline = EdgeOf(tone);
}

ui::Sprite& IconButton(Node parent, std::string name, Vec2 at, std::string picture, float size, Tone tone) {
  // Raised here as well as in Button, because the icon's height comes from it: a size of 40
  // becomes 64 and the icon 30.72 high, not 19.2.
  size = std::max(size, kSmallestTouch);
  // The empty text still makes a "label" child, which SetTone needs to find.
  auto& button = Button(parent, std::move(name), at, "", tone, Vec2(size));
  Icon(button.Self(), "icon", picture, {0, 3}, size * 0.48f);
  return button;
}

ui::Label& CaptionOf(const ui::Widget& button) { return Child(button, "label"); }

ui::Sprite& Badge(Node parent, std::string name, Vec2 at) {
  Object& object = Place(parent, std::move(name), at);
  auto& badge = object.Add<ui::Sprite>("ui/badge");
  badge.SetSize({40, 40});
  // Higher than the depths used by the buttons, icons and pills, so the badge stays on top of what
  // it marks.
  badge.SetDepth(6);
  // It bobs gently, to be noticed.
  auto& bob = object.Add<ScaleTween>(Vec3(1), Vec3(1.15f, 1.15f, 1), 0.5f, Ease::InOutCubic);
  bob.loop = Tween::Loop::BackAndForth;
  return badge;
}

void Tabs::Choose(int index) {
  // Choosing the tab that is already forward tells nobody, so a repeated tap does not run the
  // action again.
  if (index == _chosen) return;
  _chosen = index;
  // The new index is stored and shown before the action runs, so a handler that asks Chosen() or
  // looks at the strip finds the new state.
  Show();
  _onChoose(index);
}

void Tabs::Show() {
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    if (!tabs[i]) continue;
    const bool chosen = i == _chosen;
    tabs[i]->SetPicture(chosen ? "ui/tab_on" : "ui/tab");
    tabs[i]->SetDepth(chosen ? 3 : 0);
    Child(*tabs[i], "label").SetTint(chosen ? kInk : kSoftInk);
    Object& object = tabs[i]->Self();
    // The height is set outright and not added to, so showing the strip again does not make the
    // chosen tab creep upwards. The x and z from TabStrip are kept.
    object.SetLocalPosition({object.LocalPosition().x, chosen ? 4.f : 0.f, object.LocalPosition().z});
  }
}

Tabs& TabStrip(Node parent, std::string name, Vec2 at, const std::vector<std::string>& texts, float width) {
  Object& strip = Place(parent, std::move(name), at);
  auto& state = strip.Add<Tabs>();
  const int count = static_cast<int>(texts.size());
  // Four tabs over 580 get 145 each, with centres at -217.5, -72.5, 72.5 and 217.5. The floor of 1
  // avoids dividing by zero when there are no texts.
  const float each = width / std::max(count, 1);
  for (int i = 0; i < count; ++i) {
    Object& object = strip.AddChild("tab" + std::to_string(i), {-width / 2 + each * (i + .5f), 0, 0});
    auto& tab = object.Add<ui::Sprite>("ui/tab");
    // Four more than its share makes each tab overlap its neighbours slightly, leaving no gap.
    tab.SetSize({each + 4, 76});
    tab.OnClick(state, &Tabs::Choose, i);
    object.Add<ui::PressScale>().pressed = Vec3(0.95f, 0.92f, 1);
    MakeLabel(object.AddChild("label", {0, -2, 0}), texts[i], {each - 24, 50}, kBodySize, kSoftInk)
        .SetDepth(4);
    state.tabs.push_back(tab);
  }
  // This comes after the loop because Show works on the filled `tabs`. The caller has had no
  // chance to bind OnChoose yet, so it is not told of the first tab and has to fill the first page
  // itself.
  state.Choose(0);
  return state;
}

// ---- Lists

ui::ScrollView& List(Node parent, std::string name, Vec2 at, Vec2 size, float rowHeight) {
  Object& object = Place(parent, std::move(name), at);
  object.Add<ui::Sprite>("ui/well").SetSize(size);
  // The view is a child of its own, so the well behind it keeps the full size while the rows are
  // held 8 inside each edge.
  Object& inside = object.AddChild("view");
  auto& view = inside.Add<ui::ScrollView>();
  view.SetSize(size - Vec2(16, 16));
  view.SetTouchable(true);
  // The grid sits on the content object, and Row looks for it on its direct parent, so rows belong
  // under Content(). Hung from its top left corner, it starts with no height and one column; a
  // list of 580 gives cells 564 wide.
  auto& grid = view.Content().Add<ui::Grid>();
  grid.SetPivot({0, 1});
  grid.SetSize({size.x - 16, 0});
  grid.cellSize = {size.x - 16, rowHeight};
  grid.columns = 1;
  Object& bar = inside.AddChild("bar", {size.x / 2 - 16, 0, 0});
  auto& thumb = bar.Add<ui::Sprite>("ui/bar_orange");
  thumb.SetSize({10, size.y});
  thumb.SetDepth(5);
  thumb.SetSliced(false);
  view.bar = thumb;
  return view;
}

ui::Sprite& Row(Node parent, std::string name, float width, float height, std::string picture,
                std::string text) {
  Object& object = Place(parent, std::move(name), {});
  auto& row = object.Add<ui::Sprite>("ui/row");
  row.SetSize({width - 12, height - 8});
  object.Add<ui::PressScale>().pressed = Vec3(0.97f, 0.94f, 1);
  // `left` is the edge where free space begins. In a row of 564 by 76 it starts at -258; a 48 high
  // icon is centred at -234 and moves it to -194. The label then runs from -194 to 258, which is
  // 452 wide with its centre at 32. Without a picture it takes the full 516.
  float left = -width / 2 + 24;
  if (!picture.empty()) {
    Icon(object, "icon", picture, {left + (height - 28) / 2, 0}, height - 28);
    left += height - 12;
  }
  auto& label = MakeLabel(object.AddChild("label", {(left + width / 2 - 24) / 2, 0, 0}), std::move(text),
                          {width / 2 - 24 - left, height - 20}, kBodySize, kInk);
  label.Style().align = ui::Align::Left;
  label.SetDepth(1);
  // Each row is made at its parent's origin and relies on the grid to move it into place. A parent
  // without a grid is allowed, and there the caller has to position the row.
  if (const Ref<Object> above = object.Parent()) {
    if (const Ref<ui::Grid> grid = above->Find<ui::Grid>()) grid->RepositionLater();
  }
  return row;
}

// ---- Values

ui::Slider& Slider(Node parent, std::string name, Vec2 at, float width) {
  Object& object = Place(parent, std::move(name), at);
  auto& slider = object.Add<ui::Slider>();
  // The touch area is 64 high although the track measures 38, so a finger need not hit the track
  // exactly.
  slider.SetSize({width, kSmallestTouch});
  slider.SetTouchable(true);
  object.AddChild("track").Add<ui::Sprite>("ui/bar_back").SetSize({width, 38});
  auto& fill = object.AddChild("fill").Add<ui::Sprite>("ui/bar_orange");
  // Twelve less than the track both ways, which leaves a rim of 6 all round.
  fill.SetSize({width - 12, 26});
  fill.SetFill(ui::Sprite::Fill::Horizontal);
  fill.SetDepth(1);
  Object& knob = object.AddChild("thumb");
  auto& thumb = knob.Add<ui::Sprite>("ui/knob");
  thumb.SetSize({60, 60});
  thumb.SetDepth(2);
  knob.Add<ui::PressScale>().pressed = Vec3(1.12f, 1.12f, 1);
  // The slider works through these two references, so both sprites have to exist by now. The child
  // name "fill" also lets FillOf accept a slider.
  slider.thumb = thumb;
  slider.fill = fill;
  return slider;
}

// Returns the back, from which FillOf and ValueOf reach the amount and the number. The number
// starts empty, and its size follows the bar: a height of 40 gives letters of 28.8, with an
// outline thinner than the usual one to suit them.
ui::Sprite& Bar(Node parent, std::string name, Vec2 at, Vec2 size, BarKind kind) {
  Object& object = Place(parent, std::move(name), at);
  auto& back = object.Add<ui::Sprite>("ui/bar_back");
  back.SetSize(size);
  auto& fill =
      object.AddChild("fill").Add<ui::Sprite>(kind == BarKind::Health ? "ui/bar_health" : "ui/bar_progress");
  fill.SetSize(size - Vec2(12, 12));
  fill.SetFill(ui::Sprite::Fill::Horizontal);
  fill.SetDepth(1);
  auto& label =
      MakeLabel(object.AddChild("label", {0, 1, 0}), "", size - Vec2(24, 6), size.y * 0.72f, kWhite);
  Outline(label, kInk);
  label.Style().outlineWidth = 2.5f;
  label.SetDepth(2);
  return back;
}

ui::Sprite& FillOf(const ui::Widget& bar) {
  const Ref<Object> fill = bar.Self().FindChild("fill");
  if (!fill) throw Fault("{} is not a bar", bar.Self().Path());
  return fill->Get<ui::Sprite>();
}

void Toggle::SetOn(bool on) {
  // Setting the same state again neither moves the knob nor tells the change action. A real change
  // is told even when code and not a tap makes it, so a handler that calls SetOn with the value it
  // was given does not loop.
  if (on == _on) return;
  _on = on;
  Show(true);
  _onChange(_on);
}

void Toggle::Show(bool animated) {
  SetTint(_on ? kTrackOn : kTrackOff);
  const Ref<Object> knob = Self().FindChild("knob");
  if (!knob) return;
  // The knob's centre stops half a height short of each end: a switch of 112 by 64 puts it at 24
  // or -24.
  const Vec3 to{(_on ? 1 : -1) * (Size().x / 2 - Size().y / 2), 0, 0};
  // Tweens stand still while the game is paused, and settings are changed in pauses.
  if (!animated || Time::Scale() == 0) return knob->SetLocalPosition(to);
  // One tween is kept and reused, so quick flips do not pile up several tweens on the knob. It
  // starts from where the knob is now, which lets a flip in mid-slide turn back without a jump.
  Ref<PositionTween> slide = knob->Find<PositionTween>();
  if (!slide) slide = knob->Add<PositionTween>(to, to, 0.15f, Ease::OutCubic);
  slide->from = knob->LocalPosition();
  slide->to = to;
  slide->Restart();
}

Toggle& Switch(Node parent, std::string name, Vec2 at, bool on) {
  Object& object = Place(parent, std::move(name), at);
  auto& toggle = object.Add<Toggle>();
  toggle.SetPicture("ui/track");
  toggle.SetSize({112, 64});
  toggle.SetTouchable(true);
  toggle.SetOn(on);
  object.Add<ui::PressScale>();
  Object& knob = object.AddChild("knob");
  auto& face = knob.Add<ui::Sprite>("ui/knob");
  face.SetSize({60, 60});
  face.SetDepth(1);
  return toggle;
}

ui::TextField& Field(Node parent, std::string name, Vec2 at, float width, std::string hint) {
  Object& object = Place(parent, std::move(name), at);
  auto& field = object.Add<ui::TextField>();
  field.SetSize({width, 76});
  object.Add<ui::Sprite>("ui/field").SetSize({width, 76});
  // The label starts empty and is handed to the field below together with the hint, the two ink
  // colours and the caret.
  auto& label = MakeLabel(object.AddChild("label"), "", {width - 44, 56}, kBodySize, kInk);
  label.Style().align = ui::Align::Left;
  label.SetDepth(1);
  field.label = label;
  field.hint = std::move(hint);
  field.textColor = kInk;
  field.hintColor = kSoftInk;
  field.caret = kCaret;
  return field;
}

ui::Sprite& Pill(Node parent, std::string name, Vec2 at, float width, std::string icon, std::string text,
                 bool plus) {
  Object& object = Place(parent, std::move(name), at);
  auto& pill = Framed(object, "ui/pill", {width, 52}, kPillMargins);
  // `left` and `right` bound the text and shrink for each extra. A pill of 214 with icon and plus
  // has -53 and 49, so its label is 102 wide and centred at -2; without either it would have 186
  // about the middle.
  float left = -width / 2 + 14;
  float right = width / 2 - 14;
  if (!icon.empty()) {
    // The icon is larger than the pill and hangs over its left end.
    Icon(object, "icon", icon, {-width / 2 + 10, 2}, 70);
    left += 40;
  }
  if (plus) {
    Object& button = object.AddChild("plus", {width / 2 - 20, 0, 0});
    auto& face = button.Add<ui::Sprite>("ui/plus");
    face.SetSize({52, 52});
    face.SetTouchMargin({6, 6});
    face.SetDepth(3);
    face.SetTouchable(true);
    button.Add<ui::PressScale>();
    right -= 44;
  }
  auto& label = MakeLabel(object.AddChild("label", {(left + right) / 2, 0, 0}), std::move(text),
                          {right - left, 44}, kValueSize, kInk);
  label.SetDepth(1);
  return pill;
}

ui::Label& ValueOf(const ui::Widget& pill) { return Child(pill, "label"); }

ui::Sprite& Chip(Node parent, std::string name, Vec2 at, std::string picture, std::string count) {
  Object& object = Place(parent, std::move(name), at);
  auto& chip = Framed(object, "ui/pill", {68, 60}, kPillMargins);
  Icon(object, "icon", picture, {0, 4}, 48);
  auto& label =
      MakeLabel(object.AddChild("label", {18, -24, 0}), std::move(count), {56, 30}, kNoteSize, kWhite);
  // The count hangs over the lower right corner of the chip and partly over the picture, so it
  // needs the edge and the depth above the icon's 2.
  Outline(label, kInk);
  label.SetDepth(3);
  return chip;
}

// ---- The talk box

ui::Sprite& TalkBox(Node parent, std::string name, std::string speaker, std::string text) {
  const Vec2 size{680, 196};
  // Keeps the box's lower edge 26 above the bottom of the screen, whatever the screen's height.
  Object& object = Place(parent, std::move(name), {0, -kScreenSize.y / 2 + size.y / 2 + 26});
  auto& box = Framed(object, "ui/talk", size, kTalkMargins);
  box.SetTouchable(true);

  Object& portrait = object.AddChild("portrait", {-size.x / 2 + 96, -6, 0});
  auto& frame = portrait.Add<ui::Sprite>("ui/portrait");
  frame.SetSize({150, 150});
  frame.SetDepth(1);
  Icon(portrait, "face", "ui/parrot", {0, -2}, 104).SetDepth(2);

  // The plate's centre lies 4 above the top edge, so it straddles the border of the box.
  Object& plate = object.AddChild("name", {-size.x / 2 + 236, size.y / 2 + 4, 0});
  Framed(plate, "ui/button_orange", {200, 60}, kButtonMargins).SetDepth(3);
  auto& plateText =
      MakeLabel(plate.AddChild("label", {0, 3, 0}), std::move(speaker), {170, 46}, kValueSize, kWhite);
  Outline(plateText, kOrangeEdge);
  plateText.SetDepth(4);

  // Centred at 84 and 470 wide, the text runs from -151 to 319 and stays clear of the portrait,
  // which ends at -169.
  auto& words = MakeLabel(object.AddChild("text", {84, -4, 0}), std::move(text), {470, 140}, 36, kInk);
  words.Style().wraps = true;
  words.Style().align = ui::Align::Left;
  words.Style().outline = kWhite;
  words.Style().outlineWidth = 0;
  words.SetDepth(1);

  Object& next = object.AddChild("next", {size.x / 2 - 44, -size.y / 2 + 34, 0});
  next.Add<ui::Sprite>("ui/next").SetSize({40, 33});
  // Both ends are taken from the arrow's place at this moment, so moving the arrow later means
  // changing the tween too.
  auto& bob = next.Add<PositionTween>(next.LocalPosition(), next.LocalPosition() - Vec3(0, 8, 0), 0.45f,
                                      Ease::InOutCubic);
  bob.loop = Tween::Loop::BackAndForth;
  return box;
}

// ---- The top bar

ui::Widget& TopBar(Node parent, std::string name) {
  const float height = 200;
  Object& object = Place(parent, std::move(name), {0, kScreenSize.y / 2 - height / 2});
  auto& bar = object.Add<ui::Sprite>("ui/sky");
  bar.SetSize({kScreenSize.x + 8, height});
  bar.SetSliced(false);
  // Measured from the bar's centre, 50 below its upper edge. The day pill spans -340 to -200, the
  // coins -151 to 63 and the gems 91 to 241, with the menu button from 260. Icons reach out past
  // the left ends, so a wider pill means shifting its neighbours.
  const float top = height / 2 - 50;
  Pill(object, "day", {-270, top}, 140, "ui/sun", "Day 1");
  Pill(object, "coins", {-44, top}, 214, "ui/coin", "0", true);
  Pill(object, "gems", {166, top}, 150, "ui/gem", "0", true);
  IconButton(object, "menu", {304, top + 4}, "ui/icon_menu", 88);
  // Kept clear of the menu button's right column.
  Object& health = object.AddChild("health", {-196, top - 62, 0});
  Bar(health, "bar", {22, 0}, {236, 38}).Self().SetName("bar");
  Icon(health, "heart", "ui/heart", {-112, 2}, 54);
  return bar;
}

}  // namespace squeeze::theme
