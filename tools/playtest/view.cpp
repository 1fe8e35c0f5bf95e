/*
 * Turns a target into the screen point to touch, and lists what shows as text. Locate answers a
 * pixel target by conversion alone; for others it searches the shown widgets, then, unless the
 * target is a text, the active scene objects through the main camera. Both directions use the same
 * pixel conversion, so positions printed by DescribeScreen can serve as point targets.
 */
#include "playtest/view.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "playtest/lexicon.h"

namespace squeeze::playtest {
bool PathEndsWith(std::string_view path, std::string_view name) {
  // Equality is tested first, so a longer path is certain when the index is computed: "a/b/c" with
  // "c" checks index 5 - 1 - 1 = 3, a slash.
  return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

namespace {

bool IsOnScreen(Vec2 point) { return glm::all(glm::lessThanEqual(glm::abs(point), kScreenSize / 2.f)); }

// The middle of the part of the rectangle that lies on the screen, where a finger would go.
std::optional<Vec2> Middle(const Rect& rect) {
  const Rect seen = rect.Overlap(Rect::Around({}, kScreenSize));
  if (seen.IsEmpty()) return {};
  return seen.Centre();
}

// A world object shows where the main camera sees it.
std::optional<Vec2> LocateObject(const Object& object) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  // A point behind the camera can still project to plausible x and y, so depth is tested too.
  const Vec3 seen = camera->ToScreen(object.Position());
  if (seen.z <= 0 || !IsOnScreen(Vec2(seen))) return {};
  return Vec2(seen);
}

}  // namespace

// Screen space has its origin mid-screen with y up: pixel (0, 0) becomes (-360, 640).
Vec2 FromPixels(Vec2 pixels) { return {pixels.x - kScreenWidth / 2.f, kScreenHeight / 2.f - pixels.y}; }

Vec2 ToPixels(Vec2 screen) { return {screen.x + kScreenWidth / 2.f, kScreenHeight / 2.f - screen.y}; }

std::optional<Vec2> Locate(const Target& target) {
  if (target.kind == Target::Kind::Point) return FromPixels(target.pixels);

  // Widgets first: they are what a player sees, and a name plate beats the character under it.
  for (const ui::ShownWidget& widget : ui::ShownWidgets()) {
    const bool matches = target.kind == Target::Kind::Text ? lexicon::Says(widget.text, target.text)
                                                           : PathEndsWith(widget.path, target.text);
    if (matches) {
      // A match lying wholly off screen doesn't end the search; a later one may show.
      if (const std::optional<Vec2> middle = Middle(widget.rect)) return middle;
    }
  }
  if (target.kind == Target::Kind::Text) return {};
  std::optional<Vec2> found;
  Scenes::VisitActive([&](Object& object) {
    // The visit runs on after a hit, so the check on found keeps the first visible match.
    if (!found && PathEndsWith(object.Path(), target.text)) found = LocateObject(object);
  });
  return found;
}

std::vector<std::string> DescribeScreen() {
  std::vector<std::string> lines;
  for (const ui::ShownWidget& widget : ui::ShownWidgets()) {
    if (widget.text.empty() && !widget.touchable) continue;
    // With y up, the top edge is max.y.
    const Vec2 topLeft = ToPixels({widget.rect.min.x, widget.rect.max.y});
    const Vec2 size = widget.rect.Size();
    lines.push_back(fmt::format("{}{} at {:.0f} {:.0f} size {:.0f} {:.0f}{}",
                                widget.touchable ? "[touch] " : "", widget.path, topLeft.x, topLeft.y, size.x,
                                size.y, widget.text.empty() ? "" : fmt::format(" \"{}\"", widget.text)));
  }
  return lines;
}

}  // namespace squeeze::playtest
