#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/tinted.h"

namespace squeeze::ui {

class Canvas;
class Panel;

// Where a widget goes: any object, or the object of any widget. Lets the theme take either as a parent.
struct Node {
  Node(Object& target) : object(target) {}
  Node(const Component& component) : object(component.Self()) {}
  Object* operator->() const { return &object; }

  Object& object;
};

// Sticks a widget to a point of its parent widget's rectangle, or of the screen when there is none.
// (-0.5, 0.5) is the top left corner. The widget keeps `offset` from that point whatever size the parent
// takes.
struct Anchor {
  Vec2 point;
  Vec2 offset;
};

// Anything drawn or touched on a canvas: a rectangle on its object's plane. Sizes are in screen pixels of its
// object's space; a widget scaled with its object grows on the screen too.
class Widget : public Tinted {
 public:
  // ---- Shape
  Vec2 Size() const { return _size; }
  virtual void SetSize(Vec2 size);
  // Where the object stands within the rectangle: (0, 0) is the bottom left, (0.5, 0.5) the centre.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { _pivot = pivot; }
  // Orders widgets within their panel: a larger depth draws over a smaller, and takes the touch first.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  // In the object's own space.
  Rect LocalRect() const;
  // Where it shows, in screen space. A world-space widget is measured where the main camera shows it.
  Rect ScreenRect() const;

  // Applied at once, and again whenever the parent changes size.
  void SetAnchor(const Anchor& anchor);
  void ClearAnchor() { _anchored = false; }

  // ---- Showing
  // Live, and with some opacity left once the alphas of the widgets above are multiplied in.
  bool IsShown() const;
  float ShownAlpha() const;
  Color ShownColor() const;
  // The nearest canvas above, or empty when the widget is on none.
  Ref<Canvas> GetCanvas() const;
  // The nearest panel above: the one whose clipping and order this widget follows.
  Ref<Panel> GetPanel() const;

  // ---- Touch
  // A widget takes touches once it is touchable; binding any event makes it so.
  bool IsTouchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }
  // An untouchable widget still keeps a touch from reaching the world behind it, unless it is see-through: a
  // passing notice that the finger goes through.
  bool IsSeeThrough() const { return _seeThrough; }
  void SetSeeThrough(bool seeThrough) { _seeThrough = seeThrough; }
  // Grows (or with negative values shrinks) the touch area beyond the rectangle, to reach 64 pixels.
  void SetTouchMargin(Vec2 margin) { _touchMargin = margin; }
  // True when a touch at this screen point would land inside the touch area and within every clipping panel
  // above. It does not ask whether the widget is touchable or covered.
  bool ContainsPoint(Vec2 screenPoint) const;
  // A finger is down on it.
  bool IsPressed() const { return _pressed; }

  // Each event has its own binding: `button.OnClick(popup, &PopupManager::ButtonYes)`.
  // Press: a finger comes down on it. Release: that finger lifts, wherever it is. Click: it lifts over the
  // widget without a drag being given to another. Drag: the finger moved, by this many pixels; DragEnd: it
  // lifted after a drag.
  template <class... Binding>
  Widget& OnPress(Binding&&... binding) {
    return Bind(_onPress, Action<>(std::forward<Binding>(binding)...));
  }
  template <class... Binding>
  Widget& OnClick(Binding&&... binding) {
    return Bind(_onClick, Action<>(std::forward<Binding>(binding)...));
  }
  template <class... Binding>
  Widget& OnRelease(Binding&&... binding) {
    return Bind(_onRelease, Action<>(std::forward<Binding>(binding)...));
  }
  template <class... Binding>
  Widget& OnDrag(Binding&&... binding) {
    return Bind(_onDrag, Action<Vec2>(std::forward<Binding>(binding)...));
  }
  template <class... Binding>
  Widget& OnDragEnd(Binding&&... binding) {
    return Bind(_onDragEnd, Action<>(std::forward<Binding>(binding)...));
  }

 protected:
  friend class TouchRouter;

  // What the widget itself does with touches: sliders, scroll views and text fields. Each runs before the
  // bound action. Points are in screen space.
  virtual void Pressed(Vec2 /*point*/) {}
  virtual void Dragged(Vec2 /*point*/, Vec2 /*delta*/) {}
  virtual void DragEnded() {}
  virtual void Released() {}
  virtual void Clicked() {}
  virtual void Wheeled(float /*turn*/) {}
  // A widget that takes drags keeps them: a press on a button inside a scroll view drags the view.
  virtual bool TakesDrags() const { return static_cast<bool>(_onDrag); }
  virtual bool TakesWheel() const { return false; }
  // The parent was resized: anchored children follow.
  void OnLateUpdate() override;

 private:
  template <class... Args>
  Widget& Bind(Action<Args...>& slot, Action<Args...> action) {
    slot = std::move(action);
    _touchable = true;
    return *this;
  }
  void ApplyAnchor();

  Vec2 _size{100, 100};
  Vec2 _pivot{.5f, .5f};
  int _depth = 0;
  bool _touchable = false;
  bool _seeThrough = false;
  bool _pressed = false;
  Vec2 _touchMargin;
  bool _anchored = false;
  Anchor _anchor;
  Vec2 _anchoredToSize{-1};

  Action<> _onPress;
  Action<> _onClick;
  Action<> _onRelease;
  Action<Vec2> _onDrag;
  Action<> _onDragEnd;
};

}  // namespace squeeze::ui
