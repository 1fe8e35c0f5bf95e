#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

namespace squeeze::ui {

// A clipping panel whose content slides under a finger or the wheel, and springs back when pulled past its
// ends. The content is the child object named "content", whose origin stays at the view's top left corner
// as it slides: what it holds takes a top-left pivot (0, 1).
class ScrollView : public Panel {
 public:
  enum class Direction { Vertical, Horizontal };

  ScrollView() { SetClipping(true); }

  Direction direction = Direction::Vertical;
  // Pixels that one notch of the wheel moves.
  float wheelStep = 120;
  // An optional bar, whose fill shows how much is seen and whose place shows where.
  Ref<Sprite> bar;

  // The object below that holds what scrolls. Made on first use.
  Object& Content();
  // The size of what scrolls; taken from a Grid on the content if there is one.
  Vec2 ContentSize() const;
  void SetContentSize(Vec2 size) { _contentSize = size; }

  // How far the content has slid from its start, in pixels along the direction; positive reveals what lies
  // further down or right.
  float Scroll() const { return _scroll; }
  void SetScroll(float scroll);
  // Back to the start, at once.
  void Reset();
  // The furthest it can go without springing back.
  float MostScroll() const;
  bool IsDragging() const { return _dragging; }

 private:
  void Pressed(Vec2 point) override;
  void Dragged(Vec2 point, Vec2 delta) override;
  void DragEnded() override;
  void Wheeled(float turn) override;
  bool TakesDrags() const override { return true; }
  bool TakesWheel() const override { return true; }
  void OnLateUpdate() override;

  void Show();

  Vec2 _contentSize{-1};
  float _scroll = 0;
  float _velocity = 0;
  bool _dragging = false;
};

}  // namespace squeeze::ui
