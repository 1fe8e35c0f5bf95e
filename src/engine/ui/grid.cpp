/*
 * Places the active children in equal cells and records the size they fill. RepositionLater only
 * sets a flag, which OnLateUpdate acts on; a direct Reposition clears it, so the work is not done
 * twice.
 */
#include "engine/ui/grid.h"

namespace squeeze::ui {

void Grid::Reposition() {
  _due = false;
  std::vector<Object*> cells;
  for (int i = 0; i < Self().ChildCount(); ++i) {
    if (Self().Child(i).IsActive()) cells.push_back(&Self().Child(i));
  }
  const int count = static_cast<int>(cells.size());
  // At least 1, so that an empty grid does not divide by zero.
  const int perLine = columns > 0 ? columns : std::max(count, 1);
  // Rounds up: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines.
  const int lines = (count + perLine - 1) / perLine;
  const Pixels shape =
      vertical ? Pixels(lines, std::min(count, perLine)) : Pixels(std::min(count, perLine), lines);
  _contentSize = Vec2(shape) * cellSize;

  const Rect area = LocalRect();
  for (int i = 0; i < count; ++i) {
    const int along = i % perLine;
    const int line = i / perLine;
    Pixels cell = vertical ? Pixels(line, along) : Pixels(along, line);
    float left = area.min.x;
    if (centred) {
      const int inRow = vertical ? shape.x : std::min(perLine, count - line * perLine);
      left = area.Centre().x - inRow * cellSize.x / 2;
    }
    // The half cell leads to the cell's middle, and y is subtracted because rows run downwards
    // while y points up.
    const Vec2 place{left + (cell.x + .5f) * cellSize.x, area.max.y - (cell.y + .5f) * cellSize.y};
    cells[i]->SetLocalPosition({place, cells[i]->LocalPosition().z});
  }
}

void Grid::OnLateUpdate() {
  Widget::OnLateUpdate();
  if (_due) Reposition();
}

}  // namespace squeeze::ui
