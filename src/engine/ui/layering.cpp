/*
 * Builds one list of what the live canvases hold, bottom first. LayeredItems() sorts the canvases;
 * AddCanvas() walks each one's objects into groups, one for each live panel, then sorts the groups
 * and the items in them. Quad tests points against a rectangle that may be turned.
 */
#include "engine/ui/layering.h"

#include <algorithm>

#include "engine/animation/particles.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace squeeze::ui {
namespace {

struct Group {
  float z;
  int treeOrder;
  Rect clip;
  std::vector<std::pair<Layered, std::pair<int, int>>> items;  // with (depth, tree order)
};

struct Walker {
  Canvas& canvas;
  std::vector<Group> groups;
  int treeOrder = 0;

  void Walk(Object& object, int group) {
    if (!object.IsActiveInScene()) return;
    // A nested live canvas gets its own AddCanvas() call, so walking into it here would list its
    // items twice.
    if (&object != &canvas.Self() && object.Find<Canvas>()) return;
    const Ref<Panel> panel = object.Find<Panel>();
    if (panel && panel->IsLive()) {
      // A nested panel keeps within its parent's clip, yet is sorted as a group of its own.
      Rect clip = groups[group].clip;
      if (panel->IsClipping()) clip = clip.Overlap(panel->ClipRect());
      groups.push_back({canvas.ToCanvas(object)[3].z, treeOrder, clip, {}});
      // An index rather than a reference, since adding a nested panel's group may move the others
      // in memory.
      group = static_cast<int>(groups.size()) - 1;
    }
    for (const auto& component : object.Components()) {
      if (!component->IsLive()) continue;
      int depth = 0;
      if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
        depth = widget->Depth();
      } else if (!dynamic_cast<const ModelView*>(component.get()) &&
                 !dynamic_cast<const Particles*>(component.get())) {
        continue;
      }
      groups[group].items.push_back({{component.get(), &canvas, groups[group].clip}, {depth, treeOrder++}});
    }
    for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), group);
  }
};

void AddCanvas(Canvas& canvas, std::vector<Layered>& all) {
  // The first group takes what lies under no panel. Its tree order of -1 puts it below a panel
  // that is also at z 0, but it still covers one at z 5.
  Walker walker{canvas, {{0, -1, kUnclipped, {}}}};
  walker.Walk(canvas.Self(), 0);
  // Nearer panels, with a smaller z, go over farther ones.
  std::ranges::stable_sort(walker.groups, [](const Group& a, const Group& b) {
    return a.z != b.z ? a.z > b.z : a.treeOrder < b.treeOrder;
  });
  for (Group& group : walker.groups) {
    // Pairs compare by depth first: (0, 7) goes below (1, 2).
    std::ranges::stable_sort(group.items, {}, [](const auto& item) { return item.second; });
    for (const auto& [layered, key] : group.items) all.push_back(layered);
  }
}

float DistanceFromCamera(const Canvas& canvas) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? glm::distance(camera->Self().Position(), canvas.Self().Position()) : 0;
}

}  // namespace

std::vector<Layered> LayeredItems() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : Canvas::AllLive()) canvases.push_back(canvas);
  std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) {
    if (a->IsInWorld() != b->IsInWorld()) return a->IsInWorld();
    if (a->order != b->order) return a->order < b->order;
    // Distance decides only between world canvases of equal order. Screen canvases that tie keep
    // their order from AllLive().
    return a->IsInWorld() && DistanceFromCamera(*a) > DistanceFromCamera(*b);
  });
  std::vector<Layered> all;
  for (Canvas* canvas : canvases) AddCanvas(*canvas, all);
  return all;
}

// The sign of the cross product tells on which side of an edge the point lies; inside, no two
// edges disagree. For the counter-clockwise square from (0, 0) to (2, 2), the point (1, 1) gives 2
// at each edge, but (3, 1) gives 2 at the bottom and -2 at the right. A point on an edge counts as
// inside.
bool Quad::Contains(Vec2 point) const {
  bool anyPositive = false;
  bool anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    const Vec2 edge = corners[(i + 1) % 4] - corners[i];
    const Vec2 toPoint = point - corners[i];
    const float side = edge.x * toPoint.y - edge.y * toPoint.x;
    anyPositive |= side > 0;
    anyNegative |= side < 0;
  }
  // A quad squashed to nothing has no inside.
  const Rect bounds = Bounds();
  return !(anyPositive && anyNegative) && bounds.Size().x > 0 && bounds.Size().y > 0;
}

Rect Quad::Bounds() const {
  Rect bounds;
  for (const Vec2& corner : corners) bounds.Include(corner);
  return bounds;
}

}  // namespace squeeze::ui
