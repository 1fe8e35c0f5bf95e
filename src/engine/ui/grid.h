#pragma once

#include "engine/ui/widget.h"

namespace squeeze::ui {

// Lays out its active children in rows of cells, starting at the top left of its rectangle. Children may be
// added at any time; call one of the Reposition operations after.
class Grid : public Widget {
 public:
  Vec2 cellSize{100, 100};
  // How many cells a row has before the next begins; 0 puts them all in one row.
  int columns = 0;
  // Cells run down first, in columns of `columns` cells.
  bool vertical = false;
  bool centred = false;  // centres each row on the grid instead of starting at its left

  // Places the children now.
  void Reposition();
  // Places them in the next step, after this step's children have been added and shown.
  void RepositionLater() { _due = true; }
  // The rectangle that the cells fill, in the grid's space.
  Vec2 ContentSize() const { return _contentSize; }

 private:
  void OnLateUpdate() override;

  bool _due = false;
  Vec2 _contentSize;
};

}  // namespace squeeze::ui
