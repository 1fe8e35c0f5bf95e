#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace squeeze::ui {

// A picture from the atlases, by name: "ui/button_orange". It stretches to the widget's size; a picture
// with borders stretches only its middle (nine-slice).
class Sprite : public Widget {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  Sprite() = default;
  explicit Sprite(std::string picture) { SetPicture(std::move(picture)); }

  // An empty name draws nothing. A name that is in no atlas is a fault.
  const std::string& Picture() const { return _picture; }
  void SetPicture(std::string picture);
  // The picture's own size, in screen pixels; zero without a picture.
  Vec2 NaturalSize() const;
  // Gives the widget the picture's own size.
  void MakeNaturalSize() { SetSize(NaturalSize()); }

  // Nine-slice is on for pictures that declare borders. Off, the whole picture stretches.
  bool IsSliced() const { return _sliced; }
  void SetSliced(bool sliced) { _sliced = sliced; }
  // Shows only a share of the picture: from the left, from the bottom, or clockwise from the top.
  Fill FillKind() const { return _fill; }
  void SetFill(Fill fill) { _fill = fill; }
  // From 0 to 1, clamped on write.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  // Fills from the other end: the right, the top, or anticlockwise.
  bool fillInverted = false;

 private:
  std::string _picture;
  bool _sliced = true;
  Fill _fill = Fill::None;
  float _fillAmount = 1;
};

}  // namespace squeeze::ui
