/*
 * Works out where a widget lies, how opaque it is and whether a point hits it. Size and pivot give
 * a local rectangle, which the canvas carries to the screen, or the object's own matrix when there
 * is no canvas. The objects above supply the rest: the rectangle to anchor to, the alpha to fade
 * by and the panels that clip. ContainsPoint does not ask whether the widget is shown, so callers
 * check IsShown too.
 */
#include "engine/ui/widget.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layering.h"
#include "engine/ui/panel.h"

namespace squeeze::ui {
namespace {

// The rectangle of the nearest widget above, in this object's parent's space, or the screen.
Rect ParentRect(const Object& object) {
  const Ref<Object> parent = object.Parent();
  if (parent) {
    if (const Ref<Widget> widget = parent->Find<Widget>()) return widget->LocalRect();
    // A parent with neither widget nor canvas counts as a rectangle of no size at its origin,
    // which leaves only the anchor's offset.
    if (!parent->Find<Canvas>()) return Rect::Around({}, {0, 0});
  }
  return Rect::Around({}, kScreenSize);
}

}  // namespace

void Widget::SetSize(Vec2 size) { _size = glm::max(size, Vec2(0)); }

// The pivot lies at the local origin: a size of (200, 100) with pivot (0.5, 0.5) runs from (-100,
// -50) to (100, 50).
Rect Widget::LocalRect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }

Rect Widget::ScreenRect() const {
  const Ref<Canvas> canvas = GetCanvas();
  const Rect local = LocalRect();
  const Mat4 toCanvas = canvas ? canvas->ToCanvas(Self()) : Self().Matrix();
  Rect rect;
  // All four corners are needed, since a turned widget's extremes may lie at any of them. A corner
  // the canvas cannot place on the screen is left out.
  for (const Vec2& corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec3 point = toCanvas * Vec4(corner, 0, 1);
    const std::optional<Vec2> shown = canvas ? canvas->ToScreen(point) : Vec2(point);
    if (shown) rect.Include(*shown);
  }
  return rect;
}

void Widget::SetAnchor(const Anchor& anchor) {
  _anchor = anchor;
  _anchored = true;
  ApplyAnchor();
}

void Widget::ApplyAnchor() {
  const Rect parent = ParentRect(Self());
  _anchoredToSize = parent.Size();
  // The anchor point is a fraction of the parent's size from its centre. In a parent of (400, 300)
  // centred on its origin, point (0.5, 0.5) with offset (-10, -10) gives (190, 140).
  const Vec2 place = parent.Centre() + _anchor.point * parent.Size() + _anchor.offset;
  Self().SetLocalPosition({place, Self().LocalPosition().z});
}

void Widget::OnLateUpdate() {
  // Follows a parent that changed size. An override must call this one, as TextField's does, or
  // its anchor stays behind.
  if (_anchored && ParentRect(Self()).Size() != _anchoredToSize) ApplyAnchor();
}

float Widget::ShownAlpha() const { return ShownColor().a; }

Color Widget::ShownColor() const {
  Color color = Tint();
  for (Ref<Object> above = Self().Parent(); above; above = above->Parent()) {
    if (above->Find<Canvas>()) break;
    // Only alpha is inherited, not colour: 0.8 under a parent of 0.5 shows at 0.4, and a single 0
    // above hides the widget.
    if (const Ref<Widget> widget = above->Find<Widget>()) color.a *= widget->Alpha();
  }
  return color;
}

bool Widget::IsShown() const { return IsLive() && ShownAlpha() > 0; }

Ref<Canvas> Widget::GetCanvas() const { return Self().FindAbove<Canvas>(); }

Ref<Panel> Widget::GetPanel() const {
  // Starting at the parent lets a panel ask for the next panel outside it, which ContainsPoint
  // relies on to climb.
  for (Ref<Object> above = Self().Parent(); above; above = above->Parent()) {
    if (const Ref<Panel> panel = above->Find<Panel>()) return panel;
    if (above->Find<Canvas>()) break;
  }
  return {};
}

bool Widget::ContainsPoint(Vec2 screenPoint) const {
  const Ref<Canvas> canvas = GetCanvas();
  const Rect local = LocalRect();
  const Rect area{local.min - _touchMargin, local.max + _touchMargin};
  const Mat4 toCanvas = canvas ? canvas->ToCanvas(Self()) : Self().Matrix();
  Quad quad;
  // The corners go round the outline in order, and the quad keeps a turned widget's true shape,
  // where ScreenRect would give a larger box.
  const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 point = toCanvas * Vec4(corners[i], 0, 1);
    const std::optional<Vec2> shown = canvas ? canvas->ToScreen(point) : Vec2(point);
    if (!shown) return false;
    quad.corners[i] = *shown;
  }
  if (!quad.Contains(screenPoint)) return false;
  // Each clipping panel on the way up must contain the point too, so a part scrolled out of view
  // cannot be hit.
  for (Ref<Panel> panel = GetPanel(); panel; panel = panel->GetPanel()) {
    if (panel->IsClipping() && !panel->ClipRect().Contains(screenPoint)) return false;
  }
  return true;
}

}  // namespace squeeze::ui
