/*
 * Turns drags and wheel turns into a scroll distance, and places the content and the bar from it.
 * The input methods change the distance and speed; OnLateUpdate() then springs back or glides
 * while no drag is under way. Show() is where the distance reaches the objects, so it follows each
 * change.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/grid.h"

namespace squeeze::ui {
namespace {

// How much of a pull past the end follows the finger.
constexpr float kPullResistance = 0.4f;
// The share of the way back that the spring covers each sixtieth of a second.
constexpr float kSpring = 0.2f;
// The share of its speed that a flung list keeps each sixtieth of a second.
constexpr float kGlide = 0.94f;

}  // namespace

Object& ScrollView::Content() {
  if (const Ref<Object> content = Self().FindChild("content")) return *content;
  return Self().AddChild("content");
}

Vec2 ScrollView::ContentSize() const {
  // A negative width means that no size was set, so the content is measured instead: its grid
  // first, then its widget.
  if (_contentSize.x >= 0) return _contentSize;
  const Ref<Object> content = Self().FindChild("content");
  if (!content) return {};
  if (const Ref<Grid> grid = content->Find<Grid>()) return grid->ContentSize();
  if (const Ref<Widget> widget = content->Find<Widget>()) return widget->Size();
  return {};
}

float ScrollView::MostScroll() const {
  const int axis = direction == Direction::Vertical ? 1 : 0;
  // Content smaller than the view gives 0, so it cannot stay scrolled.
  return std::max(ContentSize()[axis] - Size()[axis], 0.f);
}

void ScrollView::SetScroll(float scroll) {
  // Not clamped: a distance past an end springs back in OnLateUpdate().
  _scroll = scroll;
  _velocity = 0;
  Show();
}

void ScrollView::Reset() { SetScroll(0); }

// A touch stops a gliding list.
void ScrollView::Pressed(Vec2) { _velocity = 0; }

void ScrollView::Dragged(Vec2, Vec2 delta) {
  _dragging = true;
  // Dragging up reveals what lies further down.
  float along = direction == Direction::Vertical ? delta.y : -delta.x;
  // Past an end, a drag of 10 pixels moves the content by 4.
  if (_scroll < 0 || _scroll > MostScroll()) along *= kPullResistance;
  _scroll += along;
  _velocity = along * Time::kStepsPerSecond;
  Show();
}

// The speed of the last drag is kept, and OnLateUpdate() glides on with it.
void ScrollView::DragEnded() { _dragging = false; }

void ScrollView::Wheeled(float turn) {
  _scroll = std::clamp(_scroll - turn * wheelStep, 0.f, MostScroll());
  _velocity = 0;
  Show();
}

void ScrollView::OnLateUpdate() {
  Panel::OnLateUpdate();
  // Keeps up with content that grew or shrank.
  Show();
  if (_dragging) return;
  const float most = MostScroll();
  const float target = std::clamp(_scroll, 0.f, most);
  if (target != _scroll) {
    _velocity = 0;
    // From -100 with a target of 0 it goes to -80, then -64; the last half pixel is jumped, as a
    // share alone would never arrive.
    _scroll += (target - _scroll) * kSpring;
    if (std::abs(target - _scroll) < .5f) _scroll = target;
    Show();
  } else if (_velocity != 0) {
    _scroll = std::clamp(_scroll + _velocity * Time::kStep, 0.f, most);
    _velocity *= kGlide;
    // Ends the glide at a crawl or at either end, so a fling does not overshoot.
    if (std::abs(_velocity) < 5 || _scroll == 0 || _scroll == most) _velocity = 0;
    Show();
  }
}

void ScrollView::Show() {
  Object& content = Content();
  const Rect view = LocalRect();
  const Vec2 size = ContentSize();
  const Vec2 slide = direction == Direction::Vertical ? Vec2(0, _scroll) : Vec2(-_scroll, 0);
  content.SetLocalPosition({Vec2(view.min.x, view.max.y) + slide, content.LocalPosition().z});
  if (bar) {
    const int axis = direction == Direction::Vertical ? 1 : 0;
    // A view of 300 over content of 1200 sees 0.25, so the bar is 75 long with 225 to travel;
    // scrolled 450 of 900, it stands halfway. Content without a size counts as fully seen, which
    // hides the bar.
    const float seen = size[axis] > 0 ? std::min(Size()[axis] / size[axis], 1.f) : 1.f;
    bar->Self().SetActive(seen < 1);
    const float most = MostScroll();
    // Clamped, so the bar stays within the view while the content is pulled past an end.
    const float place = most > 0 ? Clamp01(_scroll / most) : 0;
    Vec2 barSize = bar->Size();
    barSize[axis] = Size()[axis] * seen;
    bar->SetSize(barSize);
    Vec3 barAt = bar->Self().LocalPosition();
    const float travel = Size()[axis] - barSize[axis];
    barAt[axis] =
        axis == 1 ? view.max.y - barSize.y / 2 - place * travel : view.min.x + barSize.x / 2 + place * travel;
    bar->Self().SetLocalPosition(barAt);
  }
}

}  // namespace squeeze::ui
