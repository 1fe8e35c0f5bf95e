/*
 * Lists the layered items that are shown widgets, and asks the touch router which widget a tap
 * would press. Both name a widget by its object's path.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/label.h"
#include "engine/ui/layering.h"
#include "engine/ui/touch_router.h"

namespace squeeze::ui {

std::vector<ShownWidget> ShownWidgets() {
  std::vector<ShownWidget> shown;
  for (const Layered& item : LayeredItems()) {
    const auto* widget = dynamic_cast<const Widget*>(item.item);
    if (!widget || !widget->IsShown()) continue;
    const Rect rect = widget->ScreenRect().Overlap(item.clip);
    // Panels have clipped this widget away completely, so the player sees nothing of it.
    if (rect.IsEmpty()) continue;
    const auto* label = dynamic_cast<const Label*>(widget);
    shown.push_back({widget->Self().Path(), rect, widget->IsTouchable(), label ? label->ShownText() : ""});
  }
  return shown;
}

std::string PathAt(Vec2 screenPoint) {
  const Ref<Widget> widget = TouchRouter::WidgetAt(screenPoint);
  return widget ? widget->Self().Path() : "";
}

}  // namespace squeeze::ui
